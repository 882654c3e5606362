// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/InstantaneGroupe.h"

namespace quadrillo {

namespace {
// Flattens the free cells that show a single digit into a byte list of pairs, cell number then
// character, and compares the present grid with such a list. Counting and collecting share one
// test, so a list sized by the first is filled exactly by the second.
bool EstValeurLibre(const TCase& c) { return !c.GetFixe() && c.GetAfficher().size() == 1; }
}  // namespace

int CompterCasesA1(const TabCases& tabCase) {
  int n = 0;
  for (const auto& c : tabCase)
    if (EstValeurLibre(*c)) ++n;
  return n;
}

int CollecterCasesA1(const TabCases& tabCase, std::vector<std::uint8_t>& ListeCases) {
  size_t k = 0;
  for (const auto& c : tabCase) {
    if (!EstValeurLibre(*c)) continue;
    if (k + 2 > ListeCases.size()) break;  // never write past the caller's list
    ListeCases[k] = static_cast<std::uint8_t>(c->NumeroDeCase());
    ListeCases[k + 1] = static_cast<std::uint8_t>(c->GetAfficher()[0]);
    k += 2;
  }
  return static_cast<int>(ListeCases.size());
}

bool ComparerCasesA1(const TabCases& tabCase, const std::vector<std::uint8_t>& ListeCases) {
  // Two bytes per cell: three matching cells need 6.
  std::vector<std::uint8_t> present(2 * static_cast<size_t>(CompterCasesA1(tabCase)));
  CollecterCasesA1(tabCase, present);
  return present == ListeCases;
}

}  // namespace quadrillo
