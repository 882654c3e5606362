// SPDX-License-Identifier: GPL-3.0-or-later
// The About mode's surface: the timer lets the dialog reach the screen, then
// the text panel is painted on every repaint from then on, so it survives the
// dialog being covered and shown again.

#include <QPainter>
#include <QTimer>

#include "board/ImageQt.h"
#include "dialogs/InfoVersion.h"
#include "dialogs/TForm2.h"

namespace quadrillo {

namespace {

constexpr const char* DateVersion = "30 mai 2026";
constexpr const char* LigneAuteur = "Auteurs : l'équipe Quadrillo";
constexpr const char* LigneContact = "(questions et remarques : voir le Mode d'emploi)";

// "Verdana" where the system has it, else a sans-serif face of the same
// pixel size, so the lines keep their places.
QFont Verdana(int points, bool gras) {
  QFont f(QStringLiteral("Verdana"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(ImageQt::PixelsDePoints(points));
  f.setBold(gras);
  return f;
}

// Draws a text by its top-left corner.
void Ecrire(QPainter& p, const QFont& police, const QColor& couleur, int x, int y, const QString& texte) {
  p.setFont(police);
  p.setPen(couleur);
  p.drawText(QPoint(x, y + p.fontMetrics().ascent()), texte);
}

}  // namespace

void TForm2::Timer1Timer() {
  Timer1->stop();
  AProposADessiner = true;
  // What the panel shows, for a screen reader: it is painted, not labelled.
  setAccessibleDescription(QStringList{QStringLiteral("Quadrillo"), QStringLiteral("Logiciel de manipulation des sudokus"),
                                       QString::fromUtf8(LigneAuteur), QString::fromUtf8(LigneContact), LigneVersion(),
                                       LignePlateforme() + QLatin1Char(' ') + LigneOutils()}
                               .join(QLatin1Char('\n')));
  update();
}

void TForm2::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!AProposADessiner) return;
  QPainter p(this);
  DessinerAPropos(p);
}

QString TForm2::LigneVersion() {
  return QStringLiteral("Version : ") + GetInfoVersion() + QStringLiteral(" du ") + QString::fromUtf8(DateVersion);
}

void TForm2::DessinerAPropos(QPainter& p) {
  const QColor noir(0, 0, 0), rouge(255, 0, 0), marine(0, 0, 128);
  p.setPen(noir);
  p.setBrush(Qt::NoBrush);
  // The outline covers (85, 10) up to, not including, (525, 280).
  p.drawRect(85, 10, 525 - 85 - 1, 280 - 10 - 1);

  Ecrire(p, Verdana(24, true), rouge, 189, 16, QStringLiteral("Quadrillo"));
  Ecrire(p, Verdana(11, true), marine, 160, 50, QStringLiteral("Logiciel de manipulation des sudokus"));
  Ecrire(p, Verdana(11, true), noir, 105, 80, QString::fromUtf8(LigneAuteur));
  Ecrire(p, Verdana(9, false), noir, 128, 100, QString::fromUtf8(LigneContact));

  const QFont grasV = Verdana(9, true);
  Ecrire(p, grasV, noir, 105, 163, LigneVersion());
  const int H1 = QFontMetrics(grasV).height();

  const QFont normale = Verdana(9, false);
  const QString plateforme = LignePlateforme();
  Ecrire(p, normale, noir, 128, 163 + H1, plateforme);
  const QFontMetrics m(normale);
  const int W2 = m.horizontalAdvance(plateforme), H2 = m.height();
  Ecrire(p, normale, noir, 138 + W2, 163 + H2, LigneOutils());
}

}  // namespace quadrillo
