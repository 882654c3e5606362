// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Indice": the simplest technique that makes progress on the game as it
// stands, told in three presses: its sentence, then its cells in colour,
// then its strike-outs (or its value) done. A grid that has no solution left
// is said to be wrong first, and where only at the next press.

#include <optional>
#include <string>

#include "techniques/AideTechnique.h"

namespace quadrillo {

class Indice {
 public:
  // One press of "Indice"; the text to show, empty for none. A press on a
  // grid changed since the last one starts over.
  std::string Suivant(Partie& partie);

 private:
  enum class Etape { Rien, Erreur, Annonce, Couleurs };
  std::string Commencer(Partie& partie, const GrilleMasques& g);
  Etape etape_ = Etape::Rien;
  std::optional<Trouvaille> trouvaille_;
  GrilleMasques vue_{};  // the grid as the last press left it
  // The givens last counted and whether they have one solution: they change
  // only with the problem, and the count is the slowest part of a press.
  std::optional<ValeursGrille> donnees_;
  bool solutionUnique_ = false;
};

// Whether the game's values and struck-out digits leave no solution.
bool GrilleSansSolution(const GrilleMasques& g);

// The cells wrong on their own against the problem's givens: a value no
// solution has, or struck-out digits that take the solution's away. The
// sentence that names them.
std::string OuSontLesErreurs(const Partie& partie);

}  // namespace quadrillo
