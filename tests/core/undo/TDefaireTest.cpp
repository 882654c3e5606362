// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "support/PartieAvecDefaire.h"
#include "undo/InstantaneGroupe.h"

namespace quadrillo::test {
namespace {

// These tests drive the undo journal through a game built by PartieAvecDefaire. Entries get in
// either as a side effect of cell edits such as AddChar or DelChar, or directly through
// FillDefaire, which can also carry a list of saved cells for a group action. They come out
// through MenuDernModifClick, which takes back the newest entry, or MenuAnnulToutCaseClick, which
// works back through the active cell's entries. Results are read from the cells, the cursor, the
// recorded drawing, nbADefaire and the menu state given by MenuEditionClick. SetAfficher and
// SetIgnorer leave no entry, so the tests use them to set up a cell.
ArticleMenu Cache() { return {}; }
ArticleMenu Visible(const std::string& caption) { return {true, caption}; }

// Judges by the menu, not by nbADefaire: after the ring has wrapped, the count can stay above zero
// with nothing left to undo, as in AnneauPleinDUneSeuleCaseSeTermine, where it ends at 5.
bool RienAAnnuler(PartieAvecDefaire& p) {
  const ArticlesEdition a = p.defaire.MenuEditionClick(p.partie);
  return !a.MenuDernModif.Visible && !a.MenuAnnulToutCase.Visible;
}

// Takes the non-given cells whole, as an aid does before a group run.
std::vector<CaseGardee> Instantane(Partie& partie) {
  std::vector<CaseGardee> liste;
  CollecterCasesA1(partie.tabCase, liste);
  return liste;
}

// Makes one edit more than the journal keeps. Cell n receives digit 1 + n % 9, so cell 9 gets 1
// again and cell 20 gets 3; the 21st edit takes the place of the one on cell 0.
TEST(Defaire, VingtEtUnEditionsLaissentVingtAnnulables) {
  PartieAvecDefaire p;
  for (int n = 0; n <= 20; ++n) p.Case(n).AddChar(static_cast<std::uint16_t>('1' + n % 9));
  for (int n = 20; n >= 1; --n) {
    ASSERT_TRUE(p.defaire.MenuEditionClick(p.partie).MenuDernModif.Visible) << n;
    p.defaire.MenuDernModifClick(p.partie);
    EXPECT_EQ(p.Case(n).GetAfficher(), "") << n;
    EXPECT_EQ(p.partie.etat.CaseActive, n);
    // The neighbour edited just before must still hold its digit, which proves that one click
    // takes back one entry and no more.
    EXPECT_EQ(p.Case(n - 1).GetAfficher(), std::string(1, static_cast<char>('1' + (n - 1) % 9)));
  }
  EXPECT_TRUE(RienAAnnuler(p));
  // The first edit was overwritten: nothing takes it back.
  const int avant = p.defaire.nbADefaire();
  // One click too many must be a no-op: it changes neither cell 0 nor the count, which is compared
  // with its earlier value because it need not be zero after a wrap.
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "1");
  EXPECT_EQ(p.defaire.nbADefaire(), avant);
}

// One row of the menu test: preparer brings the journal to a state, and the two items are what the
// menu must then show. nom becomes part of the test's name, so it must be unique among the rows
// and made of letters and digits.
struct CasLibelles {
  const char* nom;
  std::function<void(PartieAvecDefaire&)> preparer;
  ArticleMenu dernModif;
  ArticleMenu annulTout;
};

class LibellesEdition : public testing::TestWithParam<CasLibelles> {};

TEST_P(LibellesEdition, SuiventLaDerniereEntree) {
  PartieAvecDefaire p;
  GetParam().preparer(p);
  const ArticlesEdition a = p.defaire.MenuEditionClick(p.partie);
  EXPECT_EQ(a.MenuDernModif, GetParam().dernModif);
  EXPECT_EQ(a.MenuAnnulToutCase, GetParam().annulTout);
}

// The caption names no cell, so one constant serves each row whose last entry is a single-cell
// edit. Rows that end on a group entry expect this item hidden, since such an entry belongs to no
// single cell.
const std::string Tout = "Annuler toutes les modifs sur la case";

// Captions count rows and columns from 1 while cells are numbered from 0, row by row. Cell 20
// gives 20 / 9 = 2 and 20 % 9 = 2, hence Lig3Col3; cell 9 gives 1 and 0, hence Lig2Col1.
INSTANTIATE_TEST_SUITE_P(
    Defaire, LibellesEdition,
    testing::Values(
        CasLibelles{"Vide", [](PartieAvecDefaire&) {}, Cache(), Cache()},
        CasLibelles{"Ajout", [](PartieAvecDefaire& p) { p.Case(20).AddChar('5'); },
                    Visible("Annuler Ajout de 5 à Lig3Col3"), Visible(Tout)},
        CasLibelles{"Suppr",
                    [](PartieAvecDefaire& p) {
                      // The setter puts the 7 there without an entry, so DelChar has something to
                      // delete and is the only edit the menu can name.
                      p.Case(80).SetAfficher("47");
                      p.Case(80).DelChar('7');
                    },
                    Visible("Annuler Suppr de 7 à Lig9Col9"), Visible(Tout)},
        CasLibelles{"Invalidation",
                    [](PartieAvecDefaire& p) {
                      p.Case(9).SetAfficher("3789");
                      p.Case(9).InvaliderChiffre('7');
                    },
                    Visible("Annuler Invalidation de 7 à Lig2Col1"), Visible(Tout)},
        CasLibelles{"Revalidation",
                    [](PartieAvecDefaire& p) {
                      // The 2 has to be struck out first, or there would be nothing to make valid
                      // again.
                      p.Case(8).SetIgnorer("2");
                      p.Case(8).RevaliderChiffre('2', "2");
                    },
                    Visible("Annuler Revalidation de 2 à Lig1Col9"), Visible(Tout)},
        CasLibelles{"Evidents", [](PartieAvecDefaire& p) { p.defaire.FillDefaire(DfrEvident, 0, 0, {{3, "4", "", "0"}}); },
                    Visible("Annuler Rech des évidents"), Cache()},
        CasLibelles{"TVP", [](PartieAvecDefaire& p) { p.defaire.FillDefaire(DfrTVP, 0, 0, {}); },
                    Visible("Annuler Afficher les TVP"), Cache()},
        CasLibelles{"NTuples", [](PartieAvecDefaire& p) { p.defaire.FillDefaire(DfrNtuples, 0, 0, {}); },
                    Visible("Annuler Rech des n-tuples"), Cache()},
        CasLibelles{"Technique", [](PartieAvecDefaire& p) { p.defaire.FillDefaire(DfrTechnique, 0, 0, {}); },
                    Visible("Annuler Technique"), Cache()},
        CasLibelles{"Indice", [](PartieAvecDefaire& p) { p.defaire.FillDefaire(DfrIndice, 0, 0, {}); },
                    Visible("Annuler Indice"), Cache()},
        CasLibelles{"EditionApresGroupe",
                    [](PartieAvecDefaire& p) {
                      // The newest entry alone decides: an edit after a group action brings the
                      // whole-cell item back and hides the group's caption.
                      p.defaire.FillDefaire(DfrTVP, 0, 0, {});
                      p.Case(40).AddChar('9');
                    },
                    Visible("Annuler Ajout de 9 à Lig5Col5"), Visible(Tout)},
        CasLibelles{"ApresUneAnnulation",
                    [](PartieAvecDefaire& p) {
                      // After the undo the menu must describe the entry below, the 1 on cell 0,
                      // and not the 2 just taken back.
                      p.Case(0).AddChar('1');
                      p.Case(1).AddChar('2');
                      p.defaire.MenuDernModifClick(p.partie);
                    },
                    Visible("Annuler Ajout de 1 à Lig1Col1"), Visible(Tout)},
        CasLibelles{"PlaceZeroApresUnTour",
                    [](PartieAvecDefaire& p) {
                      // MaxDefaire entries fill each place, so the next one lands in place zero
                      // again. The caption must come from there: cell 10 gives 10 / 9 = 1 and 10 %
                      // 9 = 1, hence Lig2Col2, and the digit is 6 rather than the 3 of the older
                      // entries.
                      for (int i = 0; i < MaxDefaire; ++i) p.defaire.FillDefaire(DfrAddChar, '3', 0, {});
                      p.defaire.FillDefaire(DfrDelChar, '6', 10, {});
                    },
                    Visible("Annuler Suppr de 6 à Lig2Col2"), Visible(Tout)}),
    [](const testing::TestParamInfo<CasLibelles>& info) { return std::string(info.param.nom); });

// The cursor is moved away between the edit and the undo, so that its return to cell 20 can only
// come from the undo itself.
TEST(Defaire, LeCurseurRevientALaCaseAnnulee) {
  PartieAvecDefaire p;
  p.partie.etat.CaseActive = 20;
  p.Case(20).AddChar('5');
  p.partie.etat.CaseActive = 0;
  const std::vector<int> touchees = p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(20).GetAfficher(), "");
  EXPECT_EQ(p.partie.etat.CaseActive, 20);
  // Both cells need redrawing: 0 loses the cursor and 20 regains it. The order is part of the
  // check, the cell left first and the cell undone second.
  EXPECT_EQ(touchees, (std::vector<int>{0, 20}));
  ASSERT_FALSE(p.images[20]->traits.empty());
  EXPECT_EQ(p.images[20]->traits.back().couleur, CouleurNoir);
  EXPECT_TRUE(RienAAnnuler(p));
}

