// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMenu>

#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

void Taper(TForm1& w, Qt::Key cle, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&w, cle, mods); }

TEST(ClavierFenetre, CliquerPuisTaperDeuxChiffres) {
  FenetreDeTest f;
  f.Montrer();
  f.Cliquer(20, 10, 10);
  Taper(*f.form, Qt::Key_5);
  Taper(*f.form, Qt::Key_2);
  Partie& p = f.form->Modele();
  EXPECT_EQ(p.Case(20).GetAfficher(), "25");
  EXPECT_TRUE(p.etat.ProblemeModifie);
  EXPECT_EQ(f.Pixel(20, 35, 8), QColor(Qt::black));  // bar right of the slot of 2
  EXPECT_EQ(f.Pixel(20, 26, 30), QColor(Qt::white));
  // The keypad types too.
  Taper(*f.form, Qt::Key_7, Qt::KeypadModifier);
  Taper(*f.form, Qt::Key_4);
  EXPECT_EQ(p.Case(20).GetAfficher(), "2457");
}

TEST(ClavierFenetre, EffacerFlechesEtTabulation) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.Case(1).SetAfficher("3");
  p.Case(1).SetFixe(true);
  p.Case(2).SetAfficher("3");
  p.Case(2).SetFixe(true);
  Taper(*f.form, Qt::Key_Tab);
  EXPECT_EQ(p.etat.CaseActive, 3);  // the givens are skipped
  Taper(*f.form, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(p.etat.CaseActive, 0);
  Taper(*f.form, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(p.etat.CaseActive, 0);  // no wrap

  Taper(*f.form, Qt::Key_1);
  Taper(*f.form, Qt::Key_9);
  Taper(*f.form, Qt::Key_Backspace);  // cursor right of 9: takes the 9
  EXPECT_EQ(p.Case(0).GetAfficher(), "1");
  Taper(*f.form, Qt::Key_Left);
  Taper(*f.form, Qt::Key_Delete);
  EXPECT_EQ(p.Case(0).GetAfficher(), "");
  EXPECT_FALSE(f.form->focusWidget());  // Tab moved the cursor, not the focus
}

TEST(ClavierFenetre, PrefixesBarrerEtRestaurer) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  for (auto k : {Qt::Key_3, Qt::Key_5, Qt::Key_7}) Taper(*f.form, k);
  Taper(*f.form, Qt::Key_X);
  Taper(*f.form, Qt::Key_5);
  EXPECT_EQ(p.Case(0).GetAfficher(), "37");
  EXPECT_EQ(p.Case(0).GetIgnorer(), "5");
  Taper(*f.form, Qt::Key_Minus, Qt::KeypadModifier);
  Taper(*f.form, Qt::Key_F7);  // bound to nothing: the prefix stays pending
  Taper(*f.form, Qt::Key_7);
  EXPECT_EQ(p.Case(0).GetAfficher(), "3");
  Taper(*f.form, Qt::Key_Plus);  // the "=/+" key of the main keyboard
  Taper(*f.form, Qt::Key_0);
  Taper(*f.form, Qt::Key_5);
  EXPECT_EQ(p.Case(0).GetAfficher(), "35");
  EXPECT_EQ(p.Case(0).GetIgnorer(), "7");
}

// A digit struck out of candidates stays in its slot, light grey and crossed;
// restored, it is drawn in the small digits' colour again.
TEST(ClavierFenetre, ChiffreBarreVisibleDansSaPlace) {
  FenetreDeTest f;
  f.Montrer();
  const Reglages& r = f.form->Modele().reglages;
  for (auto k : {Qt::Key_3, Qt::Key_5, Qt::Key_7}) Taper(*f.form, k);
  const QRect place5(r.PosXChiffre[5] - 1, r.PosYChiffre[5], r.SizeXPetitChiffre + 2, r.SizeYPetitChiffre);
  EXPECT_TRUE(f.Contient(0, place5, r.CouleurPetit));
  Taper(*f.form, Qt::Key_X);
  Taper(*f.form, Qt::Key_5);
  EXPECT_TRUE(f.Contient(0, place5, r.CouleurBarre));
  EXPECT_FALSE(f.Contient(0, place5, r.CouleurPetit));
  Taper(*f.form, Qt::Key_Plus);
  Taper(*f.form, Qt::Key_5);
  EXPECT_TRUE(f.Contient(0, place5, r.CouleurPetit));
  EXPECT_FALSE(f.Contient(0, place5, r.CouleurBarre));
}

