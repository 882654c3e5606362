// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Geometrie.h"
#include "aids/MessagesAides.h"
#include "keys/Clavier.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

// Default key codes used below.
constexpr std::uint16_t K0 = 48, K2 = 50, K3 = 51, K5 = 53, K7 = 55;
constexpr std::uint16_t Plus = 187, Moins = 109, X = 88, Surbrillance = 223, NTuplesTouche = 190;
constexpr std::uint16_t Tab = 9, Bksp = 8, Suppr = 46, VirgulePave = 110, Gauche = 37;
constexpr std::uint16_t LettreA = 65;  // bound to nothing by default

// Stands in for the highlighting and the searches: it records each call in order and answers with
// values the test sets beforehand, so a test can check both what the keyboard asked for and what
// it did with the answer.
class ActionsEnregistrees : public ActionsClavier {
 public:
  void mettreEnSurbrillance(TCase& cellule, std::uint16_t Key) override {
    // Key holds a character code here, '0' to clear or '1' to '9' for a digit, so it fits in a
    // char.
    surbrillances.emplace_back(cellule.NumeroDeCase(), static_cast<char>(Key));
  }
  bool RechercherSiYaDesSequentiels() override { return sequentiels; }
  std::optional<std::string> NTuples(int sens) override {
    ntuples.push_back(sens);
    return messageNTuples;
  }

  std::vector<std::pair<int, char>> surbrillances;
  std::vector<int> ntuples;
  bool sequentiels = false;
  // Empty means the search has nothing to say; otherwise the text is expected in
  // ResultatClavier::message.
  std::optional<std::string> messageNTuples;
};

struct Plateau {
  // The tables are built once, from the default settings. A test that changes a key in reglages
  // must call CreerTabloTouches again, or the old key stays in force.
  Plateau() { CreerTabloTouches(p.partie.reglages, tables); }

  ResultatClavier Touche(std::uint16_t k, bool shift = false) {
    return FormKeyDown(p.partie, tables, actions, k, shift);
  }
  // Drops the results; a test that checks a message or the cells touched uses Touche.
  void Touches(std::initializer_list<std::uint16_t> ks) {
    for (auto k : ks) Touche(k);
  }
  // Looked up again at each call, so after a Tab or a click it is the new cell. A reference kept
  // from before would still be the old one.
  TCase& Active() { return p.partie.CaseActive(); }
  EtatProgramme& Etat() { return p.partie.etat; }

  PartieDeTest p;
  TablesTouches tables;
  ActionsEnregistrees actions;
};

// Every cell once with '0' (and with the digit too when given).
std::vector<std::pair<int, char>> SurToutes(char chiffre = 0) {
  // The order counts, because whole vectors are compared: each cell is cleared before it is
  // coloured. SurToutes('3') is (0,'0'), (0,'3'), (1,'0'), (1,'3') and so on, 162 calls; without a
  // digit there are 81.
  std::vector<std::pair<int, char>> v;
  for (int n = 0; n < 81; ++n) {
    v.emplace_back(n, '0');
    if (chiffre) v.emplace_back(n, chiffre);
  }
  return v;
}

TEST(Clavier, CliquerPuisTaper5Et2) {
  Plateau t;
  CaseMouseDown(t.p.partie, 30, 10, 10);
  const ResultatClavier r = t.Touche(K5);
  EXPECT_EQ(r.casesTouchees, (std::vector<int>{30}));
  t.Touche(K2);
  // Digits are kept in ascending order, not in the order typed. The cursor follows the last one
  // typed, so it ends after the 2 and not after the 5.
  EXPECT_EQ(t.p.partie.Case(30).GetAfficher(), "25");
  EXPECT_EQ(t.p.partie.curseur.cX, 35);  // right of the slot of 2
  EXPECT_EQ(t.p.partie.curseur.CY, 2);
  EXPECT_TRUE(t.Etat().ProblemeModifie);
}

TEST(Clavier, ChiffresDuPaveEtDeLaRangee) {
  Plateau t;
  // Typed as 7, 3, 9, with the first and last from the keypad: codes 96 to 105 are its digits 0 to
  // 9.
  t.Touches({96 + 7, K3, 96 + 9});
  EXPECT_EQ(t.Active().GetAfficher(), "379");
}

