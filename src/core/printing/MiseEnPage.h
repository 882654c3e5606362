// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of a printed page goes, in the printer's device pixels,
// from the print settings. Pure arithmetic in 64 bits, so that any stored
// value, however absurd, gives a place rather than an overflow; what lies
// off the page is for the drawing to clip.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/Reglages.h"

namespace quadrillo {

using Pixels = std::int64_t;

struct PointPage {
  Pixels x = 0, y = 0;
  bool operator==(const PointPage&) const = default;
};

// Right and bottom edges excluded, as a filled rectangle of the old canvas.
struct RectanglePage {
  Pixels gauche = 0, haut = 0, droite = 0, bas = 0;
  bool operator==(const RectanglePage&) const = default;
};

enum class ModeImpression { TelQuel, Origine, Vierge };

// What a page shows of one cell and of the problem.
struct CaseImprimee {
  std::string afficher;
  bool fixe = false;
  std::string ignorer;  // struck out: printed faint and crossed among candidates
};
struct GrilleImprimee {
  std::string titre;
  std::array<CaseImprimee, 81> cases;
};

// Left edge of the grid centred across a page largeurPage wide; when the
// space left over is odd the grid moves one pixel right.
Pixels MargeGaucheGrille(Pixels largeurPage, const Reglages& r);

// Top-left corner of the inside of cell n (0..80) of a grid whose corner is
// at (Mg, Mh).
PointPage OrigineCase(int n, Pixels Mg, Pixels Mh, const Reglages& r);

// The lines of the grid whose corner is at (Mg, Mh), in drawing order: four
// thick horizontal, four thick vertical, six thin horizontal, six thin vertical.
std::array<RectanglePage, 20> LignesDeLaGrille(Pixels Mg, Pixels Mh, const Reglages& r);

// Top-left of a big digit of the measured size, centred in the cell at origine.
PointPage PlaceGrandChiffre(PointPage origine, Pixels largeurTexte, Pixels hauteurTexte, const Reglages& r);

// Top-left of small digit d (1..9) of the measured size, in its place of the
// 3x3 pattern with equal gaps around and between the digits.
PointPage PlacePetitChiffre(int d, PointPage origine, Pixels largeurTexte, Pixels hauteurTexte, const Reglages& r);

// Left edge of a text of the given width centred across the page.
Pixels GaucheTitre(Pixels largeurPage, Pixels largeurTexte);

// The part of a rectangle inside another; nothing when they do not meet or
// when a is empty or upside down.
std::optional<RectanglePage> Intersection(const RectanglePage& a, const RectanglePage& b);

}  // namespace quadrillo
