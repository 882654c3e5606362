// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The problems shipped with the program (resources/Problemes), each made by
// the generator from its fixed seed, so that a new player can open one at once.

#include <array>
#include <cstdint>

#include "puzzles/Niveaux.h"

namespace quadrillo {

struct ProblemeLivre {
  const char* nom;  // the file name without ".sdq"
  const char* niveau;  // a level of NiveauxStandard, by name
  std::uint64_t graine;
};

inline constexpr std::array<ProblemeLivre, 15> ProblemesLivres = {{
    {"Hasard-Facile-1", "Facile", 1},
    {"Hasard-Facile-2", "Facile", 2},
    {"Hasard-Facile-3", "Facile", 3},
    {"Hasard-Moyen-1", "Moyen", 1},
    {"Hasard-Moyen-2", "Moyen", 2},
    {"Hasard-Moyen-3", "Moyen", 3},
    {"Hasard-Difficile-1", "Difficile", 1},
    {"Hasard-Difficile-2", "Difficile", 2},
    {"Hasard-Difficile-3", "Difficile", 3},
    {"Hasard-Très difficile-1", "Très difficile", 1},
    {"Hasard-Très difficile-2", "Très difficile", 2},
    {"Hasard-Très difficile-3", "Très difficile", 3},
    {"Hasard-Diabolique-1", "Diabolique", 1},
    {"Hasard-Diabolique-2", "Diabolique", 2},
    {"Hasard-Diabolique-3", "Diabolique", 3},
}};

}  // namespace quadrillo
