// SPDX-License-Identifier: GPL-3.0-or-later
// A button's underlined letter answers before the event loop runs again: the
// click has landed when the key press returns.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/DialoguesQt.h"

namespace quadrillo::test {
namespace {

// On the program's own question: Alt+letter and the letter alone.
TEST(LettresImmediates, UneQuestionRepondDesLaTouche) {
  struct Cas {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    int attendu;
  };
  const Cas cas[] = {
      {Qt::Key_N, Qt::AltModifier, 1},
      {Qt::Key_A, Qt::AltModifier, 2},
      {Qt::Key_N, Qt::NoModifier, 1},
      {Qt::Key_O, Qt::NoModifier, 0},
  };
  for (const Cas& c : cas) {
    DialoguesQt dialogues;
    bool aussitot = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // A letter with Alt is a shortcut of the active window only.
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      QTest::keyClick(box, c.touche, c.modificateurs);
      aussitot = box->clickedButton() != nullptr;
      // Closes the box whatever happened, so that a failure cannot hang.
      if (!aussitot) box->reject();
    });
    EXPECT_EQ(dialogues.QuestionParDefaut("Titre", "Texte", {"Oui", "Non", "Annuler"}, 0), c.attendu)
        << c.touche << " " << c.modificateurs;
    EXPECT_TRUE(aussitot) << c.touche << " " << c.modificateurs;
  }
}

// On a dialog of our own: a check box and a push button by Alt+letter; a
// letter alone in a dialog that is not a message box presses nothing.
TEST(LettresImmediates, UnDialogueRepondDesLaTouche) {
  QDialog d;
  auto* gras = new QCheckBox(QStringLiteral("&Gras"), &d);
  auto* ok = new QPushButton(QStringLiteral("&Valider"), &d);
  auto* disposition = new QVBoxLayout(&d);
  disposition->addWidget(gras);
  disposition->addWidget(ok);
  QSignalSpy clics(ok, &QPushButton::clicked);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));

  QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(gras->isChecked());
  QTest::keyClick(&d, Qt::Key_V);
  EXPECT_EQ(clics.count(), 0);
  QTest::keyClick(&d, Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(clics.count(), 1);
  // A disabled button keeps its letter to itself.
  ok->setEnabled(false);
  QTest::keyClick(&d, Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(clics.count(), 1);
}

}  // namespace
}  // namespace quadrillo::test
