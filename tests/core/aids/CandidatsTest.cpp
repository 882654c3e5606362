// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "aids/Candidats.h"
#include "aids/MessagesAides.h"
#include "support/GrilleExemple.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

const std::string Resolue = SolutionExemple;

// An empty grid with the given cells set ('1'..'9' values, 'A'..'I' givens).
std::string Grille(std::initializer_list<std::pair<int, char>> cases) {
  // Cells not named stay '.', that is, empty.
  std::string g(81, '.');
  for (auto [n, c] : cases) g[static_cast<size_t>(n)] = c;
  return g;
}

// Cell 40 sees 1, 2, 4 in its row, 6, 7 in its column and 8, 9 in its sector.
std::string Autour40() { return Grille({{36, '1'}, {37, 'B'}, {44, '4'}, {4, '6'}, {76, '7'}, {30, '8'}, {50, '9'}}); }

// Cell 40 sees all nine digits: 1, 2, 3 in its row, 4, 5, 6 in its column, 7, 8, 9 in its sector.
std::string Contradiction40() {
  // No unit holds a digit twice, yet cell 40 has no digit left.
  return Grille({{36, '1'}, {37, '2'}, {38, '3'}, {4, '4'}, {13, '5'}, {22, '6'}, {30, '7'}, {32, '8'}, {50, '9'}});
}

// One cell and its two expected results: nonVisibles leaves out the digits its neighbours hold,
// and excl also drops those struck out in ignorer. Around cell 40 with 5 struck out, this gives
// "35" and then "3".
struct CasCandidats {
  const char* nom;
  std::string grille;
  int cellule;
  std::string afficher;  // what the cell shows on top of the grid, if anything
  std::string ignorer;
  std::string nonVisibles, excl;
};

class CandidatsCas : public ::testing::TestWithParam<CasCandidats> {};

TEST_P(CandidatsCas, ChiffresNonVisibles) {
  const CasCandidats& cas = GetParam();
  PartieDeTest p;
  p.Charger(cas.grille);
  TCase& c = p.partie.Case(cas.cellule);
  // An empty text means "leave the grid as loaded". Setting it anyway would wipe the value of cell
  // 36 in SingleSaisi.
  if (!cas.afficher.empty()) c.SetAfficher(cas.afficher);
  c.SetIgnorer(cas.ignorer);
  EXPECT_EQ(ChiffresNonVisibles(p.partie, cas.cellule), cas.nonVisibles);
  EXPECT_EQ(ChiffresNonVisiblesExcl(p.partie, cas.cellule), cas.excl);
}

// A cell that already holds a value, entered or given, has no candidates, while small digits in
// the cell itself do not limit them. The last argument names each case; GoogleTest needs those
// names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, CandidatsCas,
    ::testing::Values(
        CasCandidats{"GrilleVide", "", 40, "", "", "123456789", "123456789"},
        CasCandidats{"UnChiffreBarre", Autour40(), 40, "", "5", "35", "3"},
        CasCandidats{"Contradiction", Contradiction40(), 40, "", "", "", ""},
        // Cells 1 and 9 lie both in cell 0's sector and in its row or column.
        CasCandidats{"VoisinDeDeuxUnites", Grille({{1, '5'}, {9, '3'}}), 0, "", "", "1246789", "1246789"},
        CasCandidats{"SingleSaisi", Autour40(), 36, "", "", "", ""},
        CasCandidats{"SingleDonne", Autour40(), 37, "", "23", "", ""},
        CasCandidats{"PetitsChiffresDeLaCaseIgnores", Autour40(), 40, "57", "", "35", "35"}),
    [](const auto& info) { return std::string(info.param.nom); });

// One digit shown in a neighbour is a value and hides that digit. Two digits are only notes and
// hide nothing, so 5 is possible again once cell 41 shows "56".
TEST(ChiffresNonVisibles, PetitsChiffresDesVoisinsNeComptentPas) {
  PartieDeTest p;
  p.partie.Case(41).SetAfficher("5");
  EXPECT_EQ(ChiffresNonVisibles(p.partie, 40).find('5'), std::string::npos);
  p.partie.Case(41).SetAfficher("56");
  EXPECT_EQ(ChiffresNonVisibles(p.partie, 40), "123456789");
}

