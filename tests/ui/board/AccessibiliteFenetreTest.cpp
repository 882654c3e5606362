// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>

#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

QAccessibleInterface* Accessible(FenetreDeTest& f, int n) { return QAccessible::queryAccessibleInterface(f.Image(n)); }
QString Valeur(FenetreDeTest& f, int n) { return Accessible(f, n)->text(QAccessible::Value); }
// The cells a screen reader sees as focused.
std::vector<int> Focalisees(FenetreDeTest& f) {
  std::vector<int> n;
  for (int i = 0; i < 81; ++i)
    if (Accessible(f, i)->state().focused) n.push_back(i);
  return n;
}

TEST(AccessibiliteFenetre, ChaqueCaseDitSaPlaceEtSonContenu) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  QAccessibleInterface* a = Accessible(f, 20);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(QAccessible::Name), "Lig3Col3");
  EXPECT_EQ(Accessible(f, 80)->text(QAccessible::Name), "Lig9Col9");
  EXPECT_EQ(a->text(QAccessible::Value), "vide");

  f.Cliquer(20, 10, 10);
  QTest::keyClick(&w, Qt::Key_5);
  EXPECT_EQ(a->text(QAccessible::Value), "5");
  QTest::keyClick(&w, Qt::Key_9);
  QTest::keyClick(&w, Qt::Key_2);
  EXPECT_EQ(a->text(QAccessible::Value), "candidats 2 5 9");
  // Striking out a digit the cell does not show redraws nothing, yet is heard.
  QTest::keyClick(&w, Qt::Key_X);
  QTest::keyClick(&w, Qt::Key_7);
  EXPECT_EQ(a->text(QAccessible::Value), "candidats 2 5 9, barrés 7");
  QTest::keyClick(&w, Qt::Key_X);
  QTest::keyClick(&w, Qt::Key_5);
  EXPECT_EQ(a->text(QAccessible::Value), "candidats 2 9, barrés 5 7");
  // AT-SPI carries the description, not the value: both say the same.
  EXPECT_EQ(a->text(QAccessible::Description), a->text(QAccessible::Value));
  w.MenuDernModifClick();  // undo brings the 5 back
  EXPECT_EQ(a->text(QAccessible::Value), "candidats 2 5 9, barrés 7");
}

TEST(AccessibiliteFenetre, ProblemeOuvertDitSesDonnees) {
  FenetreFichiers f;
  f.OuvrirProbleme("Essai.sdq");
  EXPECT_EQ(Valeur(f, 0), "donnée 5");
  EXPECT_EQ(Valeur(f, 80), "donnée 7");
  EXPECT_EQ(Valeur(f, 40), "vide");
  EXPECT_EQ(Focalisees(f), std::vector<int>{1});  // the first cell that is not a given
}

TEST(AccessibiliteFenetre, LeFocusSuitLaCaseActiveSansToucherAuClavier) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(Focalisees(f), std::vector<int>{0});
  QTest::keyClick(&w, Qt::Key_Tab);
  EXPECT_EQ(Focalisees(f), std::vector<int>{1});
  f.Cliquer(40, 10, 10);
  EXPECT_EQ(Focalisees(f), std::vector<int>{40});
  QTest::keyClick(&w, Qt::Key_4, Qt::KeypadModifier);  // an edit keeps the focus where it is
  EXPECT_EQ(Focalisees(f), std::vector<int>{40});
  EXPECT_EQ(w.Modele().Case(40).GetAfficher(), "4");
  EXPECT_TRUE(Accessible(f, 40)->state().focusable);
  // Only the screen reader's focus moves: the keyboard focus stays with the window.
  EXPECT_FALSE(w.focusWidget());
}

}  // namespace
}  // namespace quadrillo::test
