// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many ways the rules leave to fill a grid: the check made on a problem
// as it is entered. Only the count comes out; the solution found on the way
// is never handed back.

#include <array>
#include <cstdint>

namespace quadrillo {

// The 81 values row by row: 0 for an empty cell, 1..9 a value.
using ValeursGrille = std::array<std::uint8_t, 81>;

// The number of complete grids that keep every value and obey the rules,
// counted up to limite and no further (1 and 2 tell unique from several).
// Values that already break the rules, or lie outside 0..9, give 0.
int CompterSolutions(const ValeursGrille& valeurs, int limite = 2);

// The same count with the digits of a mask counted by a table, the way
// taken on a processor without the instruction: lets one machine test both.
int CompterSolutionsParTable(const ValeursGrille& valeurs, int limite = 2);

// For each cell, the digits it may still take (bit d-1 for the digit d).
using ChiffresPermis = std::array<std::uint16_t, 81>;
// The same count, each empty cell kept to its permitted digits: a grid whose
// player struck out a digit the solution needs has none left.
int CompterSolutionsAvecPermis(const ValeursGrille& valeurs, const ChiffresPermis& permis, int limite = 2);

}  // namespace quadrillo
