// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level of a problem, as the program's own aids find it: the aids are run
// on a grid of their own, the way a player would run them, until they finish
// the problem or can go no further.

#include <span>

#include "board/CompteSolutions.h"
#include "puzzles/Niveaux.h"

namespace quadrillo {

// Whether the aids the level allows finish the problem.
bool FinitAvecLesAides(const ValeursGrille& probleme, const DefinitionNiveau& niveau);

struct NoteProbleme {
  enum class Verdict { Note, SansSolution, PlusieursSolutions, AuDela };
  Verdict verdict = Verdict::AuDela;
  const DefinitionNiveau* niveau = nullptr;  // the level, for Note only
};

// The lowest level of niveaux whose aids finish the problem. A problem
// without exactly one solution gets no level, whatever the aids would do.
NoteProbleme NoterProbleme(const ValeursGrille& probleme,
                           std::span<const DefinitionNiveau> niveaux = NiveauxStandard());

}  // namespace quadrillo
