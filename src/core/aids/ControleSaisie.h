// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks that follow the player's typing: the count of solutions of a
// problem as it is entered, and the end of the game once the last empty cell
// has its value. Both return what the main window shows, never a digit of
// the solution.

#include <optional>
#include <string>

#include "board/CompteSolutions.h"
#include "program/Partie.h"

namespace quadrillo {

inline constexpr const char* messAucuneSolution = "Ce problème n'a aucune solution : vérifiez les chiffres donnés.";
inline constexpr const char* messPlusieursSolutions =
    "Ce problème a plusieurs solutions : il lui manque des chiffres donnés.";

// The value of every single, 0 for the other cells.
ValeursGrille ValeursDesCases(const Partie& partie);

// The givens the count takes: the value of every given when the grid has
// one (a problem playable or pasted with its givens marked: the player's
// values may be wrong), else of every single (a problem being entered, whose
// singles its first save makes givens); 0 for the other cells.
ValeursGrille ValeursDesDonnees(const Partie& partie);

// Nothing when ValeursDesDonnees leave exactly one solution; otherwise
// messAucuneSolution or messPlusieursSolutions.
std::optional<std::string> ControlerLesSolutions(const Partie& partie);
// The same for givens given as values, 0 for a cell without.
std::optional<std::string> ControlerLesSolutions(const ValeursGrille& donnees);

// Whether every cell holds exactly one digit.
bool GrillePleine(const Partie& partie);

// After a digit typed in a cell: when the grid was not full before and is now,
// the answer of "Vérifier fin de partie"; otherwise nothing.
std::optional<std::string> FinDePartieSiPleine(const Partie& partie, bool pleineAvant);

}  // namespace quadrillo
