// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aids/Couleurs.h"
#include "support/GrilleExemple.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {


// Fills the 81 cells from one character each, row by row, so grille must hold at least 81. A '.'
// gives an empty, open cell; any other character becomes the cell's only digit and marks it as a
// given.
void Charger(Partie& p, const std::string& grille) {
  for (int n = 0; n < 81; ++n) {
    const char c = grille[n];
    p.Case(n).SetAfficher(c == '.' ? "" : std::string(1, c));
    p.Case(n).SetFixe(c != '.');
    p.Case(n).fonctionAfficher();
  }
}

// The filled grid the tests copy before blanking cells: the value expected back in cell n is the
// character at index n.
const std::string kSolution = SolutionExemple;

TEST(AidesFenetre, EvidentsJusquAuBoutPuisMessage) {
  FenetreDeTest f;
  f.Montrer();
  std::string g = kSolution;
  // Cells 40 and 41 are neighbours in the same row and box, and 80 is the last cell, so one
  // trigger has to fill several holes before the grid is complete.
  g[40] = g[41] = g[80] = '.';
  Charger(f.form->Modele(), g);
  // The expected message is queued before the trigger, because it comes up while the command is
  // still running.
  f.dialogues.AttendreMessage("Jeu terminé, c'est gagné !");
  f.form->MenuEvident->trigger();
  EXPECT_EQ(f.form->Modele().Case(40).GetAfficher(), std::string(1, kSolution[40]));
  EXPECT_EQ(f.form->Modele().Case(80).GetAfficher(), std::string(1, kSolution[80]));
  // Looks at the painted cell too: the model could hold the digit without it being drawn.
  EXPECT_TRUE(f.Contient(80, QRect(14, 2, 24, 40), DfltCouleurGrand));
}

TEST(AidesFenetre, VerifFinDePartieEtSequentiels) {
  FenetreDeTest f;
  f.Montrer();
  f.dialogues.AttendreMessage("Aucune case n'est soluble séquentiellement.");
  f.form->MenuInfoSequentiel->trigger();
  // With cell 0 alone open, the eight other digits of its row force its value. The same hole
  // serves the two menu checks and the refusal below.
  std::string g = kSolution;
  g[0] = '.';
  Charger(f.form->Modele(), g);
  f.dialogues.AttendreMessage("Il reste des cases solubles séquentiellement");
  f.form->MenuInfoSequentiel->trigger();
  // Refused, the aid says where the rule is lifted.
  f.dialogues.AttendreMessage(
      "Il reste des cases solubles séquentiellement.\nTrouvez-les d'abord, ou levez cette règle : menu Aide > "
      "Préférences, décochez « Interdire les actions s'il reste des cases solubles séquentiellement ».");
  f.form->MenuTVP->trigger();
  EXPECT_EQ(f.form->Modele().Case(0).GetAfficher(), "");  // refused: grid untouched
  f.dialogues.AttendreMessage({});
  f.form->MenuVerifTermine->trigger();
}

TEST(AidesFenetre, CouleursDesTuplesALEcran) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  // Digits struck out of cells 0 to 3. What remains is 4 7 8 in cell 0, 2 4 7 in cell 1, and 2 8
  // in cells 2 and 3. Cell 0 thus keeps an 8 that is foreign to its own pair.
  const char* barres[] = {"123569", "135689", "1345679", "1345679"};
  for (int n = 0; n < 4; ++n) p.Case(n).SetIgnorer(barres[n]);
  TuplesTrouves t;
  // The tuples are written by hand, so the test covers the colouring and not the search. Two
  // entries are filled: 4 and 7 for cells 0 and 1, 2 and 8 for cells 2 and 3; -1 pads the unused
  // places.
  t.nbAffCoul = 2;
  t.tabAffCoulChiff[0] = {4, 7};
  t.tabAffCoulCases[0] = {0, 1, -1, -1, -1, -1, -1, -1, -1};
  t.tabAffCoulChiff[1] = {2, 8};
  t.tabAffCoulCases[1] = {2, 3, -1, -1, -1, -1, -1, -1, -1};
  ListeCases ligne;
  LesCasesDeLaLigne(0, ligne);
  AfficherCouleurs(p, t, ligne);
  const Reglages& r = p.reglages;
  // The position tables are indexed by the digit itself, unlike MenuChiffre, whose index is the
  // digit less one.
  auto place = [&](int d) { return QRect(r.PosXChiffre[d], r.PosYChiffre[d], 10, 14); };
  EXPECT_TRUE(f.Contient(0, place(4), r.CouleurTuple1));   // 4 of the first tuple
  EXPECT_TRUE(f.Contient(0, place(8), r.CouleurHorsJeu));  // 8 belongs to the other tuple
  EXPECT_TRUE(f.Contient(2, place(2), r.CouleurTuple2));
  EXPECT_TRUE(f.Contient(2, place(8), r.CouleurTuple2));
  // The counter-check: the second tuple must not take the first one's colour.
  EXPECT_FALSE(f.Contient(2, place(2), r.CouleurTuple1));
}

