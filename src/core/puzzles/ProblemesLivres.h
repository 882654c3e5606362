// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The problems shipped with the program (resources/Problemes), each made by
// the generator from its fixed seed, so that a new player can open one at once.

#include <array>
#include <cstdint>

#include "puzzles/NiveauProbleme.h"

namespace quadrillo {

struct ProblemeLivre {
  const char* nom;  // the file name without ".sdq"
  Niveau niveau;
  std::uint64_t graine;
};

inline constexpr std::array<ProblemeLivre, 9> ProblemesLivres = {{
    {"Hasard-Facile-1", Niveau::Facile, 1},
    {"Hasard-Facile-2", Niveau::Facile, 2},
    {"Hasard-Facile-3", Niveau::Facile, 3},
    {"Hasard-Moyen-1", Niveau::Moyen, 1},
    {"Hasard-Moyen-2", Niveau::Moyen, 2},
    {"Hasard-Moyen-3", Niveau::Moyen, 3},
    {"Hasard-Difficile-1", Niveau::Difficile, 1},
    {"Hasard-Difficile-2", Niveau::Difficile, 2},
    {"Hasard-Difficile-3", Niveau::Difficile, 3},
}};

}  // namespace quadrillo
