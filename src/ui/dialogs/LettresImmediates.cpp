// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LettresImmediates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcutEvent>

namespace quadrillo {
namespace {

// What animateClick does, the delay left out: a checkable button takes the
// focus as a click would give it, then the click itself.
void Cliquer(QAbstractButton& bouton) {
  if (!bouton.isEnabled()) return;
  if (bouton.isCheckable() && (bouton.focusPolicy() & Qt::ClickFocus)) bouton.setFocus(Qt::ShortcutFocusReason);
  bouton.click();
}

// A message box answers a letter typed alone with the button it underlines,
// as Qt's own keyPressEvent does: the first button whose shortcut is that key.
bool LettreSeule(QMessageBox& box, const QKeyEvent& touche) {
  if (touche.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
  const int cle = touche.key();
  if (cle == 0 || cle == Qt::Key_unknown) return false;
  for (QAbstractButton* b : box.buttons()) {
    const QKeySequence raccourci = b->shortcut();
    if (raccourci.isEmpty() || raccourci[0].key() != cle || !b->isVisible()) continue;
    Cliquer(*b);
    return true;
  }
  return false;
}

class Filtre : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* cible, QEvent* evenement) override {
    if (evenement->type() == QEvent::Shortcut) {
      auto* bouton = qobject_cast<QAbstractButton*>(cible);
      const auto* se = static_cast<QShortcutEvent*>(evenement);
      // An ambiguous letter only moves the focus: Qt's own handling does that.
      if (!bouton || se->isAmbiguous() || se->key() != bouton->shortcut()) return false;
      Cliquer(*bouton);
      return true;
    }
    if (evenement->type() == QEvent::KeyPress) {
      // The key reaches the box itself once its focused button has let it go.
      auto* box = qobject_cast<QMessageBox*>(cible);
      if (box) return LettreSeule(*box, *static_cast<QKeyEvent*>(evenement));
    }
    return false;
  }
};

}  // namespace

QObject* RepondreAuxLettresAussitot(QApplication& application) {
  auto* filtre = new Filtre(&application);
  application.installEventFilter(filtre);
  return filtre;
}

}  // namespace quadrillo
