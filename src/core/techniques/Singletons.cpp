// SPDX-License-Identifier: GPL-3.0-or-later
// The two singles: a cell left with one possible digit, and a digit left with
// one possible cell in a unit.

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

Trouvaille Placement(int n, int chiffre) {
  Trouvaille t;
  t.cases = {n};
  t.candidats = {Candidat(n, chiffre)};
  t.casePlacee = n;
  t.valeurPlacee = chiffre;
  return t;
}

}  // namespace

std::optional<Trouvaille> ChercherSingletonNu(const GrilleMasques& g, const OptionsTechniques&) {
  for (int n = 0; n < 81; ++n) {
    if (g.valeurs[n] || NombreDeChiffres(g.masques[n]) != 1) continue;
    const int chiffre = PremierChiffre(g.masques[n]);
    Trouvaille t = Placement(n, chiffre);
    t.phrase = "Il y a un singleton nu en " + NomDeCase(n) + " : seul le " + std::to_string(chiffre) +
               " y est encore possible.";
    return t;
  }
  return std::nullopt;
}

std::optional<Trouvaille> ChercherSingletonCache(const GrilleMasques& g, const OptionsTechniques&) {
  // Sectors first: that is where a player looks for them.
  for (int k = 0; k < NbUnites; ++k) {
    const int u = (k + 18) % NbUnites;
    for (int chiffre = 1; chiffre <= 9; ++chiffre) {
      const std::uint16_t places = PlacesDansLUnite(g, u, chiffre);
      if (std::popcount(places) != 1) continue;
      const int seule = CasesDesUnites()[u][std::countr_zero(places)];
      Trouvaille t = Placement(seule, chiffre);
      t.unites = {u};
      t.phrase = "Il y a un singleton caché sur le " + std::to_string(chiffre) + ", dans " + NomDUnite(u) +
                 " : seule la case " + NomDeCase(seule) + " peut le recevoir.";
      return t;
    }
  }
  return std::nullopt;
}

}  // namespace quadrillo
