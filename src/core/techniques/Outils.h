// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the searches share: where a digit can go in a unit, the cells that see
// two others, and the making of a finding.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "techniques/Phrases.h"
#include "techniques/Trouvaille.h"

namespace quadrillo {

// Bit i set when the digit is possible in the i-th cell (0..8) of unit u.
inline std::uint16_t PlacesDansLUnite(const GrilleMasques& g, int u, int chiffre) {
  std::uint16_t places = 0;
  const auto& cases = CasesDesUnites()[u];
  for (int i = 0; i < 9; ++i)
    if (g.Possible(cases[i], chiffre)) places = static_cast<std::uint16_t>(places | (1u << i));
  return places;
}

// The cells of unit u named by the bits of places.
inline std::vector<int> CasesDesPlaces(int u, std::uint16_t places) {
  std::vector<int> cases;
  for (int i = 0; i < 9; ++i)
    if (places & (1u << i)) cases.push_back(CasesDesUnites()[u][i]);
  return cases;
}

inline bool DansLUnite(int n, int u) {
  const auto& us = UnitesDesCases()[n];
  return us[0] == u || us[1] == u || us[2] == u;
}

inline CandidatVise Candidat(int n, int chiffre, int groupe = 0) {
  return {static_cast<std::int8_t>(n), static_cast<std::int8_t>(chiffre), static_cast<std::int8_t>(groupe)};
}

// Strikes chiffre from cell n when it is possible there and not struck already.
inline void Eliminer(const GrilleMasques& g, Trouvaille& t, int n, int chiffre) {
  if (!g.Possible(n, chiffre)) return;
  const CandidatVise e = Candidat(n, chiffre);
  if (std::find(t.eliminations.begin(), t.eliminations.end(), e) == t.eliminations.end()) t.eliminations.push_back(e);
}

// Strikes chiffre from every cell, other than those of the pattern, that sees every cell of vues.
inline void EliminerDesCasesQuiVoient(const GrilleMasques& g, Trouvaille& t, const std::vector<int>& vues,
                                      int chiffre) {
  for (std::int8_t n : PairsDesCases()[vues[0]]) {
    if (std::find(vues.begin(), vues.end(), n) != vues.end()) continue;
    if (std::all_of(vues.begin(), vues.end(), [&](int v) { return SeVoient(n, v); })) Eliminer(g, t, n, chiffre);
  }
}

// The pattern's cells ascending, each once.
inline void RangerLesCases(Trouvaille& t) {
  std::sort(t.cases.begin(), t.cases.end());
  t.cases.erase(std::unique(t.cases.begin(), t.cases.end()), t.cases.end());
}

// The 9-bit masks with k bits set, ascending; for k-subsets of a unit's cells or digits.
template <class F>
bool PourLesSousEnsembles(int k, F&& f) {
  for (std::uint16_t m = 1; m < 512; ++m)
    if (std::popcount(m) == k && f(m)) return true;
  return false;
}

inline int PremierChiffre(MasqueChiffres m) { return std::countr_zero(m) + 1; }

}  // namespace quadrillo
