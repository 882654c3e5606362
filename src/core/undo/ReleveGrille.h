// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every cell of the grid holds, taken whole: what "Rétablir" compares
// the grid with, and what it puts back after an aid's run.

#include <array>
#include <string>
#include <vector>

#include "program/Partie.h"

namespace quadrillo {

struct ReleveCase {
  std::string Afficher, Ignorer, Couleur;
  bool Fixe = false;
};

using ReleveGrille = std::array<ReleveCase, 81>;

void ReleverGrille(const TabCases& tabCase, ReleveGrille& contenu);

// True when every cell shows, strikes out and gives what contenu says.
// Colours are left out: highlighting a digit is a way of looking, not an edit.
bool MemeContenu(const TabCases& tabCase, const ReleveGrille& contenu);

// Gives each cell that differs its digits, colours and strike-outs from
// contenu and redraws it; givens are left as they are. Returns the cells
// changed, in increasing number.
std::vector<int> RemettreGrille(Partie& partie, const ReleveGrille& contenu);

}  // namespace quadrillo
