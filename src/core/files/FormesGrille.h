// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms a grid is pasted in, each read from a block of lines that holds
// nothing else: one character per cell, the candidate grid, and the fields
// of a spreadsheet. GrilleTexte finds the blocks inside a text.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "files/FormatGrille.h"

namespace quadrillo {

using CasesLues = CasesGrille;

bool EstBlancGrille(char c);

// A rule of a boxed grid: dashes or equals signs, with corners and crossings
// ("+", "|", "*", and the ".", ":" and "'" of framed candidate grids).
bool EstRegleGrille(std::string_view ligne);

// Whether a line holds only what a grid line may hold (digits, empty-cell
// marks, the given mark, blanks, rules, field separators): a line of a
// sentence holds letters.
bool PeutEtreDeGrille(std::string_view ligne);

struct FormeLue {
  std::optional<CasesLues> cases;
  // A text of one character per cell with a number of cells other than 81:
  // how many it holds; -1 for any other refusal.
  int casesTrouvees = -1;
};

// Reads the block as the one form it is in. With a comma, semicolon or tab,
// every field is a cell: nine lines of nine fields, or one line of 81, a
// separator may end a line. Otherwise a candidate grid (nine lines of nine
// cells between blanks and "|"), or else one character per cell in any
// layout. A cell of several digits lists each of 1..9 at most once; a
// given is one digit followed by "i". Rule lines and blank lines are skipped.
FormeLue LireForme(const std::vector<std::string_view>& lignes);

}  // namespace quadrillo