TEST(AidesFenetre, MenuUnChiffreEnEvidence) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.reglages.VerifSequentiels = false;
  p.Case(5).SetAfficher("159");
  f.form->MenuChiffre[4]->trigger();
  // One character for each digit the cell shows, '1' where it is highlighted: in "159" only the 5
  // is, hence "010".
  EXPECT_EQ(p.Case(5).GetCouleurs(), "010");
  EXPECT_TRUE(f.Contient(5, QRect(p.reglages.PosXChiffre[5], p.reglages.PosYChiffre[5], 10, 14), p.reglages.CouleurSurbrillance));
}

}  // namespace
}  // namespace quadrillo::test

#include <QCheckBox>
#include <functional>

#include "dialogs/TForm2.h"

namespace quadrillo::test {
namespace {

// The player ticks 3 and 5 ("Seuls dans leur case" is ticked already), then OK.
TEST(AidesFenetre, PlusieursChiffresParLeDialogue) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.Case(1).SetAfficher("35");
  p.Case(2).SetAfficher("356");
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    auto& dialogue = static_cast<TForm2&>(d);
    EXPECT_EQ(dialogue.Tag, HighLightPlusieurs);
    dialogue.FormActivate();
    // The boxes are numbered from 0, so BtCase_2 is the digit 3 and BtCase_4 the digit 5.
    for (const char* nom : {"BtCase_2", "BtCase_4"}) {
      auto* c = d.findChild<QCheckBox*>(nom);
      // A failed ASSERT leaves only this lambda, not the test: BtOkClick is then skipped and the
      // checks after the trigger still run.
      ASSERT_NE(c, nullptr) << nom;
      c->click();
    }
    dialogue.BtOkClick();
  });
  f.form->MenuHighlightPlus->trigger();
  EXPECT_EQ(p.Case(1).GetCouleurs(), "11");
  // The 6 was not chosen, so "356" is not made up of chosen digits alone and even its 3 and 5 stay
  // plain.
  EXPECT_EQ(p.Case(2).GetCouleurs(), "000");

  f.dialogues.AttendreDialogue(QDialog::Rejected);  // cancelled: nothing changes
  f.form->MenuHighlightPlus->trigger();
  EXPECT_EQ(p.Case(1).GetCouleurs(), "11");
}

// Ctrl+P, Space, Return: the digit 1, where the focus starts, is highlighted
// ("Seuls dans leur case" unticked, so that a cell "12" shows it).
TEST(AidesFenetre, LeDialogueSOuvreSurLeChiffre1) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.reglages.VerifSequentiels = false;
  // Qt ignores the shortcut of a disabled action, so the menus are enabled before Ctrl+P is sent.
  f.form->ActiverMenusProbleme(true);
  p.Case(1).SetAfficher("12");
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The widget that holds the focus inside the dialog, found without moving it, so the test sees
    // where a player's first key would go.
    QWidget* focus = d.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), "BtCase_0");
    QTest::keyClick(focus, Qt::Key_Space);
    d.findChild<QCheckBox*>("BoutonSeul")->click();
    // Return is sent to the digit's box, not to the OK button, and must still close the dialog.
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  // A window's shortcuts answer only while it is active, hence the wait before the key.
  f.form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
  QTest::keyClick(f.form.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(p.Case(1).GetCouleurs(), "10");
}

// Highlighting redraws every open cell: the active one must show its bar again,
// whichever command did it.
TEST(AidesFenetre, LeCurseurRevientApresChaqueMiseEnEvidence) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.reglages.VerifSequentiels = false;
  const int xBarre = p.reglages.PosXPetitCurs[1];
  auto choisir5 = [](QDialog& d) {
    auto& dialogue = static_cast<TForm2&>(d);
    dialogue.FormActivate();
    d.findChild<QCheckBox*>("BtCase_4")->click();
    dialogue.BtOkClick();
  };
  struct Commande {
    const char* nom;
    std::function<void()> faire;
    const char* codes;  // of the active cell's 1, 5, 9 afterwards
  };
  // The commands run in this order on the same cell, without a reset. The expected codes alternate
  // between "010" and "000", so from the second on, a command that did nothing would fail.
  const Commande commandes[] = {
      {"menu 5", [&] { f.form->MenuChiffre[4]->trigger(); }, "010"},
      {"plusieurs", [&] {
         f.dialogues.AttendreDialogue(QDialog::Accepted, choisir5);
         f.form->MenuHighlightPlus->trigger();
       }, "000"},  // "Seuls dans leur case": 1 and 9 are not chosen
      {"touche puis 5", [&] {
         f.form->FormKeyDown(p.reglages.ToucheSurbrillance, false);
         f.form->FormKeyDown('5', false);
       }, "010"},
      {"touche puis 0", [&] {
         f.form->FormKeyDown(p.reglages.ToucheSurbrillance, false);
         f.form->FormKeyDown('0', false);
       }, "000"},
  };
  p.Case(30).SetAfficher("159");
  p.Case(30).fonctionAfficher();
  f.Cliquer(30, 10, 10);  // the bar at column index 1, top row
  for (const Commande& c : commandes) {
    // The bar must be there beforehand, or finding it after the command would prove nothing;
    // ASSERT stops at the first command that starts without it.
    ASSERT_EQ(f.Pixel(30, xBarre, 10), QColor(Qt::black)) << c.nom;
    c.faire();
    EXPECT_EQ(p.Case(30).GetCouleurs(), c.codes) << c.nom;
    EXPECT_EQ(f.Pixel(30, xBarre, 10), QColor(Qt::black)) << c.nom;
  }
}

}  // namespace
}  // namespace quadrillo::test
