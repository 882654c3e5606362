// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levels of the random problems, as data: each row names a level, the
// techniques it may use and its rank. The generator, the rating, the menu and
// the shipped problems all read one table, so a level is added by one row.

#include <compare>
#include <span>
#include <string_view>

#include "techniques/Trouvaille.h"

namespace quadrillo {

struct DefinitionNiveau {
  const char* nom;          // "Facile": the menu's button and the file name's word
  int ordre;                // easiest first; also mixed into the generator's seed
  NiveauTechnique plafond;  // the hardest techniques a problem of this level may need

  // Levels compare by their rank only.
  friend bool operator==(const DefinitionNiveau& a, const DefinitionNiveau& b) { return a.ordre == b.ordre; }
  friend std::strong_ordering operator<=>(const DefinitionNiveau& a, const DefinitionNiveau& b) {
    return a.ordre <=> b.ordre;
  }
};

// The program's levels, easiest first.
std::span<const DefinitionNiveau> NiveauxStandard();

// The row of that name in niveaux, or nullptr.
const DefinitionNiveau* NiveauNomme(std::span<const DefinitionNiveau> niveaux, std::string_view nom);

}  // namespace quadrillo
