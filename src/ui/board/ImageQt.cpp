// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ImageQt.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <deque>

namespace quadrillo {

ImageQt::ImageQt(QWidget* panneau, int numero, int x, int y, int cote) : QWidget(panneau) {
  setObjectName(QStringLiteral("MyImage_%1").arg(numero));
  setGeometry(x, y, cote, cote);
  Dimensionner(cote);
  setAttribute(Qt::WA_OpaquePaintEvent);
  PreparerAccessibilite(numero);
  show();
}

void ImageQt::Dimensionner(int cote) {
  cote_ = cote;
  image_ = QImage();
  fond_ = Qt::white;
}

QImage& ImageQt::Dessin() const {
  if (image_.isNull()) {
    const qreal ratio = parentWidget() ? parentWidget()->devicePixelRatioF() : 1.0;
    image_ = QImage(QSize(cote_, cote_) * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(fond_);
  }
  return image_;
}

const QImage& ImageQt::Image() const { return Dessin(); }

void ImageQt::Placer(int x, int y, int cote) {
  const bool nouveauCote = cote != width() || cote != height();
  setGeometry(x, y, cote, cote);
  if (nouveauCote) Dimensionner(cote);
}

QColor ImageQt::VersQColor(TCouleur c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int ImageQt::PixelsDePoints(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void ImageQt::Remplir(TCouleur couleur) {
  fond_ = VersQColor(couleur);
  if (!image_.isNull()) image_.fill(fond_);
  update();
}

const ImageQt::PoliceQt& ImageQt::PoliceDe(const Police& police) {
  // Widgets live on the interface thread only. Never destroyed: fonts must
  // not outlive the application object's font machinery at exit.
  static auto* const polices = new std::deque<PoliceQt>;
  std::deque<PoliceQt>& polices_ = *polices;
  for (const PoliceQt& p : polices_)
    if (p.police == police) return p;
  // Fonts come and go with the preferences: keep only the last few (a deque
  // keeps the others where they are).
  if (polices_.size() >= 8) polices_.pop_front();
  QFont f(QString::fromStdString(police.nom));
  f.setPixelSize(std::max(1, PixelsDePoints(police.taille)));
  f.setBold(police.gras);
  // NOTE: a face missing on this system falls back to a sans-serif one of
  // the same size rather than to whatever Qt's default happens to be.
  f.setStyleHint(QFont::SansSerif);
  PoliceQt& r = polices_.emplace_back(PoliceQt{police, f, QFontMetrics(f).ascent(), {}});
  for (int d = 0; d < 9; ++d) {
    r.chiffres[d].setText(QString(QChar('1' + d)));
    r.chiffres[d].setTextFormat(Qt::PlainText);
  }
  return r;
}

void ImageQt::Texte(int x, int y, char caractere, const Police& police, TCouleur couleur) {
  const Glyphe g{x, y, caractere, couleur};
  Textes(std::span<const Glyphe>(&g, 1), police);
}

void ImageQt::Textes(std::span<const Glyphe> glyphes, const Police& police) {
  if (glyphes.empty()) return;
  const PoliceQt& f = PoliceDe(police);
  QPainter p(&Dessin());
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(f.font);
  for (const Glyphe& g : glyphes) {
    p.setPen(VersQColor(g.couleur));
    // Text is placed by the top-left corner of its box: a static text is
    // drawn so, a plain one by its baseline.
    if (g.caractere >= '1' && g.caractere <= '9')
      p.drawStaticText(QPointF(g.x, g.y), f.chiffres[g.caractere - '1']);
    else
      p.drawText(QPointF(g.x, g.y + f.ascent), QString(QChar::fromLatin1(g.caractere)));
  }
  update();
}

void ImageQt::Ligne(int x0, int y0, int x1, int y1, TCouleur couleur) {
  // Leave the end point out: step back one pixel along each moving axis.
  const int dx = (x1 > x0) - (x1 < x0);
  const int dy = (y1 > y0) - (y1 < y0);
  if (dx == 0 && dy == 0) return;
  QPainter p(&Dessin());
  p.setPen(QPen(VersQColor(couleur), 1));
  p.drawLine(x0, y0, x1 - dx, y1 - dy);
  update();
}

void ImageQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_.isNull())
    p.fillRect(rect(), fond_);
  else
    p.drawImage(QPoint(0, 0), image_);
}

void ImageQt::mousePressEvent(QMouseEvent* event) {
  if (clic_) clic_(this, static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

}  // namespace quadrillo