// A starting state and one edit on it. editer must make exactly one journal entry and change the
// displayed text, as the test asserts both before undoing.
struct CasInverse {
  const char* nom;
  std::string afficher, ignorer;
  std::function<void(TCase&)> editer;
};

class InverseDUneEdition : public testing::TestWithParam<CasInverse> {};

TEST_P(InverseDUneEdition, RemetLaCaseSansRienEnregistrer) {
  const CasInverse& cas = GetParam();
  PartieAvecDefaire p;
  TCase& c = p.Case(30);
  c.SetAfficher(cas.afficher);
  c.SetIgnorer(cas.ignorer);
  cas.editer(c);
  ASSERT_EQ(p.defaire.nbADefaire(), 1);
  // Without a visible change, the comparison after the undo would pass even if the undo did
  // nothing.
  ASSERT_NE(c.GetAfficher(), cas.afficher);

  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(c.GetAfficher(), cas.afficher);
  EXPECT_EQ(c.GetIgnorer(), cas.ignorer);
  EXPECT_EQ(p.defaire.nbADefaire(), 0);
  // The freed place must be blanked, not merely skipped by the count. A count of zero also shows
  // that replaying the inverse edit did not journal itself as a new entry.
  EXPECT_EQ(p.defaire.ADefaire()[0].TypDefaire, DfrRien);
  EXPECT_FALSE(p.defaire.EnTrainDeDefaire());
  EXPECT_TRUE(RienAAnnuler(p));
}

