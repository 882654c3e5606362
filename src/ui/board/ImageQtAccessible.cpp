// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds of a cell image: its place as its name, its
// content as its value and description, and the focus on the cell that shows
// the cursor. That focus is the screen reader's only: the keyboard focus stays
// where it was, so keys reach the main window exactly as before.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWindow>

#include "board/DescriptionCase.h"
#include "board/ImageQt.h"

namespace quadrillo {

namespace {

class AccessibiliteCase : public QAccessibleWidget {
 public:
  explicit AccessibiliteCase(ImageQt* image) : QAccessibleWidget(image, QAccessible::Cell) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const auto* image = static_cast<const ImageQt*>(widget());
    s.focusable = true;
    s.focused = image->Active() && image->isActiveWindow();
    return s;
  }
};

QAccessibleInterface* FabriqueAccessibilite(const QString& classe, QObject* objet) {
  if (objet && objet->isWidgetType() && classe == QLatin1String(ImageQt::staticMetaObject.className()))
    return new AccessibiliteCase(static_cast<ImageQt*>(objet));
  return nullptr;
}

}  // namespace

void ImageQt::PreparerAccessibilite(int numero) {
  // Before the first image is asked for its interface, which Qt then keeps.
  static const bool fabrique = (QAccessible::installFactory(FabriqueAccessibilite), true);
  (void)fabrique;
  setAccessibleName(QString::fromStdString(NomAccessibleCase(numero)));
  // Back in the window (after a dialog, from another program), the screen
  // reader is told again where the player is.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fenetre) {
    if (active_ && fenetre && fenetre == window()->windowHandle()) AnnoncerFocus();
  });
}

void ImageQt::Decrire(const std::string& contenu) {
  const QString texte = QString::fromStdString(contenu);
  if (texte == accessibleDescription()) return;
  // NOTE: AT-SPI (Orca) carries no text value, only the description, and
  // setting it sends the change; other platforms read the value.
  setAccessibleDescription(texte);
#ifndef Q_OS_LINUX
  QAccessibleValueChangeEvent changement(this, texte);
  QAccessible::updateAccessibility(&changement);
#endif
}

void ImageQt::Activer() {
  // Called at each showing of the cursor: announce a move, not every edit.
  if (active_) return;
  if (parentWidget())
    for (ImageQt* autre : parentWidget()->findChildren<ImageQt*>(Qt::FindDirectChildrenOnly)) autre->active_ = false;
  active_ = true;
  AnnoncerFocus();
}

void ImageQt::AnnoncerFocus() {
  if (!isActiveWindow()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace quadrillo
