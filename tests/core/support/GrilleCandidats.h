// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small worked grids for the techniques, written as a player draws them.

#include <sstream>
#include <string>

#include "techniques/GrilleMasques.h"

namespace quadrillo::test {

// 81 words row by row: "=5" a value, otherwise the cell's possible digits
// ("147"); "." a cell with every digit.
inline GrilleMasques GrilleDeCandidats(const std::string& mots) {
  GrilleMasques g;
  std::istringstream in(mots);
  std::string mot;
  for (int n = 0; n < 81 && in >> mot; ++n) {
    if (mot[0] == '=') {
      g.valeurs[n] = static_cast<std::uint8_t>(mot[1] - '0');
    } else {
      g.masques[n] = mot == "." ? TousLesChiffres : MasqueDeChiffres(mot);
    }
  }
  return g;
}

// Every cell empty with every digit, except that chiffre is possible only
// where motif (81 characters) shows 'x': the picture of one digit's places.
inline GrilleMasques MotifDUnChiffre(int chiffre, const std::string& motif) {
  GrilleMasques g;
  g.masques.fill(TousLesChiffres);
  for (int n = 0; n < 81; ++n)
    if (motif[n] != 'x') g.Rayer(n, chiffre);
  return g;
}

}  // namespace quadrillo::test
