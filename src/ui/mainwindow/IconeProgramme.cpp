// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/IconeProgramme.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <map>

namespace quadrillo {

namespace {

class MoteurParesseux : public QIconEngine {
 public:
  MoteurParesseux(QString modele, QList<int> cotes, int annonce)
      : modele_(std::move(modele)), cotes_(std::move(cotes)), annonce_(annonce) {}

  QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    // The size asked for is in device pixels already.
    return Dessin(std::max(taille.width(), taille.height())).pixmap(taille, 1.0, mode, state);
  }
  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const QSize taille = rect.size() * ratio;
    QPixmap image = pixmap(taille, mode, state);
    image.setDevicePixelRatio(ratio);
    p->drawPixmap(rect, image);
  }
  QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    return Dessin(std::max(taille.width(), taille.height())).actualSize(taille, mode, state);
  }
  // NOTE: on X11 the window manager is sent every size named here, each one
  // decoded at the window's creation: name one.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(annonce_, annonce_)}; }
  QIconEngine* clone() const override { return new MoteurParesseux(*this); }
  QString key() const override { return QStringLiteral("MoteurParesseux"); }

 private:
  // The picture that serves a side, decoded at its first use.
  const QIcon& Dessin(int cote) {
    int choisi = cotes_.isEmpty() ? 0 : cotes_.back();
    for (int c : cotes_)
      if (c >= cote) {
        choisi = c;
        break;
      }
    auto it = decodes_.find(choisi);
    if (it == decodes_.end()) {
      // NOTE: read as the PNG it is, nothing else tried: Qt otherwise shows
      // its header to every image format plug-in, each one loaded for it.
      QImageReader lecteur(modele_.arg(choisi), "png");
      lecteur.setAutoDetectImageFormat(false);
      const QImage image = lecteur.read();
      QIcon icone;
      if (!image.isNull()) icone.addPixmap(QPixmap::fromImage(image));
      it = decodes_.emplace(choisi, icone).first;
    }
    return it->second;
  }

  QString modele_;
  QList<int> cotes_;
  int annonce_;
  std::map<int, QIcon> decodes_;
};

}  // namespace

QIcon IconeParesseuse(const QString& modele, const QList<int>& cotes, int annonce) {
  return QIcon(new MoteurParesseux(modele, cotes, annonce));
}

QIcon IconeProgramme() {
  return IconeParesseuse(QStringLiteral(":/icones/quadrillo-%1.png"), {16, 24, 32, 48, 64, 128, 256}, 64);
}

}  // namespace quadrillo
