// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ladder of techniques, simplest first. Each row names a technique, its
// level and its search; a search is a pure function of the grid that hands
// back its first finding that makes progress, or nothing.

#include <optional>
#include <span>

#include "techniques/Trouvaille.h"

namespace quadrillo {

using RechercheTechnique = std::optional<Trouvaille> (*)(const GrilleMasques& grille, const OptionsTechniques& options);

struct RangTechnique {
  const char* nom;  // "X-Wing"
  NiveauTechnique niveau;
  RechercheTechnique chercher;
  const char* aucun;  // "Aucun X-Wing sur la grille."
};

// The row's search, the finding named after the row.
std::optional<Trouvaille> Lancer(const RangTechnique& r, const GrilleMasques& grille, const OptionsTechniques& options);

// Every row, in the order of the ladder.
std::span<const RangTechnique> TableDesTechniques();
// The row of that name, or nullptr.
const RangTechnique* TechniqueNommee(const char* nom);

// The first finding of the simplest technique, up to plafond, that makes progress.
std::optional<Trouvaille> PremiereTrouvaille(const GrilleMasques& grille, const OptionsTechniques& options,
                                             NiveauTechnique plafond = NiveauTechnique::Diabolique);

// For rating only: applies the ladder again and again on a copy of the grid,
// simplest progress first, with the techniques up to plafond.
struct ResultatEchelle {
  bool finie = false;  // every cell filled
  int plusDur = -1;    // index in TableDesTechniques of the hardest technique used, -1 for none
  NiveauTechnique niveau = NiveauTechnique::Facile;  // its level (Facile when none was needed)
};
ResultatEchelle AppliquerLEchelle(GrilleMasques grille, const OptionsTechniques& options,
                                  NiveauTechnique plafond = NiveauTechnique::Diabolique);

}  // namespace quadrillo
