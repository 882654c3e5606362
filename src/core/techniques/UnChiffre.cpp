// SPDX-License-Identifier: GPL-3.0-or-later
// Two strong links of one digit joined by cells that see each other
// (Skyscraper: two parallel lines; Two-String Kite: a row and a column joined
// in a sector). One of the two free ends holds the digit, so it leaves every
// cell that sees both.

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

// The two places of chiffre in unit u, or nothing when it has more or fewer.
std::optional<std::vector<int>> LienFort(const GrilleMasques& g, int u, int chiffre) {
  const std::uint16_t places = PlacesDansLUnite(g, u, chiffre);
  if (std::popcount(places) != 2) return std::nullopt;
  return CasesDesPlaces(u, places);
}

// Links a0-a1 and b0-b1 joined by a1 and b1 seeing each other; the ends are a0 and b0.
std::optional<Trouvaille> DeuxLiens(const GrilleMasques& g, int chiffre, int ua, int ub, const std::vector<int>& a,
                                    const std::vector<int>& b, const char* nom) {
  Trouvaille t;
  EliminerDesCasesQuiVoient(g, t, {a[0], b[0]}, chiffre);
  if (t.eliminations.empty()) return std::nullopt;
  t.cases = {a[0], a[1], b[0], b[1]};
  t.unites = {ua, ub};
  for (int n : {a[0], b[0]}) t.candidats.push_back(Candidat(n, chiffre, 0));
  for (int n : {a[1], b[1]}) t.candidats.push_back(Candidat(n, chiffre, 1));
  RangerLesCases(t);
  t.phrase = std::string("Il y a un ") + nom + " sur le " + std::to_string(chiffre) + ", dans " +
             NomDesUnites(t.unites) + " : " + NomDeCase(a[0]) + " ou " + NomDeCase(b[0]) + " est un " +
             std::to_string(chiffre) + ".";
  return t;
}

}  // namespace

std::optional<Trouvaille> ChercherSkyscraper(const GrilleMasques& g, const OptionsTechniques&) {
  for (int chiffre = 1; chiffre <= 9; ++chiffre)
    for (int base : {0, 9})
      for (int l1 = base; l1 < base + 9; ++l1) {
        auto a = LienFort(g, l1, chiffre);
        if (!a) continue;
        for (int l2 = l1 + 1; l2 < base + 9; ++l2) {
          auto b = LienFort(g, l2, chiffre);
          if (!b) continue;
          // Exactly one end of each in a common crossing line: that pair is the base.
          for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
              const bool joints =
                  base ? LigneDe((*a)[i]) == LigneDe((*b)[j]) : ColonneDe((*a)[i]) == ColonneDe((*b)[j]);
              const bool autres = base ? LigneDe((*a)[1 - i]) == LigneDe((*b)[1 - j])
                                       : ColonneDe((*a)[1 - i]) == ColonneDe((*b)[1 - j]);
              if (!joints || autres) continue;
              if (auto t = DeuxLiens(g, chiffre, l1, l2, {(*a)[1 - i], (*a)[i]}, {(*b)[1 - j], (*b)[j]}, "Skyscraper"))
                return t;
            }
        }
      }
  return std::nullopt;
}

std::optional<Trouvaille> ChercherTwoStringKite(const GrilleMasques& g, const OptionsTechniques&) {
  for (int chiffre = 1; chiffre <= 9; ++chiffre)
    for (int ligne = 0; ligne < 9; ++ligne) {
      auto a = LienFort(g, ligne, chiffre);
      if (!a) continue;
      for (int colonne = 9; colonne < 18; ++colonne) {
        auto b = LienFort(g, colonne, chiffre);
        if (!b) continue;
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) {
            const int ja = (*a)[i], jb = (*b)[j], fa = (*a)[1 - i], fb = (*b)[1 - j];
            if (ja == jb || fa == fb || ja == fb || fa == jb || SecteurDe(ja) != SecteurDe(jb)) continue;
            if (auto t = DeuxLiens(g, chiffre, ligne, colonne, {fa, ja}, {fb, jb}, "Two-String Kite")) return t;
          }
      }
    }
  return std::nullopt;
}

}  // namespace quadrillo
