// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid as text, the way players exchange problems: the 81-character line
// ("53..7....6..195...", a digit per given or value, "." for an empty or
// candidate cell) and a 9-line grid of every cell's shown digits, columns
// aligned and "|" between sectors. Reading accepts either form.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "program/Partie.h"

namespace quadrillo {

// The 81-character line of the grid.
std::string LigneDeGrille(const TabCases& tabCase);

// The 9-line grid: each cell's shown digits ("." when it shows none), each
// column as wide as its widest cell, " | " between sectors, lines ended by LF.
std::string GrilleDeCandidats(const TabCases& tabCase);

// A problem read from a text: '1'..'9' for a given, '0' for an empty cell.
using Donnees = std::array<char, 81>;

enum class ErreurGrilleTexte { PasUneGrille, Doublon, Vide };

struct GrilleLue {
  std::optional<Donnees> donnees;
  ErreurGrilleTexte erreur = ErreurGrilleTexte::PasUneGrille;
  // For Doublon: the digit and where it repeats (kind EnLigne, EnColonne,
  // EnSecteur and the unit 0..8).
  char chiffre = '0';
  int sens = 0;
  int unite = 0;
};

// Reads a problem: an 81-character line (digits, "0" or "." for an empty
// cell; whitespace and line breaks ignored) or the 9-line grid (a cell of one
// digit is a given, any other is empty). Refuses a text that is neither, a
// digit twice in a unit, or a grid without a given. Never throws.
GrilleLue LireGrilleTexte(std::string_view texte);

// The French message for a refused text.
std::string MessageGrilleRefusee(const GrilleLue& lue);

}  // namespace quadrillo