// No cell has a single candidate, so there must be no journal entry and no modified mark either.
TEST(Evidents, GrilleVideNeFaitRien) {
  PartieDeTest p;
  p.Charger("");
  EXPECT_EQ(CalculerLesEvidents(p.partie), std::nullopt);
  EXPECT_EQ(p.Afficher(), std::vector<std::string>(81, ""));
  EXPECT_TRUE(p.journal.entrees.empty());
  EXPECT_FALSE(p.partie.etat.ProblemeModifie);
}

TEST(Evidents, PointFixeSurPlusieursPasses) {
  // Row 0 holds 1..7 from cell 2 on; column 1 holds an 8. Cell 1 becomes 9 in
  // the first pass, which makes cell 0 an 8 in the second (it comes first).
  PartieDeTest p;
  p.Charger(Grille({{2, 'A'}, {3, '2'}, {4, 'C'}, {5, '4'}, {6, 'E'}, {7, 'F'}, {8, 'G'}, {37, 'H'}}));
  p.partie.Case(1).SetIgnorer("9");  // struck-out digits play no part here
  p.partie.Case(0).SetAfficher("12");
  p.partie.etat.ProblemeModifie = false;
  const auto avant = p.NonFixes();
  EXPECT_EQ(CalculerLesEvidents(p.partie), std::nullopt);
  EXPECT_EQ(p.partie.Case(1).GetAfficher(), "9");
  EXPECT_EQ(p.partie.Case(0).GetAfficher(), "8");
  EXPECT_EQ(p.partie.Case(0).GetCouleurs(), "0");
  EXPECT_TRUE(p.partie.etat.ProblemeModifie);
  ASSERT_EQ(p.journal.entrees.size(), 1u);
  EXPECT_EQ(p.journal.entrees[0], (EntreeEnregistree{DfrEvident, 0, 0, avant}));
  // The filled cells are drawn as values.
  ASSERT_EQ(p.images[0]->textes.size(), 1u);
  EXPECT_EQ(p.images[0]->textes[0].caractere, '8');
}

TEST(Evidents, UneCaseRempliePendantLaPasseCompteAussitot) {
  // Cell 7 becomes 9, then cell 8 (after it in the same pass) 8.
  PartieDeTest p;
  // Cell 43 is in row 4, column 7, so its 8 is seen by cell 7 but not by cell 8. Cell 7 can only
  // be 9, and that leaves 8 for cell 8.
  p.Charger(Grille({{0, '1'}, {1, '2'}, {2, '3'}, {3, '4'}, {4, '5'}, {5, '6'}, {6, '7'}, {43, '8'}}));
  CalculerLesEvidents(p.partie);
  EXPECT_EQ(p.partie.Case(7).GetAfficher(), "9");
  EXPECT_EQ(p.partie.Case(8).GetAfficher(), "8");
}

// No candidate is not the same as one candidate: the cell is passed over and keeps its small
// digits. CalculerLesTVP empties such a cell instead.
TEST(Evidents, ContradictionLaissee) {
  PartieDeTest p;
  p.Charger(Contradiction40());
  p.partie.Case(40).SetAfficher("12");
  CalculerLesEvidents(p.partie);
  EXPECT_EQ(p.partie.Case(40).GetAfficher(), "12");
}

// The end is announced even though nothing was filled, and without a value changed there is no
// journal entry.
TEST(Evidents, GrilleDejaGagnee) {
  PartieDeTest p;
  p.Charger(Resolue);
  EXPECT_EQ(CalculerLesEvidents(p.partie), std::string(messTermine));
  EXPECT_TRUE(p.journal.entrees.empty());
}