// First use, the wizard left at once by Escape: the keys of a standard
// keyboard play, the digit row and the keypad alike.
TEST(ClavierFenetre, PremierUsageAssistantQuitteLeClavierJoue) {
  FenetreDeTest f(true);
  f.dialogues.AttendreDialogue(QDialog::Rejected);
  f.Montrer();
  Partie& p = f.form->Modele();
  for (Qt::Key k : {Qt::Key_4, Qt::Key_6}) Taper(*f.form, k);
  Taper(*f.form, Qt::Key_9, Qt::KeypadModifier);
  EXPECT_EQ(p.Case(0).GetAfficher(), "469");
  Taper(*f.form, Qt::Key_Backspace);
  Taper(*f.form, Qt::Key_Tab);
  Taper(*f.form, Qt::Key_2, Qt::KeypadModifier);
  EXPECT_EQ(p.Case(0).GetAfficher(), "46");
  EXPECT_EQ(p.Case(1).GetAfficher(), "2");
  EXPECT_EQ(f.dialogues.montres.size(), 1);  // the first-use message alone
}

// A store whose wizard was left before the 4 and the 6 holds codes no key
// sends: a start opens on the grid alone and those digits type.
TEST(ClavierFenetre, MagasinAuxTouchesMortesRendLesChiffres) {
  FenetreDeTest f;
  f.form.reset();
  f.magasin->EcrireEntier(CleTouches, "Touche4", 308);
  f.magasin->EcrireEntier(CleTouches, "Touche6", 310);
  ASSERT_TRUE(f.magasin->Valider());
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  f.Montrer();
  EXPECT_TRUE(f.dialogues.montres.isEmpty());
  Taper(*f.form, Qt::Key_4);
  Taper(*f.form, Qt::Key_6);
  EXPECT_EQ(f.form->Modele().Case(0).GetAfficher(), "46");
}

TEST(EditionFenetre, LegendesEtAnnulation) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  Partie& p = w.Modele();
  w.MenuEditionClick();
  EXPECT_FALSE(w.MenuDernModif->isVisible());
  EXPECT_FALSE(w.MenuAnnulToutCase->isVisible());

  f.Cliquer(20, 10, 10);
  Taper(w, Qt::Key_5);
  f.Cliquer(0, 10, 10);
  emit w.MenuEdition->aboutToShow();
  EXPECT_TRUE(w.MenuDernModif->isVisible());
  EXPECT_EQ(w.MenuDernModif->text(), "&Annuler Ajout de 5 à Lig3Col3");
  EXPECT_EQ(w.MenuAnnulToutCase->text(), "Annuler &toutes les modifs sur la case");
  w.MenuDernModif->trigger();
  EXPECT_EQ(p.Case(20).GetAfficher(), "");
  EXPECT_EQ(p.etat.CaseActive, 20);  // the cursor jumps to the undone cell
  w.MenuEditionClick();
  EXPECT_FALSE(w.MenuDernModif->isVisible());
}

TEST(EditionFenetre, VingtEtUneModificationsVingtAnnulables) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  Partie& p = w.Modele();
  for (int i = 0; i < 21; ++i) Taper(w, i % 2 ? Qt::Key_Backspace : Qt::Key_8);
  EXPECT_EQ(p.Case(0).GetAfficher(), "8");
  for (int i = 0; i < 20; ++i) w.MenuDernModifClick();
  EXPECT_EQ(p.Case(0).GetAfficher(), "8");  // the first edit was dropped
  w.MenuEditionClick();
  EXPECT_FALSE(w.MenuDernModif->isVisible());
}

}  // namespace
}  // namespace quadrillo::test
