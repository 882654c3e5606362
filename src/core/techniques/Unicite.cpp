// SPDX-License-Identifier: GPL-3.0-or-later
// The techniques that rest on the problem having one solution only: a
// pattern that would leave two solutions cannot be the end of the game.

#include <array>

#include "techniques/Outils.h"

namespace quadrillo {

// Unique rectangle, type 1: four empty cells on two rows, two columns and two
// sectors, three of them the pair {x, y} and the fourth holding both: were it
// x or y, the four could swap, so it is neither.
std::optional<Trouvaille> ChercherRectangleUnique(const GrilleMasques& g, const OptionsTechniques& options) {
  if (!options.solutionUnique) return std::nullopt;
  for (int l1 = 0; l1 < 9; ++l1)
    for (int l2 = l1 + 1; l2 < 9; ++l2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          // Two sectors exactly: the rows share a band or the columns a stack, not both.
          if ((l1 / 3 == l2 / 3) == (c1 / 3 == c2 / 3)) continue;
          const std::array<int, 4> coins = {9 * l1 + c1, 9 * l1 + c2, 9 * l2 + c1, 9 * l2 + c2};
          MasqueChiffres paire = TousLesChiffres;
          int nbPaires = 0, autre = -1;
          for (int n : coins) {
            if (g.valeurs[n]) paire = 0;
            paire &= g.masques[n];
            if (NombreDeChiffres(g.masques[n]) == 2)
              ++nbPaires;
            else
              autre = n;
          }
          if (nbPaires != 3 || autre < 0 || NombreDeChiffres(paire) != 2) continue;
          Trouvaille t;
          for (int d = 1; d <= 9; ++d)
            if (paire & BitDe(d)) Eliminer(g, t, autre, d);
          t.cases.assign(coins.begin(), coins.end());
          for (int n : coins)
            for (int d = 1; d <= 9; ++d)
              if (paire & BitDe(d)) t.candidats.push_back(Candidat(n, d, n == autre ? 1 : 0));
          t.phrase = "Il y a un rectangle unique sur " + EnumererChiffres(paire) + ", en " + NomDesCases(t.cases) +
                     " : " + NomDeCase(autre) +
                     " ne peut être ni l'un ni l'autre, sans quoi le problème aurait deux solutions.";
          return t;
        }
  return std::nullopt;
}

namespace {

// Every empty cell a pair and every digit twice or not at all in each unit.
bool EnImpasseBUG(const GrilleMasques& g) {
  for (int u = 0; u < NbUnites; ++u)
    for (int d = 1; d <= 9; ++d) {
      const int nb = std::popcount(PlacesDansLUnite(g, u, d));
      if (nb != 0 && nb != 2) return false;
    }
  return true;
}

}  // namespace

// BUG+1: every empty cell holds two digits but one, which holds three. Were
// that cell to lose the digit that breaks the pattern, the grid would be a
// deadly one, with no single solution; so that digit is its value.
std::optional<Trouvaille> ChercherBUG(const GrilleMasques& g, const OptionsTechniques& options) {
  if (!options.solutionUnique) return std::nullopt;
  int triple = -1;
  for (int n = 0; n < 81; ++n) {
    if (g.valeurs[n]) continue;
    const int nb = NombreDeChiffres(g.masques[n]);
    if (nb == 3 && triple < 0)
      triple = n;
    else if (nb != 2)
      return std::nullopt;
  }
  if (triple < 0) return std::nullopt;
  for (int d = 1; d <= 9; ++d) {
    if (!g.Possible(triple, d)) continue;
    GrilleMasques sans = g;
    sans.Rayer(triple, d);
    if (!EnImpasseBUG(sans)) continue;
    Trouvaille t;
    t.cases = {triple};
    t.candidats = {Candidat(triple, d)};
    t.casePlacee = triple;
    t.valeurPlacee = d;
    t.phrase = "Il y a un BUG+1 : toutes les cases vides ont deux chiffres, sauf " + NomDeCase(triple) +
               ", qui doit recevoir le " + std::to_string(d) + ".";
    return t;
  }
  return std::nullopt;
}

}  // namespace quadrillo
