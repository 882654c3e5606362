// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "aids/MessagesAides.h"
#include "aids/Verifications.h"
#include "support/GrilleExemple.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

// Checks the search for cells with one candidate left, the end-of-game verdict and the checks run
// before saving, mostly on grids loaded into a fresh PartieDeTest. A grid string gives the cells
// row by row with a dot for an empty cell, and a short string leaves the remaining cells empty.
// Tests load first and then adjust single cells through Case(n), since several digits or
// struck-out digits are set that way here. The two table-driven suites build their grids by
// changing a few cells of a solved or an empty one.
const std::string Resolue = SolutionExemple;

// Takes g by value, so Resolue itself stays intact between cases. Each index must lie inside the
// string, since operator[] does not check it.
std::string Modifiee(std::string g, std::initializer_list<std::pair<int, char>> cases) {
  for (auto [n, c] : cases) g[static_cast<size_t>(n)] = c;
  return g;
}

// Rows and columns each hold 1..9, sectors do not.
std::string CarreLatin() {
  // Row r starts at digit r + 1 and wraps after 9. The top left sector then holds 1 2 3, 2 3 4 and
  // 3 4 5, so 3 appears there three times.
  std::string g;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) g += static_cast<char>('1' + (r + c) % 9);
  return g;
}

TEST(Sequentiels, GrilleVide) {
  PartieDeTest p;
  p.Charger("");
  EXPECT_FALSE(RechercherSiYaDesSequentiels(p.partie));
  EXPECT_EQ(InfoSequentiel(p.partie), std::string(messAucunSequentiel));
}

// Candidates come from what the neighbours hold and from the cell's own struck-out digits. With
// 1..8 in the row, 9 alone is left for cell 8; striking out 9 leaves none, which does not count as
// a sequential.
TEST(Sequentiels, HuitChiffresVusPuisLeNeuviemeBarre) {
  // Cell 8 sees 1..8 in its row.
  PartieDeTest p;
  p.Charger("12345678");
  p.partie.Case(8).SetAfficher("59");  // what it shows plays no part
  EXPECT_TRUE(RechercherSiYaDesSequentiels(p.partie));
  p.partie.reglages.VerifSequentiels = false;  // the menu command ignores the preference
  EXPECT_EQ(InfoSequentiel(p.partie), std::string(messSequentiels));

  p.partie.Case(8).SetIgnorer("9");
  EXPECT_FALSE(RechercherSiYaDesSequentiels(p.partie));
  EXPECT_EQ(InfoSequentiel(p.partie), std::string(messAucunSequentiel));
}

// Cells 7 and 8 both admit 8 and 9, so neither is decided. Striking out 8 in cell 7 leaves it just
// 9.
TEST(Sequentiels, UnBarrageLaisseUnSeulChiffre) {
  PartieDeTest p;
  p.Charger("1234567");
  EXPECT_FALSE(RechercherSiYaDesSequentiels(p.partie));
  p.partie.Case(7).SetIgnorer("8");
  EXPECT_TRUE(RechercherSiYaDesSequentiels(p.partie));
}

struct CasTermine {
  // Becomes part of the test name, so it must be unique in its table and made of ASCII letters,
  // digits or underscores.
  const char* nom;
  std::string grille;
  std::int32_t attendu;
  const char* message;
};

class TermineCas : public ::testing::TestWithParam<CasTermine> {};

TEST_P(TermineCas, VerifierTermine) {
  const CasTermine& cas = GetParam();
  PartieDeTest p;
  p.Charger(cas.grille);
  EXPECT_EQ(VerifierTermine(p.partie), cas.attendu);
  EXPECT_EQ(VerifierFinDePartie(p.partie), cas.message);
}

// Columns are examined in order and the first fault decides the verdict, as the two mixed cases
// show by swapping which column is empty and which is wrong. Letters count as digits, so E in cell
// 0 still gives a finished grid. The Latin square proves that correct rows and columns are not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Cas, TermineCas,
    ::testing::Values(
        CasTermine{"GrilleVide", "", ErreurNonTermine, messNonTermine},
        CasTermine{"Gagnee", Resolue, TermineOui, messTermine},
        CasTermine{"AvecDonnees", Modifiee(Resolue, {{0, 'E'}, {80, 'I'}}), TermineOui, messTermine},
        CasTermine{"UneCaseVide", Modifiee(Resolue, {{44, '.'}}), ErreurNonTermine, messNonTermine},
        CasTermine{"DoublonEnColonne0", Modifiee(Resolue, {{0, '6'}}), ErreurPasLaSolution, messPasLaSolution},
        // The wrong column 0 comes before column 5 and its empty cell.
        CasTermine{"Colonne0FausseAvantCaseVide", Modifiee(Resolue, {{0, '6'}, {5, '.'}}), ErreurPasLaSolution,
                   messPasLaSolution},
        CasTermine{"CaseVideAvantColonne5Fausse", Modifiee(Resolue, {{0, '.'}, {5, '2'}}), ErreurNonTermine,
                   messNonTermine},
        CasTermine{"SecteursFaux", CarreLatin(), ErreurPasLaSolution, messPasLaSolution}),
    [](const auto& info) { return std::string(info.param.nom); });

