// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ImageQt.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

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
  traits_.assign(1, Trait{Trait::Genre::Fond, CouleurBlanc, 0, 0, 0, 0, 0, {}});
  ecran_ = traits_;
  aRendre_ = tropLong_ = false;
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

const QImage& ImageQt::Image() const {
  Rendre();
  return Dessin();
}

void ImageQt::Placer(int x, int y, int cote) {
  const bool nouveauCote = cote != width() || cote != height();
  setGeometry(x, y, cote, cote);
  if (!nouveauCote) return;
  Dimensionner(cote);
  peintureDue_ = true;
}

QColor ImageQt::VersQColor(TCouleur c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int ImageQt::PixelsDePoints(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void ImageQt::Remplir(TCouleur couleur) { Ajouter(Trait{Trait::Genre::Fond, couleur, 0, 0, 0, 0, 0, {}}); }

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
  for (const Glyphe& g : glyphes) Ajouter(Trait{Trait::Genre::Glyphe, g.couleur, g.x, g.y, 0, 0, g.caractere, police});
}

void ImageQt::Ligne(int x0, int y0, int x1, int y1, TCouleur couleur) {
  if (x0 == x1 && y0 == y1) return;
  Ajouter(Trait{Trait::Genre::Ligne, couleur, x0, y0, x1, y1, 0, {}});
}

void ImageQt::Debut() {
  enCours_ = true;
  prochain_.clear();
}

void ImageQt::Fin() {
  enCours_ = false;
  if (!tropLong_ && prochain_ == traits_) return;
  traits_.swap(prochain_);
  tropLong_ = false;
  aRendre_ = true;
  // A new side is painted whole by Qt anyway: no check, no repaint of ours.
  if (peintureDue_) {
    ecran_ = traits_;
    return;
  }
  // An aid redraws a cell more than once (a highlight clears, then marks):
  // only the picture it ends with counts, once the handler has returned.
  if (!aVerifier_) {
    aVerifier_ = true;
    QMetaObject::invokeMethod(this, &ImageQt::Verifier, Qt::QueuedConnection);
  }
}

void ImageQt::Verifier() {
  aVerifier_ = false;
  if (!tropLong_ && traits_ == ecran_) return;
  ecran_ = traits_;
  update();
}

void ImageQt::Ajouter(Trait trait) {
  if (enCours_) {
    prochain_.push_back(std::move(trait));
    return;
  }
  // A stroke outside a redraw (the cursor bar, the slash) shows at once, over
  // the picture as it stands.
  Rendre();
  if (trait.genre == Trait::Genre::Fond) {
    traits_.clear();
    tropLong_ = false;
  }
  // A cursor moved to and fro in one cell would make the list grow without
  // end: past a few dozen strokes the picture counts as unknown.
  if (traits_.size() < 64) traits_.push_back(trait);
  else tropLong_ = true;
  Peindre(std::span<const Trait>(&trait, 1));
  if (!aVerifier_) ecran_ = traits_;
  if (trait.genre == Trait::Genre::Ligne)
    update(QRect(QPoint(std::min(trait.x0, trait.x1), std::min(trait.y0, trait.y1)),
                 QPoint(std::max(trait.x0, trait.x1), std::max(trait.y0, trait.y1))));
  else
    update();
}

void ImageQt::Rendre() const {
  if (!aRendre_) return;
  aRendre_ = false;
  Peindre(traits_);
}

void ImageQt::Peindre(std::span<const Trait> traits) const {
  // A plain fill keeps a cell without a picture: only the colour is noted.
  const auto dessine = std::find_if(traits.begin(), traits.end(),
                                    [](const Trait& t) { return t.genre != Trait::Genre::Fond; });
  const bool rempli = dessine != traits.begin();
  if (rempli) fond_ = VersQColor(std::prev(dessine)->couleur);
  if (dessine == traits.end()) {
    if (rempli && !image_.isNull()) image_.fill(fond_);
    return;
  }
  // The strokes before the first drawn one are fills: the last one counts.
  const bool nouvelle = image_.isNull();
  QImage& image = Dessin();
  if (rempli && !nouvelle) image.fill(fond_);
  QPainter p(&image);
  Tracer(p, std::span<const Trait>(dessine, traits.end()));
}

void ImageQt::Tracer(QPainter& p, std::span<const Trait> traits) const {
  p.setRenderHint(QPainter::TextAntialiasing);
  const PoliceQt* police = nullptr;
  std::optional<TCouleur> plume;
  // A pen is made only when the colour changes: nine candidates share one.
  auto encre = [&](TCouleur c) {
    if (plume != c) p.setPen(QPen(VersQColor(c), 1));
    plume = c;
  };
  for (const Trait& t : traits) {
    if (t.genre == Trait::Genre::Fond) {
      p.fillRect(QRectF(0, 0, cote_, cote_), VersQColor(t.couleur));
      continue;
    }
    encre(t.couleur);
    if (t.genre == Trait::Genre::Ligne) {
      // Leave the end point out: step back one pixel along each moving axis.
      const int dx = (t.x1 > t.x0) - (t.x1 < t.x0);
      const int dy = (t.y1 > t.y0) - (t.y1 < t.y0);
      p.drawLine(t.x0, t.y0, t.x1 - dx, t.y1 - dy);
      continue;
    }
    if (!police || !(police->police == t.police)) {
      police = &PoliceDe(t.police);
      p.setFont(police->font);
    }
    // Text is placed by the top-left corner of its box: a static text is
    // drawn so, a plain one by its baseline.
    if (t.caractere >= '1' && t.caractere <= '9')
      p.drawStaticText(QPointF(t.x0, t.y0), police->chiffres[t.caractere - '1']);
    else
      p.drawText(QPointF(t.x0, t.y0 + police->ascent), QString(QChar::fromLatin1(t.caractere)));
  }
}

void ImageQt::paintEvent(QPaintEvent*) {
  peintureDue_ = false;
  QPainter p(this);
  // A picture not drawn yet goes straight to the screen when it starts with
  // a fill; the off-screen one is drawn only when a stroke must go over it
  // (a new side, or a redraw, costs one drawing, not two).
  if (aRendre_ && !traits_.empty() && traits_.front().genre == Trait::Genre::Fond) {
    Tracer(p, traits_);
    return;
  }
  Rendre();
  if (image_.isNull())
    p.fillRect(rect(), fond_);
  else
    p.drawImage(QPoint(0, 0), image_);
}

void ImageQt::mousePressEvent(QMouseEvent* event) {
  if (clic_) clic_(this, static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

}  // namespace quadrillo
