// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/MiseEnPage.h"

#include <algorithm>

namespace quadrillo {

namespace {

// Offset of the inside of band position i (row or column) from the grid's edge.
Pixels Decalage(int i, const Reglages& r) {
  // Thick lines stand at the edges and after each third cell. With E = 4, F = 1, C = 50, position
  // 3 is first placed at 4 + 150 + 3 = 157, then E - F makes one of the thin lines thick: 160.
  const Pixels E = r.PrtTraitEpais, F = r.PrtTraitFin, C = r.PrtLargeurCase;
  Pixels o = E + i * C + i * F;
  if (i > 2) o += E - F;
  if (i > 5) o += E - F;
  return o;
}

}  // namespace

Pixels MargeGaucheGrille(Pixels largeurPage, const Reglages& r) {
  const Pixels T = r.PrtLargeurTotale;
  Pixels gauche = (largeurPage - T) / 2;  // C++ division rounds toward zero
  // An odd remainder shows here: page 100 and grid 97 give 1, 2 + 97 is not 100, so the margin
  // becomes 2.
  if (2 * gauche + T != largeurPage) ++gauche;
  return gauche;
}

PointPage OrigineCase(int n, Pixels Mg, Pixels Mh, const Reglages& r) {
  // Cells run row by row: cell 12 is in column 3, row 1.
  return {Mg + Decalage(n % 9, r), Mh + Decalage(n / 9, r)};
}

std::array<RectanglePage, 20> LignesDeLaGrille(Pixels Mg, Pixels Mh, const Reglages& r) {
  const Pixels E = r.PrtTraitEpais, F = r.PrtTraitFin, C = r.PrtLargeurCase, T = r.PrtLargeurTotale;
  std::array<RectanglePage, 20> l;
  for (int k = 0; k < 4; ++k) {
    // One thick line, three cells and two thin lines further each time: 0, 156, 312, 468 with E =
    // 4, F = 1, C = 50.
    const Pixels o = k * (E + 2 * F + 3 * C);
    l[static_cast<size_t>(k)] = {Mg, Mh + o, Mg + T, Mh + o + E};
    l[static_cast<size_t>(4 + k)] = {Mg + o, Mh, Mg + o + E, Mh + T};
  }
  // Far edges of cells 0, 1, 3, 4, 6 and 7, in step with Decalage: with the same sizes the first
  // is 54, and cell 1 starts one thin line later, at 55.
  const std::array<Pixels, 6> fins{E + C,         E + 2 * C + F,     2 * E + 4 * C + 2 * F,
                                   2 * E + 5 * C + 3 * F, 3 * E + 7 * C + 4 * F, 3 * E + 8 * C + 5 * F};
  for (size_t k = 0; k < fins.size(); ++k) {
    const Pixels o = fins[k];
    l[8 + k] = {Mg, Mh + o, Mg + T, Mh + o + F};
    l[14 + k] = {Mg + o, Mh, Mg + o + F, Mh + T};
  }
  return l;
}

PointPage PlaceGrandChiffre(PointPage origine, Pixels largeurTexte, Pixels hauteurTexte, const Reglages& r) {
  const Pixels C = r.PrtLargeurCase;
  // A text larger than the cell gives a negative offset and sticks out on both sides.
  return {origine.x + (C - largeurTexte) / 2, origine.y + (C - hauteurTexte) / 2};
}

PointPage PlacePetitChiffre(int d, PointPage origine, Pixels largeurTexte, Pixels hauteurTexte, const Reglages& r) {
  const Pixels C = r.PrtLargeurCase;
  const Pixels ligne = (d - 1) / 3, colonne = (d - 1) % 3;
  // Three digits leave four gaps: C = 50 and width 10 give gaps of 5, so digit 5 starts 20 pixels
  // in. Pixels lost by the division stay at the right and bottom.
  const Pixels gx = (C - 3 * largeurTexte) / 4, gy = (C - 3 * hauteurTexte) / 4;
  return {origine.x + (colonne + 1) * gx + colonne * largeurTexte, origine.y + (ligne + 1) * gy + ligne * hauteurTexte};
}

Pixels GaucheTitre(Pixels largeurPage, Pixels largeurTexte) { return (largeurPage - largeurTexte) / 2; }

std::optional<RectanglePage> Intersection(const RectanglePage& a, const RectanglePage& b) {
  const RectanglePage i{std::max(a.gauche, b.gauche), std::max(a.haut, b.haut), std::min(a.droite, b.droite),
                        std::min(a.bas, b.bas)};
  // Edges being excluded, rectangles that only touch share nothing.
  if (i.gauche >= i.droite || i.haut >= i.bas) return std::nullopt;
  return i;
}

}  // namespace quadrillo
