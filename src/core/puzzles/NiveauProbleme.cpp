// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/NiveauProbleme.h"

#include <algorithm>

#include "techniques/TableTechniques.h"

namespace quadrillo {

bool FinitAvecLesAides(const ValeursGrille& probleme, const DefinitionNiveau& niveau, bool solutionUnique) {
  return AppliquerLEchelle(GrilleDeValeurs(probleme), {solutionUnique}, niveau.plafond).finie;
}

NoteProbleme NoterProbleme(const ValeursGrille& probleme, std::span<const DefinitionNiveau> niveaux) {
  switch (CompterSolutions(probleme)) {
    case 0: return {NoteProbleme::Verdict::SansSolution};
    case 1: break;
    default: return {NoteProbleme::Verdict::PlusieursSolutions};
  }
  if (niveaux.empty()) return {};
  // The ladder takes the simplest progress at every step, so one run with
  // every technique of the table makes the same steps as a run held to the
  // level of the hardest one it needed: that level alone decides.
  const auto plafond = std::max_element(niveaux.begin(), niveaux.end(), [](const auto& a, const auto& b) {
                         return a.plafond < b.plafond;
                       })->plafond;
  const ResultatEchelle r = AppliquerLEchelle(GrilleDeValeurs(probleme), {true}, plafond);
  if (!r.finie) return {};
  for (const DefinitionNiveau& niveau : niveaux)
    if (r.niveau <= niveau.plafond) return {NoteProbleme::Verdict::Note, &niveau, r.plusDur};
  return {};
}

}  // namespace quadrillo
