// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visible square of a cell, as the cell sees it: a picture that keeps what
// is drawn on it. Coordinates are pixels of the cell, (0, 0) top-left.

#include <span>
#include <string>

#include "settings/Reglages.h"

namespace quadrillo {

struct Police {
  std::string nom;
  int taille = 0;  // points
  bool gras = false;
  bool operator==(const Police&) const = default;
};

// One character to draw, its text box's top-left corner at (x, y).
struct Glyphe {
  int x = 0;
  int y = 0;
  char caractere = 0;
  TCouleur couleur = 0;
  bool operator==(const Glyphe&) const = default;
};

inline constexpr TCouleur CouleurBlanc = 0xFFFFFF;
inline constexpr TCouleur CouleurNoir = 0;
inline constexpr TCouleur CouleurRouge = 255;

class ImageCase {
 public:
  virtual ~ImageCase() = default;
  virtual void Remplir(TCouleur couleur) = 0;
  // Draws one character with the top-left corner of its text box at (x, y).
  virtual void Texte(int x, int y, char caractere, const Police& police, TCouleur couleur) = 0;
  // The same for several characters in one font: an image may set the font
  // up once for all of them.
  virtual void Textes(std::span<const Glyphe> glyphes, const Police& police) {
    for (const Glyphe& g : glyphes) Texte(g.x, g.y, g.caractere, police, g.couleur);
  }
  // One-pixel line from (x0, y0) towards (x1, y1), the end point left out.
  virtual void Ligne(int x0, int y0, int x1, int y1, TCouleur couleur) = 0;
  // Bracket a whole redraw, from its fill to its last stroke: in between an
  // image may hold the strokes back, and at Fin show them only when the
  // picture they make differs from the one it shows.
  virtual void Debut() {}
  virtual void Fin() {}
  // What the cell now holds, in the words of DescriptionCase, for a screen
  // reader; said again at each redraw, so it may repeat itself.
  virtual void Decrire(const std::string& contenu) { (void)contenu; }
  // The cell shows the one visible cursor: it is the cell the player acts on.
  virtual void Activer() {}
};

}  // namespace quadrillo
