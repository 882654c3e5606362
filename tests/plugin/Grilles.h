// SPDX-License-Identifier: GPL-3.0-or-later
// The givens of the fixture pages, row by row.
#pragma once

#include <string_view>

namespace essai {

// esudoku.html, lesudokulobs.html
inline constexpr std::string_view grilleA =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// esudoku_minuscules.html, lesudokulobs_desordre.html
inline constexpr std::string_view grilleB =
    "000260701680070090190004500820100040004602900050003028009300074040050036703018000";
// programmetv.html
inline constexpr std::string_view grilleC =
    "100920000524010000000000070050008102000000000402700090060000000000030945000071006";

inline constexpr std::string_view titreObs = "SudokuNouvelObs-Sudoku No1234 - Expert";
inline constexpr std::string_view titreTv = "ProgrammeTv_Grille du 12-03-2024_Niveau 4-5";

}  // namespace essai