// InvalidationDUneValeur begins with a 2 already struck out: undoing must bring back the 7 and
// leave exactly "2" struck out, so neither the old mark is lost nor the new one kept.
INSTANTIATE_TEST_SUITE_P(
    Defaire, InverseDUneEdition,
    testing::Values(CasInverse{"Ajout", "3", "", [](TCase& c) { c.AddChar('7'); }},
                    CasInverse{"Suppr", "37", "", [](TCase& c) { c.DelChar('7'); }},
                    CasInverse{"Invalidation", "3789", "", [](TCase& c) { c.InvaliderChiffre('7'); }},
                    CasInverse{"InvalidationDUneValeur", "7", "2", [](TCase& c) { c.InvaliderChiffre('7'); }},
                    CasInverse{"Revalidation", "389", "7", [](TCase& c) { c.RevaliderChiffre('7', "7"); }}),
    [](const testing::TestParamInfo<CasInverse>& info) { return std::string(info.param.nom); });

// Entries on one cell come off newest first: "37" becomes "3", then empty.
TEST(Defaire, DeuxAnnulationsReprennentDeuxEditions) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('3');
  p.Case(0).AddChar('7');
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "3");
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "");
  EXPECT_TRUE(RienAAnnuler(p));
}

// The entry says that 5 was added, but the 5 is gone when the undo runs. The entry must still be
// used up, or it would block the older ones behind it.
TEST(Defaire, EditionQuiNeSAppliquePlusEstConsommee) {
  PartieAvecDefaire p;
  p.Case(20).AddChar('5');
  p.Case(20).SetAfficher("");  // an unjournalled rewrite of the cell
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(20).GetAfficher(), "");
  EXPECT_FALSE(p.defaire.EnTrainDeDefaire());
  EXPECT_TRUE(RienAAnnuler(p));
  // The replay flag must not swallow the next edit.
  p.Case(20).AddChar('6');
  // Exactly 1 covers two failures: 2 would mean that the stale entry was kept, 0 that the replay
  // flag stayed up and the new edit went unrecorded.
  EXPECT_EQ(p.defaire.nbADefaire(), 1);
}

