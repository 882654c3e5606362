// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text layout shared by problem files (".sdq") and snapshots (".sdqi"):
// one line per cell, 0 to 80, each ended by CR LF when written. A line holds
// the cell's shown digits, then "i" for a given, or "-" and the digit for each
// struck-out digit of a cell that is not a given ("149-4", "5i", "").

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/CompteSolutions.h"
#include "program/Partie.h"

namespace quadrillo {

inline constexpr const char* FinDeLigne = "\r\n";

struct ContenuCase {
  std::string afficher;
  std::string ignorer;
  bool fixe = false;
  bool operator==(const ContenuCase&) const = default;
};

// A whole grid, cell 0 to 80.
using CasesGrille = std::array<ContenuCase, 81>;

// Every cell as it stands.
CasesGrille CasesDeLaGrille(const TabCases& tabCase);

// The values of a grid (0 for an empty cell) as cells of one digit, givens
// or not.
CasesGrille CasesDeValeurs(const ValeursGrille& valeurs, bool fixes);

// The one way a whole grid goes into the 81 cells: each takes its struck-out
// digits, its given mark and its shown digits (in the standard colour) and is
// redrawn, changed or not (the redraw also wipes a slash mark of the last
// game); the cursor then stands at the first position of the first cell that
// is not a given. Touches neither the journal nor the names.
void PoserGrille(Partie& partie, const CasesGrille& cases);

// The first cell from 0 onwards that is not a given; 80 when all are givens
// (the search stops there).
int PremiereCaseNonFixe(const TabCases& tabCase);

// Hides the cursor of the active cell, makes PremiereCaseNonFixe active and
// shows its cursor at the cell's first position.
void PlacerCurseurSurPremiereCaseNonFixe(Partie& partie);

// The line of a cell as a file holds it, without its end of line. A given
// never carries its struck-out digits.
std::string LigneDeCase(const std::string& afficher, const std::string& ignorer, bool fixe);

// The 81 cell lines of the grid, each ended by CR LF: the whole of a write.
std::string TexteGrille(const TabCases& tabCase);

// Takes a line apart: "-" marks the next character as struck out, "i" marks
// a given, anything else is a shown digit. A damaged line is then reduced to
// what a cell can draw: only "1".."9" are kept, the shown digits ascending
// and each once, the struck-out digits each once in their order; and a given
// holds exactly one digit: a cell left with none or several is an ordinary
// cell (neither the cursor nor the mouse enters a given, so its small digits
// could never be edited, and the aids could empty it).
ContenuCase LireLigneCase(std::string_view ligne);

// The lines of a text: CR LF, LF or a lone CR ends a line; a last line without
// an end counts, an end at the very end of the text opens no further line.
std::vector<std::string_view> DecouperLignes(std::string_view texte);

}  // namespace quadrillo
