// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/Niveaux.h"

#include <array>

namespace quadrillo {

namespace {

using N = NiveauTechnique;

// Rows in rank order: the rating takes the first row that finishes a problem.
constexpr std::array Table = {
    DefinitionNiveau{"Facile", 0, N::Facile},
    DefinitionNiveau{"Moyen", 1, N::Moyen},
    DefinitionNiveau{"Difficile", 2, N::Difficile},
    DefinitionNiveau{"Très difficile", 3, N::TresDifficile},
    DefinitionNiveau{"Diabolique", 4, N::Diabolique},
};

}  // namespace

std::span<const DefinitionNiveau> NiveauxStandard() { return Table; }

const DefinitionNiveau* NiveauNomme(std::span<const DefinitionNiveau> niveaux, std::string_view nom) {
  for (const DefinitionNiveau& n : niveaux)
    if (nom == n.nom) return &n;
  return nullptr;
}

}  // namespace quadrillo
