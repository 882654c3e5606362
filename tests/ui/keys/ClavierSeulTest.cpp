// SPDX-License-Identifier: GPL-3.0-or-later
// A player without a mouse: the menu bar answers F10 and Alt with a letter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QSet>

#include "support/GrilleExemple.h"
#include "aids/MessagesAides.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

TEST(ClavierSeul, LesMenusSOuvrentAuClavier) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  const std::pair<QMenu*, QKeySequence> lettres[] = {
      {w.MenuFichier, QKeySequence(Qt::ALT | Qt::Key_F)}, {w.MenuEdition, QKeySequence(Qt::ALT | Qt::Key_E)},
      {w.MenuJeu, QKeySequence(Qt::ALT | Qt::Key_J)},     {w.MenuReprise, QKeySequence(Qt::ALT | Qt::Key_P)},
      {w.MenuAide, QKeySequence(Qt::ALT | Qt::Key_A)},
  };
  for (const auto& [menu, touches] : lettres)
    EXPECT_EQ(QKeySequence::mnemonic(menu->menuAction()->text()).toString(), touches.toString()) << menu->objectName().toStdString();

  QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(w.MenuAide->isVisible());
  QTest::keyClick(w.MenuAide, Qt::Key_Escape);
  QTest::keyClick(w.MenuAide, Qt::Key_Escape);
  EXPECT_FALSE(w.MenuAide->isVisible());

  QTest::keyClick(&w, Qt::Key_F10);
  EXPECT_TRUE(w.MenuFichier->isVisible());
  QTest::keyClick(w.MenuFichier, Qt::Key_Escape);
  // No key of the grid was typed on the way.
  EXPECT_EQ(w.Modele().Case(0).GetAfficher(), "");
}

// Alt with a letter, then Escape, leave the menu bar holding the keyboard. Its
// own keys move along it and leave the grid alone; any other key goes to the
// grid, once, even when it brings up a message that takes the focus away as
// a real message box does.
TEST(ClavierSeul, LaBarreDeMenusRendLesAutresTouches) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  Partie& p = w.Modele();
  // Delivered as the platform does: to the widget that has the focus.
  auto taper = [&w](Qt::Key touche) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &w, touche);
  };
  auto tenirLaBarre = [&] {
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(w.MenuFichier->isVisible());
    QTest::keyClick(w.MenuFichier, Qt::Key_Escape);
    ASSERT_FALSE(w.MenuFichier->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w.menuBar());
  };
  // A solved grid but for two cells of the first row: the first is solvable
  // sequentially.
  const std::string solution = SolutionExemple;
  for (int n = 0; n < 81; ++n) {
    p.Case(n).SetAfficher(n == 1 || n == 2 ? "" : solution.substr(static_cast<size_t>(n), 1));
    p.Case(n).SetFixe(n != 1 && n != 2);
    p.Case(n).fonctionAfficher();
  }
  p.etat.CaseActive = 1;

  tenirLaBarre();
  taper(Qt::Key_Right);
  EXPECT_EQ(p.etat.CaseActive, 1);
  EXPECT_NE(w.menuBar()->activeAction(), w.MenuFichier->menuAction());

  // Highlighting is refused while a cell is solvable sequentially.
  tenirLaBarre();
  f.dialogues.aChaqueInvite = [&w] { w.setFocus(); };
  f.dialogues.AttendreMessage(QString::fromUtf8(messSequentielsInterdit));
  taper(Qt::Key_Exclam);
  taper(Qt::Key_5);
  EXPECT_EQ(p.Case(1).GetAfficher(), "");
  EXPECT_EQ(f.dialogues.montres, QStringList{QString::fromUtf8(messSequentielsInterdit)});
  f.dialogues.aChaqueInvite = nullptr;

  tenirLaBarre();
  taper(Qt::Key_7);
  EXPECT_EQ(p.Case(1).GetAfficher(), "7");
  EXPECT_NE(QApplication::focusWidget(), w.menuBar());
  EXPECT_EQ(w.menuBar()->activeAction(), nullptr);
}

// Every fixed item has an underlined letter of its own within its menu.
TEST(ClavierSeul, UneLettreParArticle) {
  FenetreDeTest f;
  QList<QList<QAction*>> menus{f.form->menuBar()->actions()};
  for (QMenu* menu : f.form->menuBar()->findChildren<QMenu*>()) menus << menu->actions();
  ASSERT_EQ(menus.size(), 10);
  for (const QList<QAction*>& articles : menus) {
    QSet<QString> vues;
    for (QAction* a : articles) {
      const bool variable = a->objectName().startsWith("MenuMRU");
      if (a->isSeparator() || variable) continue;
      const QString lettre = QKeySequence::mnemonic(a->text()).toString();
      EXPECT_FALSE(lettre.isEmpty()) << a->objectName().toStdString();
      EXPECT_FALSE(vues.contains(lettre)) << a->objectName().toStdString();
      vues.insert(lettre);
    }
  }
}

TEST(ClavierSeul, UnRecentAvecEsperluette) {
  FenetreDeTest f;
  f.form.reset();
  {
    std::ofstream out(f.store(), std::ios::app);
    out << "\n[Software\\Quadrillo]\nMRU0=\"/p/Tom & Jerry.sdq\"\n";
  }
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  EXPECT_EQ(QKeySequence::mnemonic(f.form->MenuMRU[0]->text()), QKeySequence());
  EXPECT_EQ(f.form->MenuMRU[0]->iconText(), "Tom & Jerry");
}

}  // namespace
}  // namespace quadrillo::test
