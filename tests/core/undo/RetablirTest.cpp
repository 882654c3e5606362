// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "support/PartieAvecDefaire.h"
#include "undo/ReleveGrille.h"
#include "undo/InstantaneGroupe.h"

namespace quadrillo::test {
namespace {

// Drives undo and redo through the Edit menu's handlers and checks that a redo brings back exactly
// the grid the undo took away. A test makes journalled edits, or an aid's group change, takes a
// copy of the grid, undoes, redoes and compares. Opening the menu tells which entry would be
// redone, by its caption, or that there is none. The later tests cover what makes redo entries
// lapse, the limit of the undo ring, givens and clearing the journal.
ArticleMenu Retablir(PartieAvecDefaire& p) { return p.defaire.MenuEditionClick(p.partie).MenuRetablir; }
ArticleMenu Cache() { return {}; }
ArticleMenu Visible(const std::string& caption) { return {true, caption}; }

// Returns a copy taken at the time of the call, so tests can go on changing the grid and compare
// with it later.
ReleveGrille Contenu(PartieAvecDefaire& p) {
  ReleveGrille c;
  ReleverGrille(p.partie.tabCase, c);
  return c;
}

// Exactly the same grid, colours included.
void AttendreGrille(PartieAvecDefaire& p, const ReleveGrille& attendu) {
  const ReleveGrille present = Contenu(p);
  for (int n = 0; n < 81; ++n) {
    // Non-fatal checks, so that a failure lists every cell that differs, by its number.
    EXPECT_EQ(present[n].Afficher, attendu[n].Afficher) << n;
    EXPECT_EQ(present[n].Ignorer, attendu[n].Ignorer) << n;
    EXPECT_EQ(present[n].Couleur, attendu[n].Couleur) << n;
    EXPECT_EQ(present[n].Fixe, attendu[n].Fixe) << n;
  }
}

// One edit on a prepared cell: afficher and ignorer are its digits before the edit, and libelle is
// the middle of the caption, between the verb and the cell name.
struct CasRetablir {
  const char* nom;
  std::string afficher, ignorer;
  std::function<void(TCase&)> editer;
  const char* libelle;
};

class RetablirUneEdition : public testing::TestWithParam<CasRetablir> {};

TEST_P(RetablirUneEdition, RefaitLEditionEtLaJournaliseDeNouveau) {
  const CasRetablir& cas = GetParam();
  PartieAvecDefaire p;
  TCase& c = p.Case(30);
  // These setters prepare the cell without adding an entry; only the edit below is journalled,
  // which is why a single entry is expected at the end.
  c.SetAfficher(cas.afficher);
  c.SetIgnorer(cas.ignorer);
  cas.editer(c);
  const ReleveGrille apres = Contenu(p);
  // Kept to check that the redone edit is journalled under the same undo caption as the first
  // time.
  const std::string annuler = p.defaire.MenuEditionClick(p.partie).MenuDernModif.Caption;
  EXPECT_EQ(Retablir(p), Cache());

  p.defaire.MenuDernModifClick(p.partie);
  const ReleveGrille defait = Contenu(p);
  EXPECT_EQ(Retablir(p), Visible(std::string("Rétablir ") + cas.libelle + " à Lig4Col4"));
  // Moves the cursor off the edited cell. The redo has to bring it back to 30, so both the cell it
  // leaves and the one it reaches are reported.
  p.partie.etat.CaseActive = 0;

  EXPECT_EQ(p.defaire.MenuRetablirClick(p.partie), (std::vector<int>{0, 30}));
  AttendreGrille(p, apres);
  EXPECT_EQ(p.partie.etat.CaseActive, 30);
  EXPECT_FALSE(p.defaire.EnTrainDeDefaire());
  EXPECT_EQ(p.defaire.nbADefaire(), 1);
  EXPECT_EQ(Retablir(p), Cache());
  EXPECT_EQ(p.defaire.MenuEditionClick(p.partie).MenuDernModif, Visible(annuler));
  // Given back, it can be undone once more.
  p.defaire.MenuDernModifClick(p.partie);
  AttendreGrille(p, defait);
}

// Each start makes its edit meaningful: 7 is absent before it is added, present before it is
// removed or struck out, and already struck out before it is restored. The lone 7 covers striking
// out a cell's only digit while another strike-out is there.
INSTANTIATE_TEST_SUITE_P(
    Retablir, RetablirUneEdition,
    testing::Values(CasRetablir{"Ajout", "3", "", [](TCase& c) { c.AddChar('7'); }, "Ajout de 7"},
                    CasRetablir{"Suppr", "37", "", [](TCase& c) { c.DelChar('7'); }, "Suppr de 7"},
                    CasRetablir{"Invalidation", "3789", "", [](TCase& c) { c.InvaliderChiffre('7'); },
                                "Invalidation de 7"},
                    CasRetablir{"InvalidationDUneValeur", "7", "2", [](TCase& c) { c.InvaliderChiffre('7'); },
                                "Invalidation de 7"},
                    CasRetablir{"Revalidation", "389", "7", [](TCase& c) { c.RevaliderChiffre('7', "7"); },
                                "Revalidation de 7"}),
    [](const testing::TestParamInfo<CasRetablir>& info) { return std::string(info.param.nom); });

// An aid's run as the aids journal it: the values before, then many cells
// changed at once, candidates, strike-outs and colours included.
void LancerUneAide(PartieAvecDefaire& p, TypeDefaire Typ) {
  std::vector<CaseGardee> avant;
  // Must run before the cells change: the journal entry is built from this list, and a later
  // snapshot would make the undo restore the aid's own results.
  CollecterCasesA1(p.partie.tabCase, avant);
  p.Case(2).SetAfficher("4");
  // One colour for each of the three digits.
  p.Case(5).ModifAfficheEtCouleur("268", std::string{ColorStandard, ColorTuple1, ColorTuple2});
  p.Case(5).SetIgnorer("4");
  p.Case(40).SetAfficher("19");
  p.Case(60).SetAfficher("7");
  p.defaire.FillDefaire(Typ, 0, 0, avant);
}

TEST(RetablirGroupe, RameneLaGrilleQueLAideAvaitLaissee) {
  PartieAvecDefaire p;
  // Three characters and 37 dots put the 9 at cell 40; 39 more dots put the last given at 80. The
  // 3 and the 9 are player values that the aid will overwrite.
  p.Charger("A.3" + std::string(37, '.') + "9" + std::string(39, '.') + "E");
  // The aid does not touch this cell, so it must come through the undo and the redo unchanged and
  // stay out of the list of redrawn cells.
  p.Case(7).SetAfficher("56");
  LancerUneAide(p, DfrNtuples);
  // The cursor sits on a cell the aid changed, so it adds no fifth number to the list.
  p.partie.etat.CaseActive = 60;
  const ReleveGrille apres = Contenu(p);

  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(5).GetAfficher(), "");
  EXPECT_EQ(p.Case(7).GetAfficher(), "56");
  EXPECT_EQ(Retablir(p), Visible("Rétablir Rech des n-tuples"));
  const std::vector<int> touchees = p.defaire.MenuRetablirClick(p.partie);
  AttendreGrille(p, apres);
  // Only the cells the run had changed are drawn again, and the cursor.
  EXPECT_EQ(touchees, (std::vector<int>{2, 5, 40, 60}));
  EXPECT_EQ(p.partie.etat.CaseActive, 60);
  // Fatal, because the next line reads the last stroke and there must be one.
  ASSERT_FALSE(p.images[60]->traits.empty());
  EXPECT_EQ(p.images[60]->traits.back().couleur, CouleurNoir);
  EXPECT_EQ(p.defaire.MenuEditionClick(p.partie).MenuDernModif, Visible("Annuler Rech des n-tuples"));
  EXPECT_EQ(Retablir(p), Cache());

