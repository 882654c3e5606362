// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include "Outils.h"
#include "Reponse.h"
#include "Texte.h"

using namespace glaneur;

namespace {

struct CasInstr {
    std::int32_t debut;
    std::string_view chaine;
    std::string_view needle;
    std::int32_t attendu;
};

TEST(Instr, PositionsUnBase)
{
    const CasInstr cas[] = {
        {1, "abcabc", "abc", 1},        // an occurrence at position 1
        {2, "abcabc", "abc", 4},        // the next one
        {5, "abcabc", "abc", 0},        // past the last occurrence
        {4, "abcabc", "abc", 4},        // starting on it
        {6, "abcabc", "c", 6},          // last byte
        {7, "abcabc", "c", 0},          // DEBUT = size + 1 is allowed, finds nothing
        {8, "abcabc", "c", 0},          // beyond: nothing, no read
        {0, "abcabc", "a", 0},          // below range
        {-5, "abcabc", "a", 0},
        {1, "abcabc", "", 0},           // empty needle
        {1, "", "a", 0},
        {1, "ab", "abc", 0},            // needle longer than what is left
        {3, "xxabc", "abc", 3},
        {1, "<TD></td>", "</td", 5},    // case counts
        {1, "<td></TD>", "</td", 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(INSTR(c.debut, c.chaine, c.needle), c.attendu)
            << "DEBUT " << c.debut << " dans \"" << c.chaine << "\" de \"" << c.needle << "\"";
}

TEST(Instr, MemeReponseQueFindSurDesTextesAuHasard)
{
    // Small alphabets make overlaps, repeats and near-misses common: the
    // skipping search must find exactly what a plain find finds.
    std::mt19937 hasard(2024);
    const std::string_view alphabets[] = {"ab", "<td>", "a\"<"};
    for (const auto alphabet : alphabets) {
        std::uniform_int_distribution<std::size_t> lettre(0, alphabet.size() - 1);
        auto tirer = [&](std::size_t n) {
            std::string s;
            for (std::size_t i = 0; i < n; ++i)
                s += alphabet[lettre(hasard)];
            return s;
        };
        for (int essai = 0; essai < 300; ++essai) {
            const std::string texte = tirer(60);
            const std::string needle = tirer(1 + static_cast<std::size_t>(essai % 6));
            const Chercheur chercheur(needle);
            for (std::int32_t d = 1; d <= static_cast<std::int32_t>(texte.size()) + 1; ++d) {
                const auto f = std::string_view(texte).find(needle, static_cast<std::size_t>(d) - 1);
                const std::int32_t attendu = f == std::string_view::npos ? 0 : static_cast<std::int32_t>(f + 1);
                ASSERT_EQ(chercheur.Dans(d, texte), attendu) << texte << " / " << needle << " depuis " << d;
            }
        }
    }
}

TEST(Blktfr, ChaineEtBorne)
{
    std::array<unsigned char, 8> tampon{};
    unsigned char* p = BLKTFR(tampon.data(), "abc", tampon.data() + tampon.size());
    p = BLKTFR(p, "de", tampon.data() + tampon.size());
    EXPECT_EQ(p, tampon.data() + 5);
    EXPECT_EQ(std::memcmp(tampon.data(), "abcde\0\0\0", 8), 0);  // no terminator written

    // What does not fit before the limit is dropped.
    p = BLKTFR(p, "fghijk", tampon.data() + 7);
    EXPECT_EQ(p, tampon.data() + 7);
    EXPECT_EQ(tampon[6], 'g');
    EXPECT_EQ(tampon[7], 0);
    EXPECT_EQ(BLKTFR(p, "z", tampon.data() + 7), p);
    EXPECT_EQ(tampon[7], 0);
}

TEST(Extraire, BornesCoupees)
{
    constexpr std::string_view t = "abcdef";
    EXPECT_EQ(Extraire(t, 2, 4), "bcd");
    EXPECT_EQ(Extraire(t, 3, 2), "");   // end before start
    EXPECT_EQ(Extraire(t, 4, -2), "");
    EXPECT_EQ(Extraire(t, -3, 2), "ab");
    EXPECT_EQ(Extraire(t, 5, 100), "ef");
    EXPECT_EQ(Extraire(t, 7, 9), "");
    EXPECT_EQ(CaractereA(t, 1), 'a');
    EXPECT_EQ(CaractereA(t, 6), 'f');
    EXPECT_EQ(CaractereA(t, 7), '\0');
    EXPECT_EQ(CaractereA(t, 0), '\0');
}

// A text whose stated length can be set apart from its bytes.
std::string_view VueAbi(std::vector<char>& octets, std::int64_t longueur, std::string_view texte)
{
    octets.assign(sizeof longueur + texte.size() + 1, '\0');
    std::memcpy(octets.data(), &longueur, sizeof longueur);
    std::memcpy(octets.data() + sizeof longueur, texte.data(), texte.size());
    return TexteAbi(octets.data() + sizeof longueur);
}

TEST(TexteAbi, LongueurEtNul)
{
    using namespace std::string_view_literals;
    std::vector<char> octets;
    EXPECT_EQ(TexteAbi(nullptr), "");
    EXPECT_EQ(VueAbi(octets, 5, "e-sud"), "e-sud");
    EXPECT_EQ(VueAbi(octets, 3, "e-sud"), "e-s");            // the stated length bounds the text
    EXPECT_EQ(VueAbi(octets, 0, "e-sud"), "");
    EXPECT_EQ(VueAbi(octets, -1, "e-sud"), "");
    EXPECT_EQ(VueAbi(octets, 5, "ab\0cd"sv), "ab");          // a NUL ends the page
    EXPECT_EQ(VueAbi(octets, 1000000, "abc"), "abc");        // a length too long stops at the NUL
}

}  // namespace

#include <random>

#include "Page.h"

namespace {

TEST(Page, ChercherRepondCommeINSTR)
{
    // Forward, backward and random starts, for markers present, repeated,
    // overlapping and missing: the remembered answers never differ.
    const std::string texte = "<td>a</td><td>aa</td>xx<td><td></td>ababab<td";
    const std::string_view marqueurs[] = {"<td", "</td>", "abab", "zz", "a", "<td><td", "d"};
    std::mt19937 hasard(12345);
    std::uniform_int_distribution<int> debut(-1, static_cast<int>(texte.size()) + 2);
    std::vector<std::int32_t> debuts;
    for (int d = -1; d <= static_cast<int>(texte.size()) + 2; ++d)
        debuts.push_back(d);
    for (int d = static_cast<int>(texte.size()) + 2; d >= -1; --d)
        debuts.push_back(d);
    for (int i = 0; i < 500; ++i)
        debuts.push_back(debut(hasard));

    Page page(texte);
    for (const std::int32_t d : debuts)
        for (const auto m : marqueurs)
            ASSERT_EQ(page.Chercher(d, m), INSTR(d, texte, m)) << "DEBUT " << d << " marqueur " << m;
}

}  // namespace
