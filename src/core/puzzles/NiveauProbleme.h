// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level of a problem, as the program's own aids find it: the aids are run
// on a grid of their own, the way a player would run them, until they finish
// the problem or can go no further.

#include <optional>

#include "board/CompteSolutions.h"

namespace quadrillo {

enum class Niveau { Facile, Moyen, Difficile };

// "Facile", "Moyen", "Difficile".
const char* NomDuNiveau(Niveau niveau);

// Whether the aids allowed up to plafond finish the problem:
// - Facile: "Calculer les chiffres évidents" alone;
// - Moyen: besides, all the candidates with the strike-outs a player reads in
//   them (a digit left in one cell of a unit is that cell's), each cell left
//   with one digit then found by the sequential test and given by the TVP;
// - Difficile: besides, the strike-outs the n-tuples found by the search show
//   (other digits of a hidden tuple's cells, a naked tuple's digits elsewhere
//   in its unit).
bool FinitAvecLesAides(const ValeursGrille& probleme, Niveau plafond);

// The lowest level whose aids finish the problem; nothing when even the
// n-tuple search leaves it unfinished.
std::optional<Niveau> NoterProbleme(const ValeursGrille& probleme);

}  // namespace quadrillo
