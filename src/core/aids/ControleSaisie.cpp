// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/ControleSaisie.h"

#include <algorithm>

#include "aids/Candidats.h"
#include "aids/Verifications.h"

namespace quadrillo {

// Reduces the grid to 81 numbers, 0 standing for a cell that is not a single, so that solutions
// can be counted on plain values. Separately, a grid that has just become full is handed to the
// end-of-game check.
ValeursGrille ValeursDesCases(const Partie& partie) {
  ValeursGrille v{};
  for (int n = 0; n < 81; ++n) v[static_cast<size_t>(n)] = static_cast<std::uint8_t>(ValeurDeLaCase(*partie.tabCase[n]));
  return v;
}

ValeursGrille ValeursDesDonnees(const Partie& partie) {
  // With no fixed cell, every single counts as a given; as soon as one is fixed, the singles that
  // are not fixed become 0.
  const bool fixes = std::any_of(partie.tabCase.begin(), partie.tabCase.end(), [](const auto& c) { return c->GetFixe(); });
  ValeursGrille v = ValeursDesCases(partie);
  for (std::size_t n = 0; n < v.size(); ++n)
    if (fixes && !partie.tabCase[n]->GetFixe()) v[n] = 0;
  return v;
}

std::optional<std::string> ControlerLesSolutions(const Partie& partie) {
  return ControlerLesSolutions(ValeursDesDonnees(partie));
}

std::optional<std::string> ControlerLesSolutions(const ValeursGrille& donnees) {
  switch (CompterSolutions(donnees)) {
    case 0: return messAucuneSolution;
    case 1: return std::nullopt;
    default: return messPlusieursSolutions;
  }
}

bool GrillePleine(const Partie& partie) {
  for (const auto& c : partie.tabCase)
    if (c->GetAfficher().size() != 1) return false;
  return true;
}

std::optional<std::string> FinDePartieSiPleine(const Partie& partie, bool pleineAvant) {
  // pleineAvant must be taken before the change: only the step from not full to full triggers the
  // check.
  if (pleineAvant || !GrillePleine(partie)) return std::nullopt;
  return VerifierFinDePartie(partie);
}

}  // namespace quadrillo