// Typing a digit struck out of the cell says why nothing happens and how to
// take the stroke back; a struck-out digit still shown is no such case.
TEST(Clavier, ChiffreBarreDitCommentLeRetablir) {
  Plateau t;
  t.Active().SetAfficher("37");
  t.Active().SetIgnorer("5");
  // Reset by hand after the setup, so that the check below sees only what the refused stroke does.
  t.Etat().ProblemeModifie = false;
  const ResultatClavier r = t.Touche(K5);
  EXPECT_EQ(r.message, "Le 5 est barré dans cette case : il ne peut pas y être tapé.\nPour le rétablir, tapez la "
                       "touche + puis 5.");
  EXPECT_EQ(t.Active().GetAfficher(), "37");
  EXPECT_FALSE(t.Etat().ProblemeModifie);
  EXPECT_EQ(t.Touche(K3).message, "");  // shown, not struck out
  t.Active().SetAfficher("5");
  EXPECT_EQ(t.Touche(K5).message, "");
}

TEST(Clavier, LaRangeeDesChiffresTapeParDefaut) {
  Plateau t;
  t.Touches({49, 50, 51, 52, 53, 54, 55, 56, 57});
  EXPECT_EQ(t.Active().GetAfficher(), "123456789");
  EXPECT_TRUE(t.Etat().ProblemeModifie);
}

TEST(Clavier, SansTablesAucuneToucheNAtteintLaGrille) {
  Plateau t;
  t.tables = TablesTouches{};
  // Code 0 is tried as well, since it is the one a table of zeros would match. The others cover
  // digits, movement and prefixes.
  for (std::uint16_t k : {std::uint16_t{0}, K5, std::uint16_t{96 + 5}, Tab, Surbrillance, Moins}) EXPECT_TRUE(t.Touche(k).casesTouchees.empty());
  t.Touche(K5);
  EXPECT_EQ(t.Active().GetAfficher(), "");
  EXPECT_EQ(t.Etat().CaseActive, 0);
  // A prefix left pending would change the meaning of the next digit, so ignoring a key means
  // leaving these flags alone too.
  EXPECT_FALSE(t.Etat().Exclamation || t.Etat().GererMoins);
}

TEST(Clavier, ZeroSansPrefixeNeFaitRien) {
  Plateau t;
  t.Touche(K0);
  t.Touche(96);
  EXPECT_EQ(t.Active().GetAfficher(), "");
  EXPECT_FALSE(t.Etat().ProblemeModifie);
}

TEST(Clavier, ChiffreDejaLaMarqueQuandMemeModifie) {
  Plateau t;
  t.Active().SetAfficher("5");
  t.Etat().ProblemeModifie = false;
  t.Touche(K5);
  EXPECT_EQ(t.Active().GetAfficher(), "5");
  // The flag follows the stroke, not a comparison of the cell before and after.
  EXPECT_TRUE(t.Etat().ProblemeModifie);
}

TEST(Clavier, MemeToucheDeuxActionsUneRepond) {
  Plateau t;
  t.p.partie.reglages.touche5 = 49;  // also the key of 1
  // The constructor has already built the tables from the defaults; without this call 49 would
  // still be the key of 1 alone.
  CreerTabloTouches(t.p.partie.reglages, t.tables);
  t.Touche(49);
  const std::string a = t.Active().GetAfficher();
  // Which of the two actions wins is left open. What is fixed is that one stroke gives one digit:
  // "15" or an empty cell fails.
  EXPECT_TRUE(a == "1" || a == "5") << a;
}

// A run of keys on the active cell, starting from its shown and struck-out digits.
struct CasPrefixes {
  // Used as the test's name by the instantiation below, so it must be unique in the suite and made
  // of letters, digits and underscores.
  const char* nom;
  std::string afficher, ignorer;
  std::vector<std::uint16_t> touches;
  std::string attenduAfficher, attenduIgnorer;
  bool plus, moins;  // still pending at the end
};

class Prefixes : public testing::TestWithParam<CasPrefixes> {};

