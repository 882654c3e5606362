// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid as a group journal entry keeps it: every cell that is not a given,
// in increasing cell number, whole (shown digits, strike-outs, colour codes),
// so that undoing an aid's run gives back exactly what the player had.

#include <vector>

#include "program/Partie.h"

namespace quadrillo {

// The number of cells that are not givens.
int CompterCasesA1(const TabCases& tabCase);
// Makes ListeCases the non-given cells, whole; returns their number.
int CollecterCasesA1(const TabCases& tabCase, std::vector<CaseGardee>& ListeCases);
// True when the present grid gives exactly ListeCases.
bool ComparerCasesA1(const TabCases& tabCase, const std::vector<CaseGardee>& ListeCases);

}  // namespace quadrillo
