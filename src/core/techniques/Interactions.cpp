// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing and claiming: a digit that, inside one unit, can only go where that
// unit crosses another is struck from the rest of the other.

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

// Inside unit u, chiffre lies only in the crossing with unit v: strike it from the rest of v.
std::optional<Trouvaille> Croisement(const GrilleMasques& g, int u, int v, int chiffre) {
  const std::vector<int> places = CasesDesPlaces(u, PlacesDansLUnite(g, u, chiffre));
  Trouvaille t;
  for (std::int8_t n : CasesDesUnites()[v])
    if (std::find(places.begin(), places.end(), n) == places.end()) Eliminer(g, t, n, chiffre);
  if (t.eliminations.empty()) return std::nullopt;
  t.cases = places;
  t.unites = {u, v};
  for (int n : places) t.candidats.push_back(Candidat(n, chiffre));
  const std::string c = std::to_string(chiffre);
  t.phrase = "Il y a une interaction bloc/ligne sur le " + c + " : dans " + NomDUnite(u) + ", le " + c +
             " ne peut être que dans " + NomDUnite(v) + ", il s'ôte donc du reste " + DeLUnite(v) + ".";
  return t;
}

}  // namespace

std::optional<Trouvaille> ChercherInteraction(const GrilleMasques& g, const OptionsTechniques&) {
  for (int u = 0; u < NbUnites; ++u) {
    for (int chiffre = 1; chiffre <= 9; ++chiffre) {
      const std::uint16_t places = PlacesDansLUnite(g, u, chiffre);
      if (std::popcount(places) < 2) continue;
      const auto& cases = CasesDesUnites()[u];
      const int premiere = cases[std::countr_zero(places)];
      // The other kinds of unit through the first place; the digit must keep to it.
      for (std::int8_t v : UnitesDesCases()[premiere]) {
        if (v == u || (u < 18 && v < 18)) continue;
        bool dedans = true;
        for (int i = 0; i < 9; ++i)
          if (places & (1u << i)) dedans = dedans && DansLUnite(cases[i], v);
        if (!dedans) continue;
        if (auto t = Croisement(g, u, v, chiffre)) return t;
      }
    }
  }
  return std::nullopt;
}

}  // namespace quadrillo