// Entries made while the problem was typed outlive the save that made the
// digits givens: neither undo command may touch them.
TEST(Defaire, UneDonneeNestJamaisDefaite) {
  // Runs the same scenario through both commands. The whole-cell command needs one click on the
  // active cell, while the single undo needs three, one for each entry.
  for (const bool toutLaCase : {false, true}) {
    PartieAvecDefaire p;
    p.partie.etat.CaseActive = 70;
    p.Case(70).AddChar('6');
    p.Case(70).AddChar('9');
    p.Case(70).InvaliderChiffre('9');
    p.Case(70).SetFixe(true);
    if (toutLaCase)
      p.defaire.MenuAnnulToutCaseClick(p.partie);
    else
      for (int i = 0; i < 3; ++i) p.defaire.MenuDernModifClick(p.partie);
    // The three edits leave 6: 6 and 9 are added, then 9 is struck out. The entries are used up
    // without changing the given.
    EXPECT_EQ(p.Case(70).GetAfficher(), "6") << toutLaCase;
    EXPECT_TRUE(p.Case(70).GetFixe());
    EXPECT_FALSE(p.defaire.EnTrainDeDefaire());
    EXPECT_TRUE(RienAAnnuler(p)) << toutLaCase;
  }
}

TEST(DefaireToutLaCase, ParCase) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('1');
  p.Case(0).AddChar('2');
  p.Case(0).InvaliderChiffre('2');
  p.Case(1).AddChar('9');

  // Cell 1 has to go first because it holds the newest entry; the three of cell 0 lie beneath it
  // and only then become reachable.
  p.partie.etat.CaseActive = 1;
  p.defaire.MenuAnnulToutCaseClick(p.partie);
  EXPECT_EQ(p.Case(1).GetAfficher(), "");
  EXPECT_EQ(p.Case(0).GetAfficher(), "1");
  EXPECT_EQ(p.defaire.nbADefaire(), 3);

  p.partie.etat.CaseActive = 0;
  p.defaire.MenuAnnulToutCaseClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "");
  EXPECT_EQ(p.Case(0).GetIgnorer(), "");
  EXPECT_EQ(p.defaire.nbADefaire(), 0);
  EXPECT_TRUE(RienAAnnuler(p));
}

// The command acts only when the newest entry belongs to the active cell. It does not search
// further back, since undoing cell 0 here would skip over the later edit of cell 1.
TEST(DefaireToutLaCase, AutreCaseQueLaDerniereNeChangeRien) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('1');
  p.Case(1).AddChar('2');
  p.partie.etat.CaseActive = 0;
  EXPECT_TRUE(p.defaire.MenuAnnulToutCaseClick(p.partie).empty());
  EXPECT_EQ(p.Case(0).GetAfficher(), "1");
  EXPECT_EQ(p.Case(1).GetAfficher(), "2");
  EXPECT_EQ(p.defaire.nbADefaire(), 2);
  EXPECT_EQ(p.partie.etat.CaseActive, 0);
}

