// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace essai {

namespace {
// Supplies the plug-in tests with pages, expected texts and checked calls. Repondre copies the
// page to the heap, lets the procedure write into a Tampon, verifies it, then returns the text
// that tests compare with Attendu or Echec. A Tampon keeps the answer and its guard in one vector,
// so a write up to tailleGarde bytes past the last index stays inside the allocation and is
// reported by Verifier.
constexpr std::size_t tailleGarde = 64;
// Not zero, so that even a NUL written one byte too far shows.
constexpr unsigned char octetGarde = 0xA5;
}  // namespace

std::string LireFixture(std::string_view nom)
{
    const std::string chemin = std::string(GLANEUR_FIXTURES) + "/" + std::string(nom);
    std::ifstream fichier(chemin, std::ios::binary);
    // ASSERT needs a function returning void; here the failure is recorded and an empty page
    // returned.
    EXPECT_TRUE(fichier) << "fixture introuvable : " << chemin;
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

std::string Attendu(std::string_view grille, std::string_view titre)
{
    EXPECT_EQ(grille.size(), 81u);
    std::string texte;
    for (const char c : grille) {
        texte += c;
        texte += ',';
    }
    texte += titre;
    return texte;
}

std::string Echec(std::string_view texte) { return Attendu(std::string(81, '0'), texte); }

std::string Remplacer(std::string texte, std::string_view avant, std::string_view apres)
{
    const auto p = texte.find(avant);
    EXPECT_NE(p, std::string::npos) << "absent de la page : " << avant;
    if (p != std::string::npos)
        texte.replace(p, avant.size(), apres);
    return texte;
}

// Eight bytes of length, the text, then a NUL: "abc" takes 12 bytes.
TexteAbi::TexteAbi(std::string_view texte)
    : octets_(new char[sizeof(std::int64_t) + texte.size() + 1])
{
    const auto longueur = static_cast<std::int64_t>(texte.size());
    std::memcpy(octets_.get(), &longueur, sizeof longueur);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!texte.empty())
        std::memcpy(octets_.get() + sizeof longueur, texte.data(), texte.size());
    octets_[sizeof longueur + texte.size()] = '\0';
}

// A lastIndex of 399 gives 400 answer bytes and 64 of guard; -1 or less leaves the guard alone.
Tampon::Tampon(std::int64_t lastIndex)
    : lastIndex_(lastIndex), octets_(static_cast<std::size_t>(std::max<std::int64_t>(lastIndex + 1, 0)) + tailleGarde, 0)
{
    std::fill(octets_.end() - tailleGarde, octets_.end(), octetGarde);
}

void Tampon::Verifier() const
{
    const auto taille = octets_.size() - tailleGarde;
    EXPECT_TRUE(std::all_of(octets_.begin() + static_cast<std::ptrdiff_t>(taille), octets_.end(),
                            [](unsigned char o) { return o == octetGarde; }))
        << "écriture au-delà du dernier index " << lastIndex_;
    // With no answer bytes there is no NUL to look for; the guard has been checked already.
    if (taille == 0)
        return;
    const auto nul = std::find(octets_.begin(), octets_.begin() + static_cast<std::ptrdiff_t>(taille), 0);
    ASSERT_NE(nul, octets_.begin() + static_cast<std::ptrdiff_t>(taille)) << "pas de NUL dans la réponse";
    EXPECT_TRUE(std::all_of(nul, octets_.begin() + static_cast<std::ptrdiff_t>(taille),
                            [](unsigned char o) { return o == 0; }))
        << "octets écrits après le NUL";
}

std::string Tampon::Texte() const
{
    const auto taille = octets_.size() - tailleGarde;
    // Without a NUL the text stops at the end of the answer and takes in no guard byte.
    const auto fin = std::find(octets_.begin(), octets_.begin() + static_cast<std::ptrdiff_t>(taille), 0);
    return {octets_.begin(), fin};
}

std::string Repondre(const Procede& procede, std::string_view page, std::int64_t lastIndex)
{
    // No NUL follows the copy, so reading past page.size() leaves the allocation; an empty page
    // still gets one byte.
    const std::unique_ptr<char[]> copie(new char[std::max<std::size_t>(page.size(), 1)]);
    std::copy(page.begin(), page.end(), copie.get());
    Tampon tampon(lastIndex);
    procede({copie.get(), page.size()}, tampon.data(), lastIndex);
    tampon.Verifier();
    return tampon.Texte();
}

}  // namespace essai
