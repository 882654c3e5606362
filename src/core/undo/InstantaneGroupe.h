// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's values as a group journal entry keeps them: for every cell that
// is not a given and shows exactly one digit, in increasing cell number, the
// cell number then the character code of its digit.

#include <cstdint>
#include <vector>

#include "program/Partie.h"

namespace quadrillo {

int CompterCasesA1(const TabCases& tabCase);
// Fills ListeCases, which must already hold 2 * CompterCasesA1 bytes; returns its length.
int CollecterCasesA1(const TabCases& tabCase, std::vector<std::uint8_t>& ListeCases);
// True when the present grid gives exactly ListeCases.
bool ComparerCasesA1(const TabCases& tabCase, const std::vector<std::uint8_t>& ListeCases);

}  // namespace quadrillo