// From newest to oldest the journal holds the deletion of 4, the addition of 8, the group entry
// and the addition of 4. The walk undoes the first two and stops, leaving the cell at "4" and two
// entries.
TEST(DefaireToutLaCase, SArreteAUneEntreeDeGroupe) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('4');
  p.defaire.FillDefaire(DfrEvident, 0, 0, Instantane(p.partie));
  p.Case(0).AddChar('8');
  p.Case(0).DelChar('4');
  p.partie.etat.CaseActive = 0;
  p.defaire.MenuAnnulToutCaseClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "4");
  EXPECT_EQ(p.defaire.nbADefaire(), 2);
  EXPECT_EQ(p.defaire.MenuEditionClick(p.partie).MenuDernModif, Visible("Annuler Rech des évidents"));
}

TEST(DefaireToutLaCase, AnneauPleinDUneSeuleCaseSeTermine) {
  PartieAvecDefaire p;
  // 25 edits that alternate adding and deleting 5: after the 5th the cell shows 5.
  for (int i = 1; i <= 25; ++i) {
    // Odd edits add and even ones delete. Only edits 6 to 25 are still held, so the walk must end
    // after twenty steps, on the state left by edit 5, instead of going round the ring again.
    if (i % 2) p.Case(0).AddChar('5');
    else p.Case(0).DelChar('5');
  }
  p.defaire.MenuAnnulToutCaseClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_EQ(p.defaire.nbADefaire(), 5);
  EXPECT_TRUE(RienAAnnuler(p));
}

TEST(DefaireGroupe, RemetChaqueCaseEntiere) {
  PartieAvecDefaire p;
  // Givens A (1) at 0 and E (5) at 80; values 3 at 2 and 9 at 40.
  p.Charger("A.3" + std::string(37, '.') + "9" + std::string(39, '.') + "E");
  // One colour character goes with each displayed digit: 2 standard, 6 tuple, 8 highlighted. Three
  // different colours reveal an undo that restores the digits but not their colours.
  p.Case(5).ModifAfficheEtCouleur("268", std::string{ColorStandard, ColorTuple1, ColorSurbrillance});
  p.Case(5).SetIgnorer("4");
  p.Case(7).SetIgnorer("13");  // strike-outs of an empty cell
  p.Case(0).SetIgnorer("7");   // givens keep theirs
  const std::vector<std::string> avantAfficher = p.Afficher();
  // The snapshot has to be taken before the changes below, because a group entry stores the
  // earlier state and undoing it writes that state back.
  const std::vector<CaseGardee> avant = Instantane(p.partie);

  // What an aid run might leave behind.
  p.Case(2).SetAfficher("4");
  p.Case(5).SetAfficher("6");
  p.Case(7).SetIgnorer("");
  p.Case(40).SetAfficher("19");
  p.Case(60).SetAfficher("7");
  p.Case(60).SetIgnorer("2");
  // Makes sure the simulated run really differs from the snapshot, so that the equality checked
  // after the undo means something.
  ASSERT_FALSE(ComparerCasesA1(p.partie.tabCase, avant));
  p.defaire.FillDefaire(DfrEvident, 0, 0, avant);
  // Cell 60 is both altered by the run and active. A group undo leaves the cursor where it is, so
  // restoring the cell must be followed by drawing the cursor again.
  p.partie.etat.CaseActive = 60;

  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Afficher(), avantAfficher);
  EXPECT_TRUE(ComparerCasesA1(p.partie.tabCase, avant));
  EXPECT_EQ(p.Case(5).GetCouleurs(), (std::string{ColorStandard, ColorTuple1, ColorSurbrillance}));
  EXPECT_EQ(p.Case(5).GetIgnorer(), "4");
  EXPECT_EQ(p.Case(7).GetIgnorer(), "13");
  EXPECT_EQ(p.Case(60).GetIgnorer(), "");
  EXPECT_EQ(p.Case(0).GetIgnorer(), "7");
  EXPECT_TRUE(p.Case(0).GetFixe());
  // The candidates are drawn again as they were, each in its colour.
  const Reglages& r = p.partie.reglages;
  // Three displayed digits and one struck out make four texts. The size is asserted before
  // indexing, as a shorter list would be read out of bounds.
  ASSERT_EQ(p.images[5]->textes.size(), 4u);  // the struck-out 4 last
  EXPECT_EQ(p.images[5]->textes[0].couleur, r.CouleurPetit);
  EXPECT_EQ(p.images[5]->textes[1].couleur, r.CouleurTuple1);
  EXPECT_EQ(p.images[5]->textes[2].couleur, r.CouleurSurbrillance);
  EXPECT_EQ(p.partie.etat.CaseActive, 60);
  ASSERT_FALSE(p.images[60]->traits.empty());
  EXPECT_EQ(p.images[60]->traits.back().couleur, CouleurNoir);  // the cursor is back
  EXPECT_EQ(p.defaire.nbADefaire(), 0);
  EXPECT_TRUE(RienAAnnuler(p));

  // Journalling goes on as usual afterwards.
  p.Case(8).AddChar('2');
  EXPECT_EQ(p.defaire.MenuEditionClick(p.partie).MenuDernModif, Visible("Annuler Ajout de 2 à Lig1Col9"));
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(8).GetAfficher(), "");
}

