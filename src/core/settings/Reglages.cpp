// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Reglages.h"

namespace quadrillo {

// Moves the two kept fields into a fresh default set, then replaces the whole object with it, so a
// new field with an initializer is reset without a change here.
void Reglages::RemettreDefauts() {
  Reglages defauts;
  defauts.CheminProblemes = std::move(CheminProblemes);
  defauts.MRU = std::move(MRU);
  *this = std::move(defauts);
}

}  // namespace quadrillo
