// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Outils.h"
#include "Reponse.h"

using namespace glaneur;

namespace {

Grille GrilleDe(std::string_view chiffres)
{
    Grille g;
    std::copy(chiffres.begin(), chiffres.end(), g.begin());
    return g;
}

constexpr std::string_view grilleA =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::string Ecrire(std::int64_t lastIndex, std::string_view titre)
{
    essai::Tampon tampon(lastIndex);
    Reponse(tampon.data(), lastIndex).EcrireGrille(GrilleDe(grilleA), titre);
    tampon.Verifier();
    return tampon.Texte();
}

TEST(Reponse, Disposition)
{
    essai::Tampon tampon;
    Reponse(tampon.data(), 399).EcrireGrille(GrilleDe(grilleA), "titre");
    tampon.Verifier();
    const std::string texte = tampon.Texte();
    ASSERT_EQ(texte.size(), 167u);
    for (std::size_t k = 0; k < 81; ++k) {
        EXPECT_EQ(texte[2 * k], grilleA[k]);
        EXPECT_EQ(texte[2 * k + 1], ',');
    }
    EXPECT_EQ(texte.substr(162), "titre");
}

TEST(Reponse, CoupeAuDernierIndex)
{
    const std::string complet = essai::Attendu(grilleA, std::string(300, 't'));
    // Whatever the room, the text is the longest prefix that leaves a byte for the NUL.
    for (const std::int64_t lastIndex : {0, 1, 2, 160, 161, 162, 163, 200, 399}) {
        EXPECT_EQ(Ecrire(lastIndex, std::string(300, 't')), complet.substr(0, static_cast<std::size_t>(lastIndex)))
            << "lastIndex " << lastIndex;
    }
}

TEST(Reponse, NeCoupePasUnCaractereUtf8)
{
    // 162 + 2 bytes of room: "a" and one byte of "é" would fit, so only "a" is kept.
    EXPECT_EQ(Ecrire(164, "aébc").substr(162), "a");
    EXPECT_EQ(Ecrire(165, "aébc").substr(162), "aé");
    EXPECT_EQ(Ecrire(164, "a€").substr(162), "a");    // three-byte sequence
    EXPECT_EQ(Ecrire(165, "a€").substr(162), "a");
    EXPECT_EQ(Ecrire(166, "a€").substr(162), "a€");
    EXPECT_EQ(Ecrire(166, "a😀").substr(162), "a");  // four-byte sequence
    // Bytes that are not UTF-8 (a Latin-1 page) are cut where the room ends.
    EXPECT_EQ(Ecrire(164, "a\xE9\x62\x63").substr(162), "a\xE9");
    EXPECT_EQ(Ecrire(164, "\x80\x80\x80\x80").substr(162), "\x80\x80");
}

TEST(Reponse, RienSansTampon)
{
    Reponse(nullptr, 399).EcrireEchec("x");  // must not crash
    essai::Tampon tampon(0);
    Reponse(tampon.data(), -1).EcrireEchec("x");
    EXPECT_EQ(tampon.data()[0], 0);
}

}  // namespace
