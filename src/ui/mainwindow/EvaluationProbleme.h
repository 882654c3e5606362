// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rating of a problem in the player's words.

#include <QString>

#include "program/Partie.h"
#include "puzzles/NiveauProbleme.h"

namespace quadrillo {

// "Niveau : Très difficile (XY-Wing)", "Niveau : au-delà des techniques de
// Quadrillo", or why the problem has no level (no solution, several).
QString TexteDeLaNote(const NoteProbleme& note);

// The problem on the grid: the givens of a saved problem, every value of one
// still being entered.
ValeursGrille ValeursDuProbleme(const Partie& partie);

}  // namespace quadrillo