  // The entry given back keeps the values from before the run.
  p.defaire.MenuDernModifClick(p.partie);
  // Back to the loaded 3, not the aid's 4. Had the redo journalled the values it found after
  // restoring the run, this undo would change nothing.
  EXPECT_EQ(p.Case(2).GetAfficher(), "3");
  EXPECT_EQ(p.Case(7).GetAfficher(), "56");
  EXPECT_EQ(p.Case(40).GetAfficher(), "9");
}

TEST(Retablir, LesEditionsReviennentDansLeurOrdre) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('1');
  LancerUneAide(p, DfrTVP);
  p.Case(1).AddChar('2');
  const ReleveGrille fin = Contenu(p);
  // Undo goes from the newest entry to the oldest: the 2, then the aid's group, then the 1. Redo
  // below must go the other way.
  for (int i = 0; i < 3; ++i) p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "");
  const char* libelles[] = {"Rétablir Ajout de 1 à Lig1Col1", "Rétablir Afficher les TVP",
                            "Rétablir Ajout de 2 à Lig1Col2"};
  for (const char* libelle : libelles) {
    EXPECT_EQ(Retablir(p), Visible(libelle));
    p.defaire.MenuRetablirClick(p.partie);
  }
  AttendreGrille(p, fin);
  EXPECT_EQ(Retablir(p), Cache());
  // With nothing left to redo, the handler reports no cell and leaves the grid as it is.
  EXPECT_TRUE(p.defaire.MenuRetablirClick(p.partie).empty());
  AttendreGrille(p, fin);
}

