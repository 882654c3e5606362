// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole grid whose cells record into the real undo journal.

#include <memory>

#include "support/PartieDeTest.h"
#include "undo/TDefaire.h"

namespace quadrillo::test {

struct PartieAvecDefaire : PartieDeTest {
  // Cells keep the journal they were made with, so they are made again here.
  PartieAvecDefaire() {
    partie.journal = &defaire;
    for (int n = 0; n < 81; ++n) {
      auto img = std::make_unique<FausseImage>();
      images[static_cast<size_t>(n)] = img.get();
      partie.CreerCase(n, std::move(img));
    }
  }

  TCase& Case(int n) { return partie.Case(n); }

  JournalDefaire defaire;
};

}  // namespace quadrillo::test