TEST_P(Prefixes, SurLaCaseActive) {
  const CasPrefixes& c = GetParam();
  Plateau t;
  t.Active().SetAfficher(c.afficher);
  t.Active().SetIgnorer(c.ignorer);
  for (auto k : c.touches) t.Touche(k);
  EXPECT_EQ(t.Active().GetAfficher(), c.attenduAfficher);
  EXPECT_EQ(t.Active().GetIgnorer(), c.attenduIgnorer);
  EXPECT_EQ(t.Etat().GererPlus, c.plus);
  EXPECT_EQ(t.Etat().GererMoins, c.moins);
  // Plus and minus act on the cell's own digits: they must reach neither the highlighting nor the
  // N-tuple search.
  EXPECT_TRUE(t.actions.surbrillances.empty());
  EXPECT_TRUE(t.actions.ntuples.empty());
}

// Plus restores a struck-out digit: "3" with 5 struck becomes "35" with none. Minus, or X, strikes
// one: "357" becomes "37" with 5 struck. With both pending, plus wins in either order and the
// digit clears both. Zero and keys without an action leave the prefix waiting. 308 needs more than
// one byte: cut to 8 bits it would be 52, the key of 4, and would use the prefix up.
INSTANTIATE_TEST_SUITE_P(
    Clavier, Prefixes,
    testing::Values(
        CasPrefixes{"PlusZeroReste", "3", "5", {Plus, K0}, "3", "5", true, false},
        CasPrefixes{"PlusZeroPuis5", "3", "5", {Plus, K0, K5}, "35", "", false, false},
        CasPrefixes{"PlusPavePuis5", "3", "5", {107, 96 + 5}, "35", "", false, false},
        CasPrefixes{"PlusMoins5LaRestaurationGagne", "3", "5", {Plus, Moins, K5}, "35", "", false, false},
        CasPrefixes{"MoinsPlus5LaRestaurationGagne", "3", "5", {Moins, Plus, K5}, "35", "", false, false},
        CasPrefixes{"Moins5", "357", "", {Moins, K5}, "37", "5", false, false},
        CasPrefixes{"X5", "357", "", {X, K5}, "37", "5", false, false},
        CasPrefixes{"MoinsZeroReste", "357", "", {Moins, K0}, "357", "", false, true},
        CasPrefixes{"ToucheSansActionLaissePendant", "357", "", {Moins, LettreA, 308, K5}, "37", "5", false, false},
        CasPrefixes{"PrefixeConsommeUneSeuleFois", "3", "", {Moins, K3, K7}, "7", "3", false, false}),
    [](const testing::TestParamInfo<CasPrefixes>& info) { return std::string(info.param.nom); });

// A grid showing candidates somewhere: a highlight has something to colour.
void AvecCandidats(Plateau& t) {
  // Two digits in one cell make them candidates; a cell showing a single digit does not, as
  // SansCandidatsLeDit checks.
  t.p.partie.Case(80).SetAfficher("13");
  t.Etat().ProblemeModifie = false;
}

TEST(ClavierSurbrillance, ChiffreSurToutesLesCases) {
  Plateau t;
  AvecCandidats(t);
  t.actions.sequentiels = true;
  // With the setting off, the highlight goes ahead although the search would answer yes.
  t.p.partie.reglages.VerifSequentiels = false;
  t.Touche(Surbrillance);
  EXPECT_EQ(t.Touche(K3).casesTouchees.size(), 81u);
  EXPECT_EQ(t.actions.surbrillances, SurToutes('3'));
  EXPECT_FALSE(t.Etat().Exclamation);
  EXPECT_FALSE(t.Etat().ProblemeModifie);
}

TEST(ClavierSurbrillance, RefuseeTantQuIlResteDesSequentiels) {
  Plateau t;
  t.actions.sequentiels = true;
  t.Touche(Surbrillance);
  const ResultatClavier r = t.Touche(K3);
  // The grid has no candidates here either, yet this is the message given: the check for
  // sequentials comes before the one for candidates.
  EXPECT_EQ(r.message, messSequentielsInterdit);
  EXPECT_TRUE(r.casesTouchees.empty());
  EXPECT_TRUE(t.actions.surbrillances.empty());
  // A refused highlight still uses the prefix up, so the next digit is typed normally.
  EXPECT_FALSE(t.Etat().Exclamation);
}