// A cell showing two digits counts as unfinished, not as a wrong solution, even when the other 80
// are right.
TEST(Termine, PlusieursChiffresDansUneCase) {
  PartieDeTest p;
  p.Charger(Resolue);
  p.partie.Case(30).SetAfficher("17");
  EXPECT_EQ(VerifierTermine(p.partie), ErreurNonTermine);
}

TEST(Termine, BarresEtCouleursNeComptentPas) {
  PartieDeTest p;
  p.Charger(Resolue);
  p.partie.Case(3).SetIgnorer("12");
  // Cell 4 keeps the digit it already had; just its colour code differs.
  p.partie.Case(4).ModifAfficheEtCouleur("7", "2");
  EXPECT_EQ(VerifierFinDePartie(p.partie), messTermine);
}

// Empty cells pass, and the lowest faulty cell is reported: 20 before 60. Cell 20 is row 20 / 9 =
// 2 and column 20 % 9 = 2, named from one as Lig3Col3.
TEST(UnSeulChiffre, PremiereCaseFautive) {
  PartieDeTest p;
  p.Charger("1.3");
  EXPECT_EQ(CntlCasesOntUnSeulChiffre(p.partie), std::nullopt);
  p.partie.Case(20).SetAfficher("15");
  p.partie.Case(60).SetAfficher("23");
  EXPECT_EQ(CntlCasesOntUnSeulChiffre(p.partie), 20);
  EXPECT_EQ(CntlAvantEnregistrement(p.partie), std::string("Case Lig3Col3 contient trop de chiffres"));
}

TEST(UnSeulChiffre, Message) {
  EXPECT_EQ(MessageTropDeChiffres(0), "Case Lig1Col1 contient trop de chiffres");
  EXPECT_EQ(MessageTropDeChiffres(80), "Case Lig9Col9 contient trop de chiffres");
  // Cells 0 and 80 read the same with row and column swapped; 17 does not, so it catches an
  // inversion.
  EXPECT_EQ(MessageTropDeChiffres(17), "Case Lig2Col9 contient trop de chiffres");
}

struct CasDoublons {
  const char* nom;
  std::string grille;
  bool bon;
};

class DoublonsCas : public ::testing::TestWithParam<CasDoublons> {};

TEST_P(DoublonsCas, CntlPasDoublonsChiffres) {
  PartieDeTest p;
  p.Charger(GetParam().grille);
  EXPECT_EQ(CntlPasDoublonsChiffres(p.partie), GetParam().bon);
  // With several digits in no cell, the save check depends on duplicates alone. The explicit
  // optional is needed because nullopt and a bare message share no common type in the conditional.
  EXPECT_EQ(CntlAvantEnregistrement(p.partie),
            GetParam().bon ? std::nullopt : std::optional<std::string>(messDoublons));
}

// Full length is needed here because Modifiee writes by index and cannot extend a string.
std::string Vide() { return std::string(81, '.'); }

// Each failing pair shares one kind of unit: cells 4 and 76 are both in column 4, while 60 and 80
// meet only in the last sector. Cells 0, 40 and 80 share no unit, so three 7s are accepted. G in
// cell 8 clashes with 7 in cell 0.
INSTANTIATE_TEST_SUITE_P(
    Cas, DoublonsCas,
    ::testing::Values(CasDoublons{"GrilleVide", Vide(), true}, CasDoublons{"Resolue", Resolue, true},
                      CasDoublons{"EnLigne", Modifiee(Vide(), {{0, '7'}, {8, 'G'}}), false},
                      CasDoublons{"EnColonne", Modifiee(Vide(), {{4, '2'}, {76, '2'}}), false},
                      CasDoublons{"EnSecteur", Modifiee(Vide(), {{60, '3'}, {80, '3'}}), false},
                      CasDoublons{"LigneEtSecteur", Modifiee(Vide(), {{0, '7'}, {5, '7'}, {60, '3'}, {80, '3'}}),
                                  false},
                      CasDoublons{"MemeChiffreAilleurs", Modifiee(Vide(), {{0, '7'}, {40, '7'}, {80, '7'}}), true}),
    [](const auto& info) { return std::string(info.param.nom); });

// The 7 among the two digits of cell 1 does not clash with the 7 in cell 0.
TEST(Doublons, CasesAPlusieursChiffresIgnorees) {
  PartieDeTest p;
  p.Charger("7");
  p.partie.Case(1).SetAfficher("78");
  EXPECT_TRUE(CntlPasDoublonsChiffres(p.partie));
}

// Row 0 has a duplicate as well, yet the message names cell 9, so the digit count is tested before
// duplicates.
TEST(Doublons, TropDeChiffresVerifieDAbord) {
  PartieDeTest p;
  p.Charger("77");
  p.partie.Case(9).SetAfficher("12");
  EXPECT_EQ(CntlAvantEnregistrement(p.partie), std::string("Case Lig2Col1 contient trop de chiffres"));
}

}  // namespace
}  // namespace quadrillo::test
