// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid as text, the way players exchange problems: the 81-character line
// ("53..7....6..195...", a digit per given or value, "." for an empty or
// candidate cell) and a 9-line grid of every cell's shown digits, columns
// aligned and "|" between sectors. Reading accepts these and the other forms
// players paste from elsewhere.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/FormatGrille.h"
#include "program/Partie.h"

namespace quadrillo {

// The 81-character line of the grid.
std::string LigneDeGrille(const TabCases& tabCase);

// The 9-line grid: each cell's shown digits ("." when it shows none, "i"
// after the digit of a given), each column as wide as its widest cell, " | "
// between sectors, lines ended by LF.
std::string GrilleDeCandidats(const TabCases& tabCase);

// A problem read from a text: '1'..'9' for a cell of one digit, '0' for any
// other.
using Donnees = std::array<char, 81>;
using CasesLues = CasesGrille;

// No grid text is longer: the widest form, a framed candidate grid whose
// every cell holds nine digits, is under 1,500 characters, and a text padded
// with blanks to ten times that is still read. Anything longer is refused
// before it is taken apart.
inline constexpr std::size_t LongueurMaxGrilleTexte = 16 * 1024;

enum class ErreurGrilleTexte { PasUneGrille, Doublon, Vide };

struct GrilleLue {
  std::optional<Donnees> donnees;
  // When donnees is set: every cell as read, its shown digits and whether the
  // text marks it a given (never any struck-out digit).
  CasesLues cases{};
  ErreurGrilleTexte erreur = ErreurGrilleTexte::PasUneGrille;
  // For Doublon: the digit and where it repeats (kind EnLigne, EnColonne,
  // EnSecteur and the unit 0..8).
  char chiffre = '0';
  int sens = 0;
  int unite = 0;
};

// Reads a grid. One character per cell: '1'..'9', or '0' '.' '_' '*' for an
// empty cell, in any layout (one line, nine lines, digits separated by blanks,
// commas or semicolons, a boxed grid of "|" "-" "+" rules); or the candidate
// grid: nine lines of nine cells separated by blanks and "|", a cell being
// its digits ("149"), a digit then "i" for a given, or an empty-cell mark;
// or nine lines of nine such cells between commas, semicolons or tabs, as a
// spreadsheet gives them, an empty field being an empty cell. A cell of one
// digit is a value unless marked a given. A byte-order mark is skipped and
// no-break spaces are blanks; rule lines ("---+---", ".---.") and blank
// lines are skipped. Refuses a text that is none of these or longer than
// LongueurMaxGrilleTexte, a digit twice in a unit among the cells of one
// digit, or a grid without a digit. Never throws.
GrilleLue LireGrilleTexte(std::string_view texte);

// The French message for a refused text.
std::string MessageGrilleRefusee(const GrilleLue& lue);

}  // namespace quadrillo
