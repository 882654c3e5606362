// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level of a problem, as the program's own techniques find it: the ladder
// is run on a grid of candidate masks, simplest progress first, again and
// again as a player would, until it finishes the problem or can go no further.

#include <span>

#include "board/CompteSolutions.h"
#include "puzzles/Niveaux.h"

namespace quadrillo {

// Whether the techniques the level allows finish the problem. The uniqueness
// techniques are used only when the caller knows it has one solution.
bool FinitAvecLesAides(const ValeursGrille& probleme, const DefinitionNiveau& niveau, bool solutionUnique);

struct NoteProbleme {
  enum class Verdict { Note, SansSolution, PlusieursSolutions, AuDela };
  Verdict verdict = Verdict::AuDela;
  const DefinitionNiveau* niveau = nullptr;  // the level, for Note only
  // The hardest technique needed, as an index in TableDesTechniques; -1
  // when none was (every value given) or the problem got no level.
  int technique = -1;
};

// The lowest level of niveaux (easiest first) whose techniques finish the
// problem. A problem without exactly one solution gets no level, whatever
// the techniques would do.
NoteProbleme NoterProbleme(const ValeursGrille& probleme,
                           std::span<const DefinitionNiveau> niveaux = NiveauxStandard());

}  // namespace quadrillo
