// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finding shown on the game and done there: the cells it names take the
// n-tuple colours, its strike-outs become struck-out digits, a value it
// places becomes the cell's single. Each run is one group entry of the
// journal, made by the caller (ExecutionGroupee).

#include <string>

#include "program/Partie.h"
#include "techniques/TableTechniques.h"

namespace quadrillo {

// The values of the givens, 0 elsewhere.
ValeursGrille DonneesDeLaPartie(const Partie& partie);
// What the techniques may rely on in this game: one solution when the givens have exactly one.
OptionsTechniques OptionsDeLaPartie(const Partie& partie);

// Every open cell the finding names that keeps two possible digits or more
// shows them: the pattern's in the colour of their group (ColorTuple1..4),
// those it strikes in ColorHorsjeu, the others in ColorStandard.
void MontrerTrouvaille(Partie& partie, const Trouvaille& t);

// Strikes its candidates out (each cell then shows its possible digits, the
// pattern's still coloured; one left with a single possible digit only loses
// the struck ones, as by the player's own strike) or places its value.
void FaireTrouvaille(Partie& partie, const Trouvaille& t);

// "Le 7 est rayé de L1C3 et L3C3." or "Le 6 est placé en L4C4."
std::string TexteDuResultat(const Trouvaille& t);

// "Jeu" > "Techniques" > one technique: its first finding on the game, shown
// and done in one group entry. Returns what to tell the player: the finding's
// sentence and result, the row's "Aucun..." text, or messSequentielsInterdit when
// VerifSequentiels forbids the stronger aids (from "Difficile" up) while
// cells are solvable sequentially.
std::string LancerTechnique(Partie& partie, const RangTechnique& r);

}  // namespace quadrillo
