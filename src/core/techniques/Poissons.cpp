// SPDX-License-Identifier: GPL-3.0-or-later
// The fish: a digit whose places in n lines all lie in n crossing lines
// (X-Wing 2, Swordfish 3, Jellyfish 4). One of the n lines' places is the
// digit's in each crossing line, so it leaves their other cells.

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

std::optional<Trouvaille> Poisson(const GrilleMasques& g, int taille, const char* nom) {
  for (int chiffre = 1; chiffre <= 9; ++chiffre) {
    for (int base : {0, 9}) {  // rows crossed by columns, then columns crossed by rows
      const int travers = 9 - base;
      std::array<std::uint16_t, 9> places{};
      std::uint16_t lignes = 0;  // lines where the digit has 2..taille places
      for (int l = 0; l < 9; ++l) {
        places[l] = PlacesDansLUnite(g, base + l, chiffre);
        const int nb = std::popcount(places[l]);
        if (nb >= 2 && nb <= taille) lignes = static_cast<std::uint16_t>(lignes | (1u << l));
      }
      std::optional<Trouvaille> trouve;
      PourLesSousEnsembles(taille, [&](std::uint16_t m) {
        if ((m & lignes) != m) return false;
        std::uint16_t croisees = 0;
        for (int l = 0; l < 9; ++l)
          if (m & (1u << l)) croisees = static_cast<std::uint16_t>(croisees | places[l]);
        if (std::popcount(croisees) != taille) return false;
        Trouvaille t;
        for (int l = 0; l < 9; ++l) {
          if (m & (1u << l)) t.unites.push_back(base + l);
          if (!(m & (1u << l))) continue;
          for (int n : CasesDesPlaces(base + l, places[l])) t.cases.push_back(n);
        }
        for (int c = 0; c < 9; ++c) {
          if (!(croisees & (1u << c))) continue;
          for (std::int8_t n : CasesDesUnites()[travers + c])
            if (!(m & (1u << IndiceDeLUnite(UnitesDesCases()[n][base ? 1 : 0])))) Eliminer(g, t, n, chiffre);
        }
        if (t.eliminations.empty()) return false;
        RangerLesCases(t);
        for (int n : t.cases) t.candidats.push_back(Candidat(n, chiffre));
        t.phrase = std::string("Il y a un ") + nom + " sur le " + std::to_string(chiffre) + ", dans " +
                   NomDesUnites(t.unites) + ".";
        trouve = std::move(t);
        return true;
      });
      if (trouve) return trouve;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Trouvaille> ChercherXWing(const GrilleMasques& g, const OptionsTechniques&) {
  return Poisson(g, 2, "X-Wing");
}
std::optional<Trouvaille> ChercherSwordfish(const GrilleMasques& g, const OptionsTechniques&) {
  return Poisson(g, 3, "Swordfish");
}
std::optional<Trouvaille> ChercherJellyfish(const GrilleMasques& g, const OptionsTechniques&) {
  return Poisson(g, 4, "Jellyfish");
}

}  // namespace quadrillo
