// SPDX-License-Identifier: GPL-3.0-or-later
// Naked and hidden subsets of 2, 3 or 4: n cells of a unit holding together
// only n digits (naked: the digits leave the unit's other cells), or n digits
// of a unit found together in only n cells (hidden: the cells drop their
// other digits).

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

// Indexed by the size of the subset: the two blanks keep 2, 3 and 4 on their own names.
const char* const NomsNus[] = {"", "", "une paire nue", "un triplet nu", "un quadruplet nu"};
const char* const NomsCaches[] = {"", "", "une paire cachée", "un triplet caché", "un quadruplet caché"};

Trouvaille Motif(const std::vector<int>& cases, int u) {
  Trouvaille t;
  t.cases = cases;
  t.unites = {u};
  return t;
}

// Units are taken in order and the first subset that strikes out something is returned, so a naked
// pair already used up does not hide a later one.
std::optional<Trouvaille> Nu(const GrilleMasques& g, int taille) {
  for (int u = 0; u < NbUnites; ++u) {
    const auto& unite = CasesDesUnites()[u];
    std::uint16_t ouvertes = 0;  // empty cells with 2..taille digits
    for (int i = 0; i < 9; ++i) {
      const int nb = NombreDeChiffres(g.masques[unite[i]]);
      // A cell down to one digit is left to the singles, and one with more than taille digits
      // could never fit: for a pair, {4,7} is kept, {4} and {4,7,9} are not.
      if (nb >= 2 && nb <= taille) ouvertes = static_cast<std::uint16_t>(ouvertes | (1u << i));
    }
    std::optional<Trouvaille> trouve;
    PourLesSousEnsembles(taille, [&](std::uint16_t m) {
      // m holds places 0..8 within the unit, not cell numbers; all of its bits must be in
      // ouvertes.
      if ((m & ouvertes) != m) return false;
      MasqueChiffres chiffres = 0;
      for (int i = 0; i < 9; ++i)
        if (m & (1u << i)) chiffres |= g.masques[unite[i]];
      // {1,2}, {2,3} and {1,3} join into three digits and make a triplet; {1,2}, {2,3} and {3,4}
      // join into four and are refused.
      if (NombreDeChiffres(chiffres) != taille) return false;
      Trouvaille t = Motif(CasesDesPlaces(u, m), u);
      for (int i = 0; i < 9; ++i)
        for (int d = 1; d <= 9; ++d)
          if (chiffres & BitDe(d)) {
            if (m & (1u << i)) {
              if (g.Possible(unite[i], d)) t.candidats.push_back(Candidat(unite[i], d));
            } else {
              Eliminer(g, t, unite[i], d);
            }
          }
      // A pattern with nothing to strike out is no progress, and handing it back would stop the
      // ladder there.
      if (t.eliminations.empty()) return false;
      t.phrase = std::string("Il y a ") + NomsNus[taille] + " (" + EnumererChiffres(chiffres) + ") dans " +
                 NomDUnite(u) + ", en " + NomDesCases(t.cases) + " : ces chiffres s'ôtent du reste " + DeLUnite(u) +
                 ".";
      trouve = std::move(t);
      return true;
    });
    if (trouve) return trouve;
  }
  return std::nullopt;
}

// Mirror of Nu: the subsets run over digits instead of places, and the union is of the cells where
// those digits can go.
std::optional<Trouvaille> Cache(const GrilleMasques& g, int taille) {
  for (int u = 0; u < NbUnites; ++u) {
    std::array<std::uint16_t, 10> places{};
    for (int d = 1; d <= 9; ++d) places[d] = PlacesDansLUnite(g, u, d);
    std::optional<Trouvaille> trouve;
    PourLesSousEnsembles(taille, [&](std::uint16_t chiffres) {
      std::uint16_t cases = 0;
      for (int d = 1; d <= 9; ++d) {
        if (!(chiffres & BitDe(d))) continue;
        if (places[d] == 0) return false;  // a digit placed already takes no part
        cases = static_cast<std::uint16_t>(cases | places[d]);
      }
      // If 4 and 7 both fit only places 0 and 5, the union has two cells and they form a pair;
      // were 7 to fit place 8 too, it would have three and fail.
      if (std::popcount(cases) != taille) return false;
      Trouvaille t = Motif(CasesDesPlaces(u, cases), u);
      for (int n : t.cases)
        for (int d = 1; d <= 9; ++d) {
          if (chiffres & BitDe(d)) {
            if (g.Possible(n, d)) t.candidats.push_back(Candidat(n, d));
          } else {
            Eliminer(g, t, n, d);
          }
        }
      if (t.eliminations.empty()) return false;
      t.phrase = std::string("Il y a ") + NomsCaches[taille] + " (" +
                 EnumererChiffres(static_cast<MasqueChiffres>(chiffres)) + ") dans " + NomDUnite(u) + ", en " +
                 NomDesCases(t.cases) + " : ces cases ne gardent que ces chiffres.";
      trouve = std::move(t);
      return true;
    });
    if (trouve) return trouve;
  }
  return std::nullopt;
}

}  // namespace

// The options go unused here: a subset holds whether or not the solution is unique.
std::optional<Trouvaille> ChercherPaireNue(const GrilleMasques& g, const OptionsTechniques&) { return Nu(g, 2); }
std::optional<Trouvaille> ChercherPaireCachee(const GrilleMasques& g, const OptionsTechniques&) { return Cache(g, 2); }
std::optional<Trouvaille> ChercherTripletNu(const GrilleMasques& g, const OptionsTechniques&) { return Nu(g, 3); }
std::optional<Trouvaille> ChercherTripletCache(const GrilleMasques& g, const OptionsTechniques&) { return Cache(g, 3); }
std::optional<Trouvaille> ChercherQuadrupletNu(const GrilleMasques& g, const OptionsTechniques&) { return Nu(g, 4); }
std::optional<Trouvaille> ChercherQuadrupletCache(const GrilleMasques& g, const OptionsTechniques&) {
  return Cache(g, 4);
}

}  // namespace quadrillo
