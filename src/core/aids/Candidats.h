// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules still allow in a cell, and the two aids that write it into
// the grid. A single is a cell showing exactly one digit; only singles
// constrain their peers (the other cells of the row, column and sector).

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "program/Partie.h"

namespace quadrillo {

// Set of digits: bit d-1 stands for the digit d.
using MasqueChiffres = std::uint16_t;
inline constexpr MasqueChiffres TousLesChiffres = 0x1FF;

MasqueChiffres MasqueDeChiffres(const std::string& chiffres);  // characters other than 1..9 are left out
std::string ChiffresDuMasque(MasqueChiffres masque);           // ascending digit string
inline int NombreDeChiffres(MasqueChiffres masque) { return std::popcount(masque); }

// The digit a single holds, as 1..9; 0 for a cell that is not a single.
int ValeurDeLaCase(const TCase& c);

// Digits held by no single among the peers of LaCase; empty set for a single.
MasqueChiffres MasqueNonVisibles(const Partie& partie, int LaCase);
// The same less the cell's struck-out digits.
MasqueChiffres MasqueNonVisiblesExcl(const Partie& partie, int LaCase);

std::string ChiffresNonVisibles(const Partie& partie, int LaCase);
std::string ChiffresNonVisiblesExcl(const Partie& partie, int LaCase);

// "Calculer les chiffres évidents": fills every open cell left with exactly
// one digit (struck-out digits ignored), pass after pass until a pass writes
// nothing or the grid is won. Records one DfrEvident group entry when a
// cell changed. Returns messTermine when the grid is won, else nothing.
std::optional<std::string> CalculerLesEvidents(Partie& partie);

// "Calculer les TVP (petits chiffres)": one pass giving every open cell its
// possible digits. Refused, grid untouched, with messSequentielsInterdit when
// VerifSequentiels is set and a cell is solvable sequentially. Records one
// DfrTVP group entry when a cell changed, candidates alone included.
std::optional<std::string> CalculerLesTVP(Partie& partie);

}  // namespace quadrillo