TEST(Retablir, ToutesLesModifsDeLaCaseRevientUneAUne) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('1');
  p.Case(0).AddChar('2');
  p.Case(0).InvaliderChiffre('2');
  const ReleveGrille fin = Contenu(p);
  // A single click undoes the three edits of the cell, yet they remain separate entries, to be
  // redone oldest first.
  p.defaire.MenuAnnulToutCaseClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "");
  EXPECT_EQ(Retablir(p), Visible("Rétablir Ajout de 1 à Lig1Col1"));
  p.defaire.MenuRetablirClick(p.partie);
  EXPECT_EQ(Retablir(p), Visible("Rétablir Ajout de 2 à Lig1Col1"));
  p.defaire.MenuRetablirClick(p.partie);
  // The third redo strikes the 2 out again.
  p.defaire.MenuRetablirClick(p.partie);
  AttendreGrille(p, fin);
  EXPECT_EQ(p.defaire.nbADefaire(), 3);
}

// Whatever changes the grid after an undo drops what could be given back:
// an edit, or a change no entry records (a candidate run that made no value).
struct CasPerime {
  const char* nom;
  std::function<void(PartieAvecDefaire&)> changer;
  // True when the redo must still be on offer after the change.
  bool garde;
};

class RetablirApresUnChangement : public testing::TestWithParam<CasPerime> {};

TEST_P(RetablirApresUnChangement, SeulUnRegardLeGarde) {
  PartieAvecDefaire p;
  p.Case(0).AddChar('1');
  p.Case(1).AddChar('2');
  // Set before the undo, so it belongs to the grid the undo leaves behind. Placed after it, this
  // unrecorded change would itself drop the redo.
  p.Case(2).SetAfficher("45");
  p.defaire.MenuDernModifClick(p.partie);
  GetParam().changer(p);
  // Taken after the change, so that a dropped redo can be shown to leave the grid alone.
  const ReleveGrille change = Contenu(p);
  EXPECT_EQ(Retablir(p).Visible, GetParam().garde);
  // Clicked even when the item is hidden: the handler has to refuse by itself.
  p.defaire.MenuRetablirClick(p.partie);
  if (GetParam().garde) {
    EXPECT_EQ(p.Case(1).GetAfficher(), "2");
  } else {
    AttendreGrille(p, change);
    EXPECT_EQ(Retablir(p), Cache());
  }
}

