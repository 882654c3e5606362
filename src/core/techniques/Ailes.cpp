// SPDX-License-Identifier: GPL-3.0-or-later
// The wings: a pivot and two pincers of few digits (XY-Wing, XYZ-Wing), or
// two like pairs tied by a digit's strong link (W-Wing); one digit is then
// the value of a pincer whatever happens, and leaves the cells that see them.

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

bool Paire(const GrilleMasques& g, int n) { return g.valeurs[n] == 0 && NombreDeChiffres(g.masques[n]) == 2; }

// Colours the pivot in group 0, the pincers in group 1, the common digit in group 2.
void Montrer(const GrilleMasques& g, Trouvaille& t, const std::vector<int>& cases, int z) {
  t.cases = cases;
  for (size_t k = 0; k < cases.size(); ++k)
    for (int d = 1; d <= 9; ++d)
      if (g.Possible(cases[k], d)) t.candidats.push_back(Candidat(cases[k], d, d == z ? 2 : (k == 0 ? 0 : 1)));
  RangerLesCases(t);
}

// Pivot p with pincers a and b, common digit z: the wing with its strike-outs, or nothing.
std::optional<Trouvaille> Aile(const GrilleMasques& g, const char* nom, int p, int a, int b, int z, bool pivotVu) {
  Trouvaille t;
  std::vector<int> vues = {a, b};
  if (pivotVu) vues.push_back(p);
  EliminerDesCasesQuiVoient(g, t, vues, z);
  if (t.eliminations.empty()) return std::nullopt;
  Montrer(g, t, {p, a, b}, z);
  t.phrase = std::string("Il y a un ") + nom + " sur le " + std::to_string(z) + " : pivot " + NomDeCase(p) +
             ", pinces " + NomDeCase(a) + " et " + NomDeCase(b) + ".";
  return t;
}

// XY-Wing when the pivot has 2 digits, XYZ-Wing when it has 3 and holds z.
std::optional<Trouvaille> Ailes(const GrilleMasques& g, int digitsPivot, const char* nom) {
  for (int p = 0; p < 81; ++p) {
    const MasqueChiffres mp = g.masques[p];
    if (g.valeurs[p] || NombreDeChiffres(mp) != digitsPivot) continue;
    const auto& pairs = PairsDesCases()[p];
    for (size_t i = 0; i < pairs.size(); ++i) {
      const int a = pairs[i];
      if (!Paire(g, a) || NombreDeChiffres(g.masques[a] & mp) != 1 + (digitsPivot - 2)) continue;
      for (size_t j = i + 1; j < pairs.size(); ++j) {
        const int b = pairs[j];
        if (!Paire(g, b) || g.masques[b] == g.masques[a]) continue;
        const MasqueChiffres z = g.masques[a] & g.masques[b];
        if (NombreDeChiffres(z) != 1 || (g.masques[a] | g.masques[b] | mp) != (digitsPivot == 2 ? (mp | z) : mp))
          continue;
        if (digitsPivot == 2 && (mp & z)) continue;
        if (auto t = Aile(g, nom, p, a, b, PremierChiffre(z), digitsPivot == 3)) return t;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Trouvaille> ChercherXYWing(const GrilleMasques& g, const OptionsTechniques&) {
  return Ailes(g, 2, "XY-Wing");
}

std::optional<Trouvaille> ChercherXYZWing(const GrilleMasques& g, const OptionsTechniques&) {
  return Ailes(g, 3, "XYZ-Wing");
}

// Two cells of the same pair {x, y} that do not see each other, and a unit
// where x has only two places, one seen by each: one of the cells is y.
std::optional<Trouvaille> ChercherWWing(const GrilleMasques& g, const OptionsTechniques&) {
  for (int a = 0; a < 81; ++a) {
    if (!Paire(g, a)) continue;
    for (int b = a + 1; b < 81; ++b) {
      if (!Paire(g, b) || g.masques[b] != g.masques[a] || SeVoient(a, b)) continue;
      for (int x : {PremierChiffre(g.masques[a]), 16 - std::countl_zero(g.masques[a])}) {
        const int y = PremierChiffre(static_cast<MasqueChiffres>(g.masques[a] & ~BitDe(x)));
        for (int u = 0; u < NbUnites; ++u) {
          const std::uint16_t places = PlacesDansLUnite(g, u, x);
          if (std::popcount(places) != 2) continue;
          const std::vector<int> lien = CasesDesPlaces(u, places);
          for (int sens = 0; sens < 2; ++sens) {
            const int pa = lien[sens], pb = lien[1 - sens];
            if (pa == a || pa == b || pb == a || pb == b || !SeVoient(pa, a) || !SeVoient(pb, b)) continue;
            Trouvaille t;
            EliminerDesCasesQuiVoient(g, t, {a, b}, y);
            if (t.eliminations.empty()) continue;
            t.cases = {a, b, pa, pb};
            for (int n : {a, b}) t.candidats.push_back(Candidat(n, x, 1)), t.candidats.push_back(Candidat(n, y, 2));
            for (int n : {pa, pb}) t.candidats.push_back(Candidat(n, x, 0));
            RangerLesCases(t);
            t.unites = {u};
            t.phrase = "Il y a un W-Wing sur le " + std::to_string(y) + " : les paires " + NomDeCase(a) + " et " +
                       NomDeCase(b) + " sont liées par le " + std::to_string(x) + " dans " + NomDUnite(u) + ".";
            return t;
          }
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace quadrillo
