// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/FormatGrille.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

using namespace std::string_literals;

// `attendu` lists the shown digits, the struck-out digits, then whether the cell is a given.
struct CasLigne {
  const char* nom;
  std::string ligne;
  ContenuCase attendu;
};

class LireLigneCaseTest : public ::testing::TestWithParam<CasLigne> {};

TEST_P(LireLigneCaseTest, Contenu) {
  const auto& c = GetParam();
  EXPECT_EQ(LireLigneCase(c.ligne), c.attendu) << c.nom;
}

// A dash strikes out the next character, which is lost if it is no digit: in "-x5" the x uses up
// the dash and the 5 is shown. Shown digits are sorted without doubles, struck-out ones keep their
// order. In "i-397" the 3 is struck out, 9 and 7 are shown as "79", and two shown digits cancel
// the given. Literals are split before a digit so that an escape does not swallow it.
INSTANTIATE_TEST_SUITE_P(
    Lignes, LireLigneCaseTest,
    ::testing::Values(
        CasLigne{"Vide", "", {"", "", false}},
        CasLigne{"Donnee", "5i", {"5", "", true}},
        CasLigne{"ChiffreDuJoueur", "7", {"7", "", false}},
        CasLigne{"PetitsChiffresEtBarre", "149-4", {"149", "4", false}},
        CasLigne{"BarreSeul", "-3", {"", "3", false}},
        CasLigne{"TiretFinal", "12-", {"12", "", false}},
        CasLigne{"BarresGardentLeurOrdre", "-7-2-9", {"", "729", false}},
        CasLigne{"DonneeAvecBarres", "5i-3", {"5", "3", true}},
        // "i" does not end the strike-out: the digit after it is struck out.
        CasLigne{"TiretPuisI", "4-i3", {"4", "3", true}},
        CasLigne{"DesordreEtDoublons", "93121", {"1239", "", false}},
        CasLigne{"BarresEnDouble", "5-5-5", {"5", "5", false}},
        CasLigne{"LettresEtEspaces", "a5 b I", {"5", "", false}},
        CasLigne{"ZeroNonDessinable", "05-0", {"5", "", false}},
        CasLigne{"BarreSurUnNonChiffre", "-x5", {"5", "", false}},
        CasLigne{"OctetsNuls", "\0" "3\0-\0" "4"s, {"34", "", false}},
        CasLigne{"MarqueUtf8EnTete", "\xEF\xBB\xBF" "8i", {"8", "", true}},
        CasLigne{"OctetsHauts", "\xFF\x80" "2\xC3\xA9", {"2", "", false}},
        // A given that shows nothing could never be filled.
        CasLigne{"DonneeVide", "i", {"", "", false}},
        CasLigne{"DonneeSansChiffreDessinable", "xi-4", {"", "4", false}},
        // A given is one big digit: several shown digits make an ordinary cell.
        CasLigne{"DonneeAPlusieursChiffres", "12i", {"12", "", false}},
        CasLigne{"DonneeAPlusieursChiffresEtBarre", "i-397", {"79", "3", false}},
        CasLigne{"LigneTresLongue", std::string(9000, '9') + "8-1", {"89", "1", false}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasDecoupe {
  const char* nom;
  std::string texte;
  std::vector<std::string> lignes;
};

class DecouperLignesTest : public ::testing::TestWithParam<CasDecoupe> {};

TEST_P(DecouperLignesTest, Lignes) {
  const auto& c = GetParam();
  const auto vues = DecouperLignes(c.texte);
  // The pieces are turned into strings so that both sides have the same type, and a failure prints
  // the whole list.
  EXPECT_EQ(std::vector<std::string>(vues.begin(), vues.end()), c.lignes) << c.nom;
}

// "\r\n" is one line end but "\n\r" is two, so "a\n\rb" has an empty line in the middle. An end
// closes its line without opening another: "c\r\n\r\n" gives "c" and one empty line, not two.
INSTANTIATE_TEST_SUITE_P(
    Fins, DecouperLignesTest,
    ::testing::Values(CasDecoupe{"Vide", "", {}},
                      CasDecoupe{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      CasDecoupe{"LfSeul", "a\nb\n", {"a", "b"}},
                      CasDecoupe{"CrSeul", "a\rb\r", {"a", "b"}},
                      CasDecoupe{"SansFinale", "a\r\nb", {"a", "b"}},
                      CasDecoupe{"LignesVides", "\r\n\r\nc\r\n\r\n", {"", "", "c", ""}},
                      CasDecoupe{"LfCrFaitDeuxFins", "a\n\rb", {"a", "", "b"}},
                      CasDecoupe{"Melange", "a\rb\nc\r\nd", {"a", "b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LigneDeCase, DonneeSansSesBarresAutreAvecTirets) {
  // The struck-out 3 and 7 are dropped: a given's line is its digit and "i", nothing more.
  EXPECT_EQ(LigneDeCase("5", "37", true), "5i");
  EXPECT_EQ(LigneDeCase("149", "4", false), "149-4");
  EXPECT_EQ(LigneDeCase("", "92", false), "-9-2");
  EXPECT_EQ(LigneDeCase("", "", false), "");
}

TEST(FormatGrille, PoserUneGrilleRemplaceChaqueCaseUneFois) {
  test::PartieDeTest t;
  // The text fills cell 0 with a given 5, cell 1 with 3 and cell 4 with 7, all to be replaced or
  // cleared below.
  t.Charger("E3..7....");
  t.partie.Case(1).SetCouleurs("1");  // highlighted
  t.partie.Case(9).SetIgnorer("45");
  t.partie.etat.CaseActive = 40;
  // Emptied so that the fills found at the end come from PoserGrille alone.
  for (auto* image : t.images) image->remplissages.clear();

  // The braces make every entry empty and not a given, so the cells not set below must be cleared.
  CasesGrille cases{};
  cases[0] = {"5", "", true};
  cases[1] = {"3", "", false};
  cases[2] = {"12", "2", false};
  PoserGrille(t.partie, cases);

  EXPECT_EQ(t.partie.Case(0).GetAfficher(), "5");
  EXPECT_TRUE(t.partie.Case(0).GetFixe());
  // The digit is 3 before and after, yet the highlight must go: a cell is replaced whole, not just
  // where it differs.
  EXPECT_EQ(t.partie.Case(1).GetCouleurs(), "0");
  EXPECT_EQ(t.partie.Case(2).GetAfficher(), "12");
  // Showed 7 before; its entry is empty, so the digit must not survive.
  EXPECT_EQ(t.partie.Case(4).GetAfficher(), "");
  EXPECT_EQ(t.partie.Case(2).GetIgnorer(), "2");
  EXPECT_EQ(t.partie.Case(9).GetIgnorer(), "");
  // Each of the 81 cells must be redrawn at least once, even those that were empty and stay so, or
  // the screen could keep an old picture.
  for (int n = 0; n < 81; ++n) EXPECT_FALSE(t.images[static_cast<std::size_t>(n)]->remplissages.empty()) << n;
  // The cursor leaves cell 40 for the first cell that is not a given.
  EXPECT_EQ(t.partie.etat.CaseActive, 1);
}

}  // namespace
}  // namespace quadrillo::test
