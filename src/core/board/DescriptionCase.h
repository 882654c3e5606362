// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a cell: its name by place and its content in
// words, the same things a sighted player reads off the grid.

#include <string>

namespace quadrillo {

// "Lig<row>Col<column>", rows and columns from 1, for cell n (0..80).
std::string NomAccessibleCase(int n);

// The content as drawn: "vide", the value ("5", or "donnée 7" for a given)
// or "candidats 2 5 9" (the small digits that are drawn), then the
// struck-out digits in ascending order (", barrés 4 7"). Characters other
// than 1..9 are left out, as the drawing leaves them out.
std::string DescriptionCase(const std::string& Afficher, const std::string& Ignorer, bool Fixe);

}  // namespace quadrillo
