// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one technique finds on the grid: the pattern (cells, units and
// candidates), what it allows (candidates struck out, or one value placed),
// and the French sentence that names it.

#include <cstdint>
#include <string>
#include <vector>

#include "techniques/GrilleMasques.h"

namespace quadrillo {

// The level a technique belongs to, easiest first.
enum class NiveauTechnique : std::uint8_t { Facile = 1, Moyen, Difficile, TresDifficile, Diabolique };

struct CandidatVise {
  std::int8_t cellule = 0;  // 0..80
  std::int8_t chiffre = 0;  // 1..9
  // For the pattern's candidates: the colour group 0..3 they are shown in
  // (the two sides of a chain or colouring, the tuple rows of a pattern).
  std::int8_t groupe = 0;
  friend bool operator==(const CandidatVise&, const CandidatVise&) = default;
};

struct Trouvaille {
  const char* nom = "";  // the technique's name, as in its table row
  NiveauTechnique niveau = NiveauTechnique::Facile;
  std::vector<int> cases;                  // the pattern's cells, ascending
  std::vector<int> unites;                 // the units it lies in (0..26, see CasesDesUnites)
  std::vector<CandidatVise> candidats;     // the pattern's candidates
  std::vector<CandidatVise> eliminations;  // the candidates it strikes out
  int casePlacee = -1;                     // the cell a single fills, or -1
  int valeurPlacee = 0;                    // its value, or 0
  std::string phrase;                      // "Il y a un X-Wing sur le 7, dans les lignes 2 et 8."

  bool Progresse() const { return casePlacee >= 0 || !eliminations.empty(); }
};

// What a search may rely on beyond the grid.
struct OptionsTechniques {
  // The problem is known to have exactly one solution: the uniqueness
  // techniques may be used.
  bool solutionUnique = false;
};

// Strikes the finding's candidates, or places its value (and takes it off the peers).
void Appliquer(GrilleMasques& grille, const Trouvaille& t);

}  // namespace quadrillo