// The cases with false alter the grid or journal new edits. The last two touch only the
// highlighting and the cursor, which are not part of the grid's contents, so the redo survives.
INSTANTIATE_TEST_SUITE_P(
    Retablir, RetablirApresUnChangement,
    testing::Values(
        CasPerime{"Edition", [](PartieAvecDefaire& p) { p.Case(9).AddChar('5'); }, false},
        CasPerime{"GroupeEnregistre", [](PartieAvecDefaire& p) { LancerUneAide(p, DfrEvident); }, false},
        CasPerime{"CandidatsSansEntree", [](PartieAvecDefaire& p) { p.Case(3).SetAfficher("689"); }, false},
        CasPerime{"BarreSansEntree", [](PartieAvecDefaire& p) { p.Case(2).SetIgnorer("3"); }, false},
        // An undo after such a change does not bring the older entries back either.
        CasPerime{"PuisUneAnnulation",
                  [](PartieAvecDefaire& p) {
                    // This drops the redo of the 2 in cell 1. The undo then takes back the 1 in
                    // cell 0 and the redo returns it; after that nothing may be on offer, least of
                    // all the old 2.
                    p.Case(3).SetAfficher("689");
                    p.defaire.MenuDernModifClick(p.partie);
                    p.defaire.MenuRetablirClick(p.partie);
                  },
                  false},
        // Back to the very grid the undo left, by two new edits: gone all the same.
        CasPerime{"EditionPuisSonInverse",
                  [](PartieAvecDefaire& p) {
                    // Comparing the grid with the one the undo left would show no difference here,
                    // so the new edits themselves must end the redo.
                    p.Case(9).AddChar('3');
                    p.Case(9).DelChar('3');
                  },
                  false},
        // Undoing the edits of a cell that has none undoes nothing and
        // gives back nothing the grid has moved away from.
        CasPerime{"PuisToutSurUneCaseSansEdition",
                  [](PartieAvecDefaire& p) {
                    p.Case(2).SetIgnorer("4");
                    // Cell 50 has no entry, so the click below has nothing to undo. It must not
                    // take the grid as it now stands, with the 4 struck out, for a new starting
                    // point that revives the redo.
                    p.partie.etat.CaseActive = 50;
                    p.defaire.MenuAnnulToutCaseClick(p.partie);
                  },
                  false},
        CasPerime{"Surbrillance", [](PartieAvecDefaire& p) { p.Case(2).mettreEnSurbrillance('4'); }, true},
        CasPerime{"Curseur", [](PartieAvecDefaire& p) { p.partie.etat.CaseActive = 50; }, true}),
    [](const testing::TestParamInfo<CasPerime>& info) { return std::string(info.param.nom); });

TEST(Retablir, LAnneauEntierRevient) {
  PartieAvecDefaire p;
  // Twenty-one edits, one more than the ring holds, so the entry for cell 0 is lost. Digits wrap
  // after 9: cell 8 gets 9 and cell 9 gets 1 again.
  for (int n = 0; n <= 20; ++n) p.Case(n).AddChar(static_cast<std::uint16_t>('1' + n % 9));
  const ReleveGrille fin = Contenu(p);
  // Five clicks more than there are entries; the surplus must neither change the grid nor disturb
  // the redo.
  for (int i = 0; i < 25; ++i) p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(1).GetAfficher(), "");
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(Retablir(p).Visible) << i;
    p.defaire.MenuRetablirClick(p.partie);
  }
  AttendreGrille(p, fin);
  EXPECT_EQ(Retablir(p), Cache());
  // The ring holds the twenty again, in their places.
  EXPECT_EQ(p.defaire.nbADefaire(), 21 % MaxDefaire);
  for (int i = 0; i < 20; ++i) p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(p.Case(1).GetAfficher(), "");
  // The lost entry can no longer be undone, so the first digit stays.
  EXPECT_EQ(p.Case(0).GetAfficher(), "1");
}

TEST(Retablir, RienPourUneDonneeNiApresVider) {
  PartieAvecDefaire p;
  p.Case(70).AddChar('6');
  // The cell becomes a given after its edit was journalled; undoing that entry must leave nothing
  // to redo.
  p.Case(70).SetFixe(true);
  p.defaire.MenuDernModifClick(p.partie);
  EXPECT_EQ(Retablir(p), Cache());

  p.Case(0).AddChar('1');
  p.defaire.MenuDernModifClick(p.partie);
  // Clearing drops the redo entries along with the undo ones, so the click below leaves cell 0
  // empty.
  p.defaire.Vider();
  EXPECT_EQ(Retablir(p), Cache());
  p.defaire.MenuRetablirClick(p.partie);
  EXPECT_EQ(p.Case(0).GetAfficher(), "");
  EXPECT_EQ(p.defaire.nbADefaire(), 0);
}

}  // namespace
}  // namespace quadrillo::test
