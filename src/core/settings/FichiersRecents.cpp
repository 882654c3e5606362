// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FichiersRecents.h"

namespace quadrillo {

void PlacerEnTeteMRU(ListeMRU& MRU, const std::string& fichier) {
  // When fichier is not found, p stays on the last entry, which the shift overwrites.
  int p = NbMRU - 1;
  for (int k = 0; k < NbMRU; ++k)
    if (MRU[k] == fichier) {
      p = k;
      break;
    }
  // Downwards, so each entry is copied before it is replaced.
  for (int k = p; k >= 1; --k) MRU[k] = MRU[k - 1];
  MRU[0] = fichier;
}

}  // namespace quadrillo
