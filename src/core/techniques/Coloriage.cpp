// SPDX-License-Identifier: GPL-3.0-or-later
// Simple colouring: the places of one digit tied by strong links (a unit
// where it has two places) take two colours, one of which is true. Two cells
// of one colour that see each other make that colour false (colour wrap); a
// cell that sees both colours cannot hold the digit (colour trap).

#include <array>

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

struct Composante {
  std::vector<int> cases;
  std::array<std::int8_t, 81> couleur{};  // -1 outside, else 0 or 1
};

// Colours, from depart, the cells the strong links of chiffre reach; false when the links do not two-colour.
bool Colorier(const std::array<std::vector<int>, 81>& liens, int depart, Composante& c) {
  c.couleur.fill(-1);
  c.couleur[depart] = 0;
  c.cases = {depart};
  for (size_t k = 0; k < c.cases.size(); ++k) {
    const int n = c.cases[k];
    for (int m : liens[n]) {
      if (c.couleur[m] == c.couleur[n]) return false;
      if (c.couleur[m] >= 0) continue;
      c.couleur[m] = static_cast<std::int8_t>(1 - c.couleur[n]);
      c.cases.push_back(m);
    }
  }
  return true;
}

Trouvaille Montrer(const Composante& c, int chiffre) {
  Trouvaille t;
  t.cases = c.cases;
  RangerLesCases(t);
  for (int n : t.cases) t.candidats.push_back(Candidat(n, chiffre, c.couleur[n]));
  return t;
}

std::optional<Trouvaille> Examiner(const GrilleMasques& g, const Composante& c, int chiffre) {
  const std::string ch = std::to_string(chiffre);
  for (int couleur = 0; couleur < 2; ++couleur)
    for (int a : c.cases)
      for (int b : c.cases)
        if (a < b && c.couleur[a] == couleur && c.couleur[b] == couleur && SeVoient(a, b)) {
          Trouvaille t = Montrer(c, chiffre);
          for (int n : c.cases)
            if (c.couleur[n] == couleur) Eliminer(g, t, n, chiffre);
          t.phrase = "Il y a un coloriage simple sur le " + ch + " : " + NomDeCase(a) + " et " + NomDeCase(b) +
                     " ont la même couleur et se voient, cette couleur est fausse.";
          return t;
        }
  Trouvaille t = Montrer(c, chiffre);
  for (int n = 0; n < 81; ++n) {
    if (c.couleur[n] >= 0 || !g.Possible(n, chiffre)) continue;
    bool vues[2] = {false, false};
    for (int m : c.cases)
      if (SeVoient(n, m)) vues[c.couleur[m]] = true;
    if (vues[0] && vues[1]) Eliminer(g, t, n, chiffre);
  }
  if (t.eliminations.empty()) return std::nullopt;
  t.phrase = "Il y a un coloriage simple sur le " + ch + " : " + NomDesCases(t.cases) +
             " prennent deux couleurs, et une case qui voit les deux ne peut avoir le " + ch + ".";
  return t;
}

}  // namespace

std::optional<Trouvaille> ChercherColoriage(const GrilleMasques& g, const OptionsTechniques&) {
  for (int chiffre = 1; chiffre <= 9; ++chiffre) {
    std::array<std::vector<int>, 81> liens;
    for (int u = 0; u < NbUnites; ++u) {
      const std::uint16_t places = PlacesDansLUnite(g, u, chiffre);
      if (std::popcount(places) != 2) continue;
      const std::vector<int> lien = CasesDesPlaces(u, places);
      liens[lien[0]].push_back(lien[1]);
      liens[lien[1]].push_back(lien[0]);
    }
    std::array<bool, 81> vue{};
    for (int n = 0; n < 81; ++n) {
      if (vue[n] || liens[n].empty()) continue;
      Composante c;
      const bool bonne = Colorier(liens, n, c);
      for (int m : c.cases) vue[m] = true;
      if (!bonne || c.cases.size() < 3) continue;
      if (auto t = Examiner(g, c, chiffre)) return t;
    }
  }
  return std::nullopt;
}

}  // namespace quadrillo
