// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/ExecutionGroupee.h"

#include "undo/InstantaneGroupe.h"

namespace quadrillo {

// Brackets one run of an aid: the constructor takes the state before it, Terminer compares and
// journals. No destructor calls Terminer, so leaving early would keep the cursor hidden.
ExecutionGroupee::ExecutionGroupee(Partie& partie) : partie_(partie) {
  CollecterCasesA1(partie_.tabCase, avant_);
  partie_.CaseActive().Set_Cursor(false);
}

void ExecutionGroupee::Terminer(TypeDefaire Typ) {
  partie_.CaseActive().Set_Cursor(true);
  if (partie_.journal && !ComparerCasesA1(partie_.tabCase, avant_)) partie_.journal->FillDefaire(Typ, 0, 0, avant_);
}

}  // namespace quadrillo
