// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/InstantaneGroupe.h"

#include <algorithm>

namespace quadrillo {

int CompterCasesA1(const TabCases& tabCase) {
  return static_cast<int>(std::count_if(tabCase.begin(), tabCase.end(), [](const auto& c) { return !c->GetFixe(); }));
}

// Any former content of ListeCases is dropped. The order follows tabCase, and ComparerCasesA1
// relies on the list keeping that same order.
int CollecterCasesA1(const TabCases& tabCase, std::vector<CaseGardee>& ListeCases) {
  ListeCases.clear();
  for (const auto& c : tabCase) {
    if (c->GetFixe()) continue;
    ListeCases.push_back(
        {static_cast<std::uint8_t>(c->NumeroDeCase()), c->GetAfficher(), c->GetIgnorer(), c->GetCouleurs()});
  }
  return static_cast<int>(ListeCases.size());
}

bool ComparerCasesA1(const TabCases& tabCase, const std::vector<CaseGardee>& ListeCases) {
  size_t k = 0;
  for (const auto& c : tabCase) {
    if (c->GetFixe()) continue;
    // The grid has more free cells than the list has entries: checked before reading, so k never
    // runs past the end.
    if (k == ListeCases.size()) return false;
    const CaseGardee& d = ListeCases[k++];
    if (d.Numero != c->NumeroDeCase() || d.Afficher != c->GetAfficher() || d.Ignorer != c->GetIgnorer() ||
        d.Couleur != c->GetCouleurs())
      return false;
  }
  // Entries left over mean the list has more cells than the grid has free ones.
  return k == ListeCases.size();
}

}  // namespace quadrillo