TEST(DefaireGroupe, LaListeEstCopiee) {
  PartieAvecDefaire p;
  std::vector<CaseGardee> liste{{4, "6", "", "0"}, {5, "12", "3", "00"}};
  p.Case(5).SetAfficher("9");
  p.defaire.FillDefaire(DfrNtuples, 0, 0, liste);
  // Changes cell 4's saved text and drops cell 5 from the caller's list. If the journal still
  // referred to that list, the undo would show 1 in cell 4 and leave the 9 in cell 5.
  liste.assign({{4, "1", "", "0"}});
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(4).GetAfficher(), "6");
  EXPECT_EQ(p.Case(5).GetAfficher(), "12");
  EXPECT_EQ(p.Case(5).GetIgnorer(), "3");
}

TEST(DefaireGroupe, UneCaseDevenueDonneeResteCommeElleEst) {
  PartieAvecDefaire p;
  // Both cells are saved as empty. The grid loaded next makes cell 4 a given 5 and puts the value
  // 7 in cell 6, so the same undo must skip the first and clear the second.
  p.defaire.FillDefaire(DfrTVP, 0, 0, {{4, "", "", ""}, {6, "", "", ""}});
  p.Charger("....E.7");
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(4).GetAfficher(), "5");
  EXPECT_EQ(p.Case(6).GetAfficher(), "");
}

TEST(Defaire, ViderEfface) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('1');
  p.defaire.FillDefaire(DfrTVP, 0, 0, {{0, "1", "", "0"}});
  // Raised by hand because a finished undo lowers it; this way the test sees whether Vider resets
  // the flag as well as the entries.
  p.defaire.SetEnTrainDeDefaire(true);
  p.defaire.Vider();
  EXPECT_EQ(p.defaire.nbADefaire(), 0);
  EXPECT_FALSE(p.defaire.EnTrainDeDefaire());
  // Checks each place of the ring and not only those below the count, so that no saved cell list
  // survives in a place considered free.
  for (const TDefaire& d : p.defaire.ADefaire()) {
    EXPECT_EQ(d.TypDefaire, DfrRien);
    EXPECT_TRUE(d.CasesADefaire.empty());
  }
  EXPECT_TRUE(RienAAnnuler(p));
}

}  // namespace
}  // namespace quadrillo::test
