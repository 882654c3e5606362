// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/GrilleMasques.h"

#include <algorithm>

namespace quadrillo {

namespace {

// Builds the fixed geometry of the board once, and makes grids of values and candidate masks. The
// constructor derives each cell's row, column and sector numbers first, then inverts them into the
// cell list of each unit; peers come from comparing cells pairwise. The accessors return
// references into one shared instance, made on first use. Placer and GrilleDeValeurs walk its peer
// lists to strike digits, while GrilleDeLaPartie takes its masks from the game instead.
struct Tables {
  TableUnites unites{};
  std::array<std::array<std::int8_t, 20>, 81> pairs{};
  std::array<std::array<std::int8_t, 3>, 81> unitesDesCases{};

  Tables() {
    for (int n = 0; n < 81; ++n) {
      const int u[3] = {LigneDe(n), 9 + ColonneDe(n), 18 + SecteurDe(n)};
      for (int k = 0; k < 3; ++k) unitesDesCases[n][k] = static_cast<std::int8_t>(u[k]);
    }
    // rempli[u] is the next free slot of unit u. Visiting cells in rising order keeps each unit
    // sorted, which the position bits of the searches rely on.
    std::array<int, NbUnites> rempli{};
    for (int n = 0; n < 81; ++n)
      for (std::int8_t u : unitesDesCases[n]) unites[u][rempli[u]++] = static_cast<std::int8_t>(n);
    for (int n = 0; n < 81; ++n) {
      int k = 0;
      for (int m = 0; m < 81; ++m)
        if (m != n && (LigneDe(m) == LigneDe(n) || ColonneDe(m) == ColonneDe(n) || SecteurDe(m) == SecteurDe(n)))
          pairs[n][k++] = static_cast<std::int8_t>(m);
    }
  }
};

const Tables& LesTables() {
  static const Tables t;
  return t;
}

}  // namespace

const TableUnites& CasesDesUnites() { return LesTables().unites; }
const std::array<std::array<std::int8_t, 20>, 81>& PairsDesCases() { return LesTables().pairs; }
const std::array<std::array<std::int8_t, 3>, 81>& UnitesDesCases() { return LesTables().unitesDesCases; }

bool SeVoient(int a, int b) {
  return a != b && (LigneDe(a) == LigneDe(b) || ColonneDe(a) == ColonneDe(b) || SecteurDe(a) == SecteurDe(b));
}

// Emptying the cell's own mask makes Possible false for every digit there. chiffre must be 1 to 9,
// since BitDe shifts by chiffre - 1.
void GrilleMasques::Placer(int n, int chiffre) {
  valeurs[n] = static_cast<std::uint8_t>(chiffre);
  masques[n] = 0;
  for (std::int8_t p : PairsDesCases()[n]) Rayer(p, chiffre);
}

bool GrilleMasques::Finie() const {
  return std::none_of(valeurs.begin(), valeurs.end(), [](std::uint8_t v) { return v == 0; });
}

bool GrilleMasques::Bloquee() const {
  for (int n = 0; n < 81; ++n)
    if (valeurs[n] == 0 && masques[n] == 0) return true;
  for (const auto& unite : CasesDesUnites()) {
    MasqueChiffres couvert = 0;
    // A filled cell has an empty mask, so its value must be counted here or its digit would seem
    // to have no place.
    for (std::int8_t n : unite) couvert |= valeurs[n] ? BitDe(valeurs[n]) : masques[n];
    if (couvert != TousLesChiffres) return true;
  }
  return false;
}

GrilleMasques GrilleDeValeurs(const ValeursGrille& valeurs) {
  GrilleMasques g;
  g.masques.fill(TousLesChiffres);
  for (int n = 0; n < 81; ++n)
    if (valeurs[n] >= 1 && valeurs[n] <= 9) g.valeurs[n] = valeurs[n];
  for (int n = 0; n < 81; ++n) {
    // A zero must not reach Rayer, where BitDe would shift by -1.
    if (g.valeurs[n] == 0) continue;
    g.masques[n] = 0;
    for (std::int8_t p : PairsDesCases()[n]) g.Rayer(p, g.valeurs[n]);
  }
  for (int n = 0; n < 81; ++n)
    if (g.valeurs[n]) g.masques[n] = 0;
  return g;
}

GrilleMasques GrilleDeTexte(const std::string& texte) {
  ValeursGrille v{};
  // A short text leaves the remaining cells empty; characters past the 81st are ignored.
  for (size_t n = 0; n < v.size() && n < texte.size(); ++n)
    if (texte[n] >= '1' && texte[n] <= '9') v[n] = static_cast<std::uint8_t>(texte[n] - '0');
  return GrilleDeValeurs(v);
}

GrilleMasques GrilleDeLaPartie(const Partie& partie) {
  GrilleMasques g;
  for (int n = 0; n < 81; ++n) {
    const TCase& c = *partie.tabCase[static_cast<size_t>(n)];
    g.valeurs[n] = static_cast<std::uint8_t>(ValeurDeLaCase(c));
    g.masques[n] = g.valeurs[n] ? 0 : MasqueNonVisiblesExcl(partie, n);
  }
  return g;
}

}  // namespace quadrillo