TEST(ClavierSurbrillance, SansCandidatsLeDit) {
  Plateau t;
  t.Active().SetAfficher("5");
  t.Touche(Surbrillance);
  const ResultatClavier r = t.Touche(K3);
  EXPECT_EQ(r.message, messSurbrillanceSansCandidats);
  EXPECT_TRUE(t.actions.surbrillances.empty());
  EXPECT_FALSE(t.Etat().Exclamation);
}

TEST(ClavierSurbrillance, ZeroEfface) {
  Plateau t;
  // Clearing is held back by neither check: sequentials remain, the grid has no candidates, and
  // the 81 cells are cleared all the same.
  t.actions.sequentiels = true;
  t.Touche(Surbrillance);
  const ResultatClavier r = t.Touche(K0);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(t.actions.surbrillances, SurToutes());
  EXPECT_EQ(r.casesTouchees.size(), 81u);
}

TEST(ClavierSurbrillance, PasseAvantLesAutresPrefixes) {
  Plateau t;
  AvecCandidats(t);
  t.Active().SetIgnorer("5");
  // The first 5 goes to the highlight and leaves plus pending; the second 5, below, is the one
  // that restores the struck-out digit.
  t.Touches({Plus, Surbrillance, K5});
  EXPECT_EQ(t.actions.surbrillances, SurToutes('5'));
  EXPECT_EQ(t.Active().GetAfficher(), "");
  EXPECT_TRUE(t.Etat().GererPlus);
  t.Touche(K5);
  EXPECT_EQ(t.Active().GetAfficher(), "5");
}

struct CasNTuples {
  std::uint16_t touche;
  std::optional<int> sens;  // the search run, or none: highlighting cleared
};

class ClavierNTuples : public testing::TestWithParam<CasNTuples> {};

TEST_P(ClavierNTuples, ChoixDuSens) {
  Plateau t;
  // Set in both cases, so that an empty message in the second branch also shows that the search
  // was not run.
  t.actions.messageNTuples = "message de la recherche";
  t.Touche(NTuplesTouche);
  EXPECT_TRUE(t.Etat().GererNTuples);
  const ResultatClavier r = t.Touche(GetParam().touche);
  EXPECT_FALSE(t.Etat().GererNTuples);
  if (GetParam().sens) {
    EXPECT_EQ(t.actions.ntuples, std::vector<int>{*GetParam().sens});
    EXPECT_TRUE(t.actions.surbrillances.empty());
    EXPECT_EQ(r.message, "message de la recherche");
  } else {
    EXPECT_TRUE(t.actions.ntuples.empty());
    EXPECT_EQ(t.actions.surbrillances, SurToutes());
    EXPECT_EQ(r.message, "");
  }
  // Whatever the choice, the digit is used up by the prefix and must not end up in the cell.
  EXPECT_EQ(t.Active().GetAfficher(), "");
}

// 1, 2 and 3 choose row, column and sector, from either set of digits (96 + 2 is the keypad's 2).
// The other digits tried, 0, 4, 7 and 9, clear the highlighting instead.
INSTANTIATE_TEST_SUITE_P(Clavier, ClavierNTuples,
                         testing::Values(CasNTuples{49, EnLigne}, CasNTuples{96 + 2, EnColonne},
                                         CasNTuples{K3, EnSecteur}, CasNTuples{K0, {}}, CasNTuples{96 + 4, {}},
                                         CasNTuples{K7, {}}, CasNTuples{57, {}}));

struct CasTab {
  const char* nom;
  std::string grille;  // givens as upper-case letters
  int depart;
  bool shift;
  int arrivee;
};

class Tabulation : public testing::TestWithParam<CasTab> {};

