// SPDX-License-Identifier: GPL-3.0-or-later
// The two singles: a cell left with one possible digit, and a digit left with
// one possible cell in a unit.

#include <bit>

#include "techniques/Phrases.h"
#include "techniques/Trouvaille.h"

namespace quadrillo {

namespace {

Trouvaille Placement(const char* nom, NiveauTechnique niveau, int n, int chiffre) {
  Trouvaille t;
  t.nom = nom;
  t.niveau = niveau;
  t.cases = {n};
  t.candidats = {{static_cast<std::int8_t>(n), static_cast<std::int8_t>(chiffre), 0}};
  t.casePlacee = n;
  t.valeurPlacee = chiffre;
  return t;
}

}  // namespace

std::optional<Trouvaille> ChercherSingletonNu(const GrilleMasques& g, const OptionsTechniques&) {
  for (int n = 0; n < 81; ++n) {
    if (g.valeurs[n] || NombreDeChiffres(g.masques[n]) != 1) continue;
    const int chiffre = std::countr_zero(g.masques[n]) + 1;
    Trouvaille t = Placement("Singleton nu", NiveauTechnique::Facile, n, chiffre);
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
      int seule = -1, nb = 0;
      for (std::int8_t n : CasesDesUnites()[u])
        if (g.Possible(n, chiffre)) seule = n, ++nb;
      if (nb != 1) continue;
      Trouvaille t = Placement("Singleton caché", NiveauTechnique::Moyen, seule, chiffre);
      t.unites = {u};
      t.phrase = "Il y a un singleton caché sur le " + std::to_string(chiffre) + ", dans " + NomDUnite(u) +
                 " : seule la case " + NomDeCase(seule) + " peut le recevoir.";
      return t;
    }
  }
  return std::nullopt;
}

}  // namespace quadrillo