TEST(Evidents, DerniereCaseRemplieEtGagnee) {
  PartieDeTest p;
  std::string g = Resolue;
  g[40] = '.';
  g[80] = '.';
  p.Charger(g);
  const auto avant = p.NonFixes();
  EXPECT_EQ(CalculerLesEvidents(p.partie), std::string(messTermine));
  EXPECT_EQ(p.Afficher()[40], "5");
  EXPECT_EQ(p.Afficher()[80], "9");
  ASSERT_EQ(p.journal.entrees.size(), 1u);
  EXPECT_EQ(p.journal.entrees[0].liste, avant);
}

// The active cell goes from empty to a value during the call. The last line drawn must therefore
// be the black bar at the position for a large digit.
TEST(Evidents, CurseurCachePuisRemontre) {
  PartieDeTest p;
  p.Charger(Grille({{0, '1'}, {1, '2'}, {2, '3'}, {3, '4'}, {4, '5'}, {5, '6'}, {6, '7'}, {43, '8'}}));
  p.partie.etat.CaseActive = 7;
  p.partie.CaseActive().Set_Cursor(true);
  CalculerLesEvidents(p.partie);
  ASSERT_FALSE(p.images[7]->traits.empty());
  // The cell was redrawn as the 9, then the bar came back for its new content.
  EXPECT_EQ(p.images[7]->traits.back().couleur, CouleurNoir);
  EXPECT_EQ(p.images[7]->traits.back().x0, p.partie.reglages.PosXGrandCurs0);
  EXPECT_EQ(p.images[7]->textes.size(), 1u);
}

// The parameter is VerifSequentiels. On an empty grid no cell is down to one candidate, so the
// rule has nothing to refuse and both settings give the same result.
class TVPSelonVerif : public ::testing::TestWithParam<bool> {};

