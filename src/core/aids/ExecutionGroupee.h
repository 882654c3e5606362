// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of an aid that may change many cells: the non-given cells are taken
// whole before the run and the cursor of the active cell is hidden; at the
// end the cursor is shown again and one group entry is journalled if any of
// those cells changed (a value, a candidate, a strike-out or a colour).

#include <vector>

#include "program/Partie.h"

namespace quadrillo {

class ExecutionGroupee {
 public:
  explicit ExecutionGroupee(Partie& partie);
  ExecutionGroupee(const ExecutionGroupee&) = delete;
  ExecutionGroupee& operator=(const ExecutionGroupee&) = delete;
  // Typ: the group kind (DfrEvident, DfrTVP, DfrNtuples, DfrTechnique, DfrIndice).
  void Terminer(TypeDefaire Typ);

 private:
  Partie& partie_;
  std::vector<CaseGardee> avant_;
};

}  // namespace quadrillo
