// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key presses and mouse clicks turned into edits of the active cell and into
// commands. The dispatch never talks to the player: a message to show comes
// back in the result. The cells draw themselves; the result names the cells
// whose images an action may have drawn on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/Partie.h"
#include "keys/TabloTouches.h"

namespace quadrillo {

// What the dispatch calls of the aids, wired by the main window.
class ActionsClavier {
 public:
  virtual ~ActionsClavier() = default;
  // Highlights the digit Key ('1'..'9') among the cell's small digits; '0' clears.
  virtual void mettreEnSurbrillance(TCase& cellule, std::uint16_t Key) = 0;
  // Whether some open cell can still be solved on its own.
  virtual bool RechercherSiYaDesSequentiels() = 0;
  // The n-tuple search over the units of one kind (EnLigne, EnColonne, EnSecteur).
  // It makes its own checks, draws its own cells and journals itself; returns
  // the message to show, if any.
  virtual std::optional<std::string> NTuples(int sens) = 0;
};

struct ResultatClavier {
  // Cells acted on, each once; the n-tuple search's own cells are not listed.
  std::vector<int> casesTouchees;
  std::string message;  // to show in a message box when not empty
};

// The main window's key press: Key is a Windows virtual-key code, Shift
// whether Shift is held (only the tabulation action reads it). One bisection
// over the tables; a code that is in no entry changes nothing, pending prefixes
// included. Does nothing before the cells exist.
ResultatClavier FormKeyDown(Partie& partie, const TablesTouches& tables, ActionsClavier& actions,
                            std::uint16_t Key, bool Shift);

// A mouse click at (X, Y) in cell NumeroCase: it becomes the active cell with
// its cursor at that point, unless it is a given (or not a cell number).
ResultatClavier CaseMouseDown(Partie& partie, int NumeroCase, int X, int Y);

// The cell number in an image name "MyImage_n", or -1 when the name has no
// such number.
int NumeroDeCaseDeLImage(std::string_view nom);

}  // namespace quadrillo
