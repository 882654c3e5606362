// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visible square of a cell: a widget named "MyImage_<n>" that keeps its
// picture as strokes, painted from them straight after a redraw, and in an
// off-screen image at the screen's pixel ratio once a stroke goes over it, so
// that digits stay sharp on a high-density screen and repaints never ask the
// cell.

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/ImageCase.h"

class QPainter;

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
  // A redraw between these is kept back, and repainted only when its picture
  // differs from the one on screen once the handler has run: an aid that
  // leaves a cell as it was costs that cell no repaint.
  void Debut() override;
  void Fin() override;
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
  // One stroke as the picture keeps it, to tell two pictures apart.
  struct Trait {
    enum class Genre : std::uint8_t { Fond, Glyphe, Ligne } genre = Genre::Fond;
    TCouleur couleur = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a glyph's top-left corner in x0, y0
    char caractere = 0;
    Police police;  // of a glyph
    bool operator==(const Trait&) const = default;
  };
  void Ajouter(Trait trait);
  // Draws the strokes on the picture, in order.
  void Peindre(std::span<const Trait> traits) const;
  // Draws the strokes with p, in order, a fill over the whole side.
  void Tracer(QPainter& p, std::span<const Trait> traits) const;
  // Brings the picture up to the strokes kept back.
  void Rendre() const;
  // After the handler: repaints if the picture differs from the screen's.
  void Verifier();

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

  // What the picture holds since its last fill (its strokes), what the
  // screen was last asked to show, and the redraw under way.
  std::vector<Trait> traits_;
  std::vector<Trait> ecran_;
  std::vector<Trait> prochain_;
  bool enCours_ = false;
  mutable bool aRendre_ = false;  // traits_ not yet drawn on the picture: the screen paints them
  bool tropLong_ = false;   // traits_ stopped short: the picture is unknown
  bool aVerifier_ = false;  // a check is posted
  bool peintureDue_ = false;  // a new side, not painted since

  mutable QImage image_;
  mutable QColor fond_ = Qt::white;
  int cote_ = 0;
  GestionClic clic_;
};

}  // namespace quadrillo
