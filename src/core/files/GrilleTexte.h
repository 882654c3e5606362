// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid as text, the way players exchange problems: the 81-character line
// of the givens ("53..7....6..195...") and the candidate grid of every
// cell's shown digits. Reading accepts these and the other forms players
// paste from elsewhere, alone or inside a longer text.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/CompteSolutions.h"
#include "files/FormatGrille.h"
#include "files/FormesGrille.h"
#include "program/Partie.h"

namespace quadrillo {

// The 81-character line of the givens, "." for every other cell; while a
// problem is entered (no cell a given yet), of its cells of one digit.
std::string LigneDesDonnees(const TabCases& tabCase);

// The 9-line grid as players post it: each cell's shown digits ("." when it
// shows none, "i" after the digit of a given), each column as wide as its
// widest cell, " | " between sectors, a "---+---" rule between bands, lines
// ended by LF.
std::string GrilleDeCandidats(const TabCases& tabCase);

// What "Copier la grille" puts on the clipboard: the givens line, a line end,
// then the candidate grid. LireGrilleTexte reads it back as the grid.
std::string TexteDeLaGrille(const TabCases& tabCase);

// The givens read from a text: '1'..'9' for a given, '0' for any other cell.
using Donnees = std::array<char, 81>;

// No grid text is longer: the widest form, a framed candidate grid whose
// every cell holds nine digits, is under 1,500 characters, and a text padded
// with blanks to ten times that is still read. Anything longer is refused
// before it is taken apart.
inline constexpr std::size_t LongueurMaxGrilleTexte = 16 * 1024;

enum class ErreurGrilleTexte { PasUneGrille, Doublon, NombreDeCases, DeuxGrilles };

struct GrilleLue {
  std::optional<Donnees> donnees;
  // When donnees is set: every cell as read, its shown digits and whether the
  // text marks it a given (struck-out digits only from LireGrilleCopiee).
  CasesLues cases{};
  // Whether the text marks its givens: then they alone are givens, its other
  // cells of one digit being the player's values; otherwise every cell of
  // one digit is a given.
  bool marquees = false;
  ErreurGrilleTexte erreur = ErreurGrilleTexte::PasUneGrille;
  // For Doublon: the digit and where it repeats (kind EnLigne, EnColonne,
  // EnSecteur and the unit 0..8).
  char chiffre = '0';
  int sens = 0;
  int unite = 0;
  // For NombreDeCases: how many cells the text holds.
  int casesTrouvees = 0;
};

// Reads the grid a text holds, alone or among sentences (a forum post, a
// title line above it): a block of lines in one of the forms FormesGrille
// reads, or an 81-character word inside a sentence. A byte-order mark is
// skipped and no-break spaces are blanks. When the text holds a grid twice,
// or a grid and its givens alone (as a copy writes them), the fuller one is
// read. Refuses a text with no grid, two different grids, givens that repeat
// a digit in a unit (the player's values may), or a text longer than
// LongueurMaxGrilleTexte; a text of one character per cell that is not 81
// long says how many it holds. An empty grid is a grid. Never throws.
GrilleLue LireGrilleTexte(std::string_view texte);

// The grid under the program's own clipboard type: the 81 cell lines of a
// snapshot, so that a copy pasted back keeps the struck-out digits, which no
// forum form carries.
std::string GrilleCopiee(const TabCases& tabCase);

// Reads GrilleCopiee's text back, as LireGrilleTexte reads a grid. Anything
// that is not exactly 81 lines of cell characters is PasUneGrille (the caller
// then reads the plain text); givens that repeat a digit are Doublon.
GrilleLue LireGrilleCopiee(std::string_view texte);

// The French message for a refused text.
std::string MessageGrilleRefusee(const GrilleLue& lue);

}  // namespace quadrillo
