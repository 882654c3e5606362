// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visible square of a cell: a widget named "MyImage_<n>" that keeps its
// picture in an off-screen image at the screen's pixel ratio, so that digits
// stay sharp on a high-density screen and repaints never ask the cell.

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "board/ImageCase.h"

namespace quadrillo {

class ImageQt : public QWidget, public ImageCase {
  Q_OBJECT
 public:
  // Receives the clicked image and the click point in its pixels.
  using GestionClic = std::function<void(QWidget* image, int x, int y)>;

  ImageQt(QWidget* panneau, int numero, int x, int y, int cote);
  // Moves the image to (x, y) in its panel with a side of cote; a new side
  // gives a white picture, which the cell redraws.
  void Placer(int x, int y, int cote);

  void Remplir(TCouleur couleur) override;
  void Texte(int x, int y, char caractere, const Police& police, TCouleur couleur) override;
  void Textes(std::span<const Glyphe> glyphes, const Police& police) override;
  void Ligne(int x0, int y0, int x1, int y1, TCouleur couleur) override;
  // Screen reader (ImageQtAccessible.cpp).
  void Decrire(const std::string& contenu) override;
  void Activer() override;
  // Whether this image is the active cell's, the one a screen reader focuses.
  bool Active() const { return active_; }

  void SurClic(GestionClic gestion) { clic_ = std::move(gestion); }
  const QImage& Image() const;

  static QColor VersQColor(TCouleur c);
  // The pixel size of a font given in points, as on a 96-dpi screen.
  static int PixelsDePoints(int points);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Dimensionner(int cote);
  // The picture to draw on, made at the first drawing: until then the image
  // is one colour and costs no memory (most cells of a new grid).
  QImage& Dessin() const;
  void PreparerAccessibilite(int numero);
  void AnnoncerFocus();
  bool active_ = false;
  // A font as the settings name it, resolved once for all the images: a cell
  // draws in two, and a new cell size brings new ones to all 81 at once.
  struct PoliceQt {
    Police police;
    QFont font;
    int ascent = 0;
    std::array<QStaticText, 9> chiffres;  // '1'..'9', laid out once
  };
  static const PoliceQt& PoliceDe(const Police& police);

  mutable QImage image_;
  QColor fond_ = Qt::white;
  int cote_ = 0;
  GestionClic clic_;
};

}  // namespace quadrillo
