// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Reglages.h"

namespace quadrillo {

// Moves the kept fields into a fresh set of defaults, which then replaces the whole object.
void Reglages::RemettreDefauts() {
  Reglages defauts;
#define QUADRILLO_SANS_GARDE(...)
// The field is left moved-from until the final assignment brings its value back.
#define QUADRILLO_GARDER(type, champ, ...) defauts.champ = std::move(champ);
  QUADRILLO_REGLAGES_PRINCIPAUX(QUADRILLO_SANS_GARDE, QUADRILLO_SANS_GARDE, QUADRILLO_SANS_GARDE, QUADRILLO_SANS_GARDE,
                                QUADRILLO_GARDER, QUADRILLO_GARDER)
#undef QUADRILLO_SANS_GARDE
#undef QUADRILLO_GARDER
  *this = std::move(defauts);
}

}  // namespace quadrillo