TEST_P(Tabulation, SautDesDonnees) {
  const CasTab& c = GetParam();
  Plateau t;
  t.p.Charger(c.grille);
  t.Etat().CaseActive = c.depart;
  // A point other than (0, 0), so that the checks can tell a cursor left in place (X still 40)
  // from one put at the start of the cell it enters.
  t.p.partie.Case(c.depart).Set_Coordonnees(40, 30);
  const ResultatClavier r = t.Touche(Tab, c.shift);
  EXPECT_EQ(t.Etat().CaseActive, c.arrivee);
  // With no free cell in that direction nothing moves, and no cell is reported as touched.
  if (c.arrivee == c.depart) {
    EXPECT_TRUE(r.casesTouchees.empty());
    EXPECT_EQ(t.p.partie.Case(c.depart).GetCoordX(), 40);
  } else {
    EXPECT_EQ(r.casesTouchees, (std::vector<int>{c.depart, c.arrivee}));
    EXPECT_EQ(t.Active().GetCoordX(), 0);
    EXPECT_EQ(t.Active().GetCoordY(), 0);
    // The cell left has its cursor painted over in white, and the cell entered has it drawn in
    // black. Only the last stroke of each image is compared.
    EXPECT_EQ(t.p.images[c.depart]->traits.back().couleur, CouleurBlanc);
    EXPECT_EQ(t.p.images[c.arrivee]->traits.back().couleur, CouleurNoir);
  }
}

const std::string Vide(81, '.');
// Both ends are included and must lie within the 81 cells. g is taken by value, so Vide itself
// stays empty for the other cases.
std::string Avec(std::string g, int de, int a, char c = 'A') {
  for (int n = de; n <= a; ++n) g[static_cast<size_t>(n)] = c;
  return g;
}

// Tab goes to the next cell that is not a given: with 11 to 15 given, 10 leads to 16. It does not
// wrap round: from 77 with 78 to 80 given, or from 80, it stays put. A digit such as '4' is a
// value and not a given, so cell 11 stops the cursor.
INSTANTIATE_TEST_SUITE_P(
    Clavier, Tabulation,
    testing::Values(CasTab{"Suivante", Vide, 10, false, 11}, CasTab{"Precedente", Vide, 10, true, 9},
                    CasTab{"DepuisLaDerniere", Vide, 80, false, 80}, CasTab{"ArriereDepuisLaPremiere", Vide, 0, true, 0},
                    CasTab{"SauteUneSuiteDeDonnees", Avec(Vide, 11, 15), 10, false, 16},
                    CasTab{"SauteUneSuiteDeDonneesEnArriere", Avec(Vide, 5, 9), 10, true, 4},
                    CasTab{"DonneesJusquALaFin", Avec(Vide, 78, 80), 77, false, 77},
                    CasTab{"DonneesJusquAuDebut", Avec(Vide, 0, 2), 3, true, 3},
                    CasTab{"UneValeurNEstPasSautee", Avec(Vide, 11, 11, '4'), 10, false, 11}),
    [](const testing::TestParamInfo<CasTab>& info) { return std::string(info.param.nom); });

struct CasEdition {
  const char* nom;
  std::string afficher;
  // For a cell showing one digit, 7 puts the cursor before it and 43 after it.
  int x;  // cursor point in the cell
  std::uint16_t touche;
  std::string attendu;
};

class EditionAuClavier : public testing::TestWithParam<CasEdition> {};

TEST_P(EditionAuClavier, SurLaCaseActive) {
  const CasEdition& c = GetParam();
  Plateau t;
  t.Active().SetAfficher(c.afficher);
  t.Active().Set_Coordonnees(c.x, 2);
  t.Active().Set_Cursor(true);
  const ResultatClavier r = t.Touche(c.touche);
  EXPECT_EQ(t.Active().GetAfficher(), c.attendu);
  // The cell is reported even when the key had nothing to erase, as in RetourAvant.
  EXPECT_EQ(r.casesTouchees, std::vector<int>{0});
}

// Backspace erases the digit before the cursor, Delete and the keypad's decimal key the one after
// it. In "25", 35 is the place right of the 2, so Backspace removes the 2 and leaves "5".
INSTANTIATE_TEST_SUITE_P(Clavier, EditionAuClavier,
                         testing::Values(CasEdition{"RetourApres", "5", 43, Bksp, ""},
                                         CasEdition{"RetourAvant", "5", 7, Bksp, "5"},
                                         CasEdition{"SupprAvant", "5", 7, Suppr, ""},
                                         CasEdition{"SupprApres", "5", 43, Suppr, "5"},
                                         CasEdition{"VirguleDuPaveCommeSuppr", "5", 7, VirgulePave, ""},
                                         CasEdition{"RetourPetitsChiffres", "25", 35, Bksp, "5"}),
                         [](const testing::TestParamInfo<CasEdition>& info) { return std::string(info.param.nom); });

