// The About mode's surface: the timer lets the dialog reach the screen, then
// the text panel is painted on every repaint from then on.

#include <QPainter>
#include <QTimer>

#include "dialogs/TForm2.h"

namespace quadrillo {

void TForm2::Timer1Timer() {
  Timer1->stop();
  AProposADessiner = true;
  update();
}

void TForm2::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!AProposADessiner) return;
  QPainter p(this);
  DessinerAPropos(p);
}

// The product, version and author texts are not drawn yet.
void TForm2::DessinerAPropos(QPainter&) {}

}  // namespace quadrillo
