// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/Trouvaille.h"

namespace quadrillo {

void Appliquer(GrilleMasques& grille, const Trouvaille& t) {
  for (const CandidatVise& e : t.eliminations) grille.Rayer(e.cellule, e.chiffre);
  // Cell 0 is a real cell, hence the test on >= 0, while 0 is never a digit to place.
  if (t.casePlacee >= 0 && t.valeurPlacee > 0) grille.Placer(t.casePlacee, t.valeurPlacee);
}

}  // namespace quadrillo
