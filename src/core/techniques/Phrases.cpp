// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/Phrases.h"

#include "techniques/GrilleMasques.h"

namespace quadrillo {

namespace {

// Turns unit, cell and digit numbers into French text, adding 1 to indexes that start at 0. Unit
// names are picked by u / 9 (0 row, 1 column, 2 sector), and the lists all pass through Enumerer
// for their commas and final "et". The trailing spaces here let a number follow directly.
const char* const NomsSingulier[] = {"la ligne ", "la colonne ", "le secteur "};
const char* const NomsPluriel[] = {"les lignes ", "les colonnes ", "les secteurs "};

}  // namespace

std::string NomDeCase(int n) { return "L" + std::to_string(LigneDe(n) + 1) + "C" + std::to_string(ColonneDe(n) + 1); }

std::string NomDUnite(int u) { return NomsSingulier[u / 9] + std::to_string(IndiceDeLUnite(u) + 1); }

// Sectors need their own branch because "de le" contracts to "du" in French.
std::string DeLUnite(int u) {
  return u >= 18 ? "du secteur " + std::to_string(IndiceDeLUnite(u) + 1) : "de " + NomDUnite(u);
}

std::string Enumerer(const std::vector<std::string>& morceaux) {
  std::string s;
  for (size_t i = 0; i < morceaux.size(); ++i) {
    if (i > 0) s += i + 1 == morceaux.size() ? " et " : ", ";
    s += morceaux[i];
  }
  return s;
}

std::string NomDesUnites(const std::vector<int>& unites) {
  if (unites.size() == 1) return NomDUnite(unites[0]);
  // Starting false for an empty list keeps unites[0] from being read below. Units 1 and 7 both
  // give 0 when divided by 9, hence "les lignes 2 et 8".
  bool memeSorte = !unites.empty();
  for (int u : unites) memeSorte = memeSorte && u / 9 == unites[0] / 9;
  std::vector<std::string> morceaux;
  for (int u : unites) morceaux.push_back(memeSorte ? std::to_string(IndiceDeLUnite(u) + 1) : NomDUnite(u));
  return memeSorte ? NomsPluriel[unites[0] / 9] + Enumerer(morceaux) : Enumerer(morceaux);
}

std::string NomDesCases(const std::vector<int>& cases) {
  std::vector<std::string> morceaux;
  for (int n : cases) morceaux.push_back(NomDeCase(n));
  return Enumerer(morceaux);
}

std::string EnumererChiffres(MasqueChiffres m) {
  std::vector<std::string> morceaux;
  for (int d = 1; d <= 9; ++d)
    if (m & BitDe(d)) morceaux.push_back(std::to_string(d));
  return Enumerer(morceaux);
}

}  // namespace quadrillo