TEST(Clavier, FlecheDeplaceLeCurseur) {
  Plateau t;
  t.Active().SetAfficher("5");
  t.Active().Set_Coordonnees(43, 2);
  t.Active().Set_Cursor(true);
  t.Touche(Gauche);
  // A single digit has two places for the cursor: from 43, after it, left goes to 7, before it.
  EXPECT_EQ(t.p.partie.curseur.cX, 7);
}

TEST(Clavier, LesDeuxBarresObliques) {
  for (std::uint16_t k : {111, 191}) {
    Plateau t;
    t.Touche(k);
    // Stops here if nothing was drawn, because back() on an empty vector is undefined.
    ASSERT_FALSE(t.p.images[0]->traits.empty()) << k;
    EXPECT_EQ(t.p.images[0]->traits.back().couleur, CouleurRouge) << k;
  }
}

TEST(Souris, CliqueActiveLaCase) {
  Plateau t;
  const ResultatClavier r = CaseMouseDown(t.p.partie, 42, 30, 20);
  EXPECT_EQ(t.Etat().CaseActive, 42);
  // The cell left comes first, then the one clicked: both have to be redrawn.
  EXPECT_EQ(r.casesTouchees, (std::vector<int>{0, 42}));
  EXPECT_EQ(t.Active().GetCoordX(), 30);
  EXPECT_EQ(t.Active().GetCoordY(), 20);
  EXPECT_EQ(t.p.images[0]->traits.back().couleur, CouleurBlanc);
  EXPECT_EQ(t.p.images[42]->traits.back().couleur, CouleurNoir);
}

TEST(Souris, CliqueSurUneDonneeOuHorsGrilleNeFaitRien) {
  Plateau t;
  t.p.Charger(Avec(Vide, 42, 42));
  // Valid cells run from 0 to 80, so -1 and 81 are the nearest numbers outside; 42 is inside but
  // holds a given.
  for (int n : {42, -1, 81}) {
    EXPECT_TRUE(CaseMouseDown(t.p.partie, n, 30, 20).casesTouchees.empty());
    EXPECT_EQ(t.Etat().CaseActive, 0);
  }
  EXPECT_TRUE(t.p.images[42]->traits.empty());
  EXPECT_TRUE(t.p.images[0]->traits.empty());
}

TEST(Souris, NumeroDuNomDeLImage) {
  // The prefix is matched exactly, case included, and what follows has to be a number to its last
  // character; anything else gives -1, which CaseMouseDown ignores.
  const std::vector<std::pair<const char*, int>> cas{{"MyImage_0", 0},  {"MyImage_80", 80}, {"MyImage_", -1},
                                                     {"Image_3", -1},   {"MyImage_3x", -1}, {"MyImage_-", -1},
                                                     {"myimage_3", -1}, {"", -1}};
  for (const auto& [nom, n] : cas) EXPECT_EQ(NumeroDeCaseDeLImage(nom), n) << nom;
}

}  // namespace
}  // namespace quadrillo::test

namespace quadrillo::test {
namespace {

// When every cell is a given the cursor has nowhere else to stand: its cell
// must still not be edited.
TEST(Clavier, UneDonneeActiveNEstJamaisModifiee) {
  Plateau t;
  t.p.Charger(std::string(81, 'E'));
  t.Etat().CaseActive = 80;
  // Goes through each way of changing a cell: typing, Backspace, Delete, striking out with X then
  // 5, restoring with plus then 5.
  t.Touches({K3, Bksp, Suppr, X, K5, Plus, K5});
  EXPECT_EQ(t.Active().GetAfficher(), "5");
  EXPECT_TRUE(t.Active().GetFixe());
  // The shown digit alone would not prove it: an edit made and then reversed would leave "5" too,
  // but also entries in the journal.
  EXPECT_TRUE(t.p.journal.entrees.empty());
}

}  // namespace
}  // namespace quadrillo::test
