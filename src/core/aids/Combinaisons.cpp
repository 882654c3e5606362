// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Combinaisons.h"

#include <cstddef>

namespace quadrillo {

// Steps an increasing list of indices through the subsets in place, like an odometer: each call
// moves on from the list the previous call left. The setters only reset the flags, so the list is
// rebuilt at the next call.
void TCombinaisons::SetNbElt(std::int16_t nombreElements) {
  nbElts = nombreElements;
  nbEltsFixed = true;
  Commenced = false;
  Fini = false;
}

void TCombinaisons::SetNbPap(std::int16_t nombrePaP) {
  Par = nombrePaP;
  ParFixed = true;
  Commenced = false;
  Fini = false;
}

void TCombinaisons::Finir() {
  Combi.assign(1, -1);
  Fini = true;
}

bool TCombinaisons::Combinaison() {
  // A negative size has no subsets; it must not reach the vector's sizing.
  if (!nbEltsFixed || !ParFixed || Fini || Par > nbElts || Par < 0) {
    Finir();
    return false;
  }
  if (!Commenced) {
    Combi.resize(static_cast<size_t>(Par));
    for (int i = 0; i < Par; ++i) Combi[i] = static_cast<std::int16_t>(i);
    Commenced = true;
    return true;
  }
  for (int i = Par - 1; i >= 0; --i) {
    ++Combi[i];
    // Position i may go up to nbElts - Par + i, which leaves room for the larger indices after it.
    // With 5 elements taken 3 at a time, {0, 3, 4} overflows at positions 2 and 1, then becomes
    // {1, 2, 3}.
    if (Combi[i] < nbElts - Par + i + 1) {
      for (int j = i + 1; j < Par; ++j) Combi[j] = static_cast<std::int16_t>(Combi[j - 1] + 1);
      return true;
    }
  }
  Finir();
  return false;
}

}  // namespace quadrillo