TEST_P(TVPSelonVerif, GrilleVide) {
  PartieDeTest p;
  p.Charger("");
  p.partie.reglages.VerifSequentiels = GetParam();
  const auto avant = p.NonFixes();
  EXPECT_EQ(CalculerLesTVP(p.partie), std::nullopt);
  EXPECT_EQ(p.Afficher(), std::vector<std::string>(81, "123456789"));
  // Candidates alone replace what the player had: the run can be undone.
  ASSERT_EQ(p.journal.entrees.size(), 1u);
  EXPECT_EQ(p.journal.entrees[0], (EntreeEnregistree{DfrTVP, 0, 0, avant}));
  EXPECT_TRUE(p.partie.etat.ProblemeModifie);
  // A second run finds every cell as it leaves it: nothing more to undo.
  EXPECT_EQ(CalculerLesTVP(p.partie), std::nullopt);
  EXPECT_EQ(p.journal.entrees.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cas, TVPSelonVerif, ::testing::Bool());

TEST(TVP, RegleSequentielle) {
  PartieDeTest p;
  p.Charger(Autour40());
  p.partie.Case(40).SetIgnorer("5");  // 3 is all that is left in cell 40
  p.partie.Case(41).SetAfficher("17");
  p.partie.etat.ProblemeModifie = false;
  const auto images = p.images[41]->remplissages.size();

  EXPECT_EQ(CalculerLesTVP(p.partie), std::string(messSequentielsInterdit));
  EXPECT_EQ(p.partie.Case(40).GetAfficher(), "");
  EXPECT_EQ(p.partie.Case(41).GetAfficher(), "17");
  EXPECT_EQ(p.images[41]->remplissages.size(), images);
  EXPECT_FALSE(p.partie.etat.ProblemeModifie);
  EXPECT_TRUE(p.journal.entrees.empty());

  p.partie.reglages.VerifSequentiels = false;
  const auto avant = p.NonFixes();
  EXPECT_EQ(CalculerLesTVP(p.partie), std::nullopt);
  EXPECT_EQ(p.partie.Case(40).GetAfficher(), "3");
  EXPECT_EQ(p.partie.Case(40).GetIgnorer(), "5");
  // Cell 41 comes after cell 40 and so already sees its 3.
  EXPECT_EQ(p.partie.Case(41).GetAfficher(), "567");
  ASSERT_EQ(p.journal.entrees.size(), 1u);
  EXPECT_EQ(p.journal.entrees[0], (EntreeEnregistree{DfrTVP, 0, 0, avant}));
}

TEST(TVP, UnePasseSeulement) {
  // A second pass would leave cell 39 the 7 alone, once cell 40 is a 3.
  PartieDeTest p;
  p.Charger(Autour40());
  p.partie.reglages.VerifSequentiels = false;
  p.partie.Case(40).SetIgnorer("5");
  p.partie.Case(39).SetIgnorer("56");
  CalculerLesTVP(p.partie);
  // Cell 39 comes before cell 40 and was written while 3 was still possible there: 3567 less the
  // struck-out 5 and 6.
  EXPECT_EQ(p.partie.Case(39).GetAfficher(), "37");
  EXPECT_EQ(p.partie.Case(40).GetAfficher(), "3");
}

// What the cells showed before is replaced, colours included, but struck-out digits are kept and
// respected. Cells 7 and 8 both have 8 and 9 left; the 8 struck out in cell 8 makes it a 9.
TEST(TVP, RemplaceLesPetitsChiffresEtLesCouleurs) {
  PartieDeTest p;
  p.Charger(Grille({{0, '1'}, {1, '2'}, {2, '3'}, {3, '4'}, {4, '5'}, {5, '6'}, {6, '7'}, {9, '8'}, {10, '9'}}));
  p.partie.reglages.VerifSequentiels = false;
  p.partie.Case(7).ModifAfficheEtCouleur("12", "24");
  p.partie.Case(8).SetAfficher("89");
  p.partie.Case(8).SetIgnorer("8");
  CalculerLesTVP(p.partie);
  EXPECT_EQ(p.partie.Case(7).GetAfficher(), "89");
  EXPECT_EQ(p.partie.Case(7).GetCouleurs(), "00");
  EXPECT_EQ(p.partie.Case(8).GetAfficher(), "9");
  EXPECT_EQ(p.partie.Case(8).GetIgnorer(), "8");
  // Row 1 holds 8 and 9 and the sector holds 1, 2 and 3, which leaves 4567.
  EXPECT_EQ(p.partie.Case(11).GetAfficher(), "4567");
}

TEST(TVP, ContradictionVidee) {
  PartieDeTest p;
  p.Charger(Contradiction40());
  p.partie.reglages.VerifSequentiels = false;
  p.partie.Case(40).SetAfficher("12");
  CalculerLesTVP(p.partie);
  EXPECT_EQ(p.partie.Case(40).GetAfficher(), "");
  EXPECT_TRUE(p.images[40]->textes.empty());
}

// Striking out 8 makes cell 7 a 9. Cell 8, next in the pass, then has only 8 left, which is struck
// out, so it ends up empty rather than wrong.
TEST(TVP, SeulCandidatBarreVideLaCase) {
  PartieDeTest p;
  p.Charger("1234567");
  p.partie.reglages.VerifSequentiels = false;
  p.partie.Case(7).SetIgnorer("8");
  p.partie.Case(8).SetIgnorer("89");
  CalculerLesTVP(p.partie);
  EXPECT_EQ(p.partie.Case(7).GetAfficher(), "9");
  EXPECT_EQ(p.partie.Case(8).GetAfficher(), "");
}

TEST(TVP, CurseurRemontre) {
  PartieDeTest p;
  p.Charger("");
  p.partie.etat.CaseActive = 12;
  CalculerLesTVP(p.partie);
  ASSERT_FALSE(p.images[12]->traits.empty());
  EXPECT_EQ(p.images[12]->traits.back().couleur, CouleurNoir);
  // The active cell now shows several small digits, so the bar comes back at the first small
  // position and with the small height.
  EXPECT_EQ(p.images[12]->traits.back().x0, p.partie.reglages.PosXPetitCurs[0]);
  EXPECT_EQ(p.images[12]->traits.back().y1 - p.images[12]->traits.back().y0, p.partie.reglages.HauteurPetitCurs);
}

}  // namespace
}  // namespace quadrillo::test
