// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour codes of small digits: the tuples found in a unit, and the
// highlighting of one or several digits across the grid.

#include <array>
#include <optional>
#include <string>

#include "aids/NTuples.h"

namespace quadrillo {

// Rewrites the open cells of one unit (listeCase, in unit order) with their
// possible digits, coloured by the tuple rows that hold them; clears the rows
// of tuples beyond nbAffCoul. Marks the problem modified.
void AfficherCouleurs(Partie& partie, TuplesTrouves& tuples, const ListeCases& listeCase);

// Whether no cell shows several digits: a highlight would colour nothing.
bool AucunCandidat(const Partie& partie);

// "Mettre un chiffre en évidence" (chiffre '1'..'9') and the highlight key:
// refused with messSequentielsInterdit when VerifSequentiels is set and a cell is
// solvable sequentially, with messSurbrillanceSansCandidats when no cell
// shows candidates yet; '0' clears every cell without those tests.
std::optional<std::string> MettreUnChiffreEnEvidence(Partie& partie, char chiffre);

// "Mettre plusieurs chiffres en évidence" once the player confirmed the choice:
// ChiffresASelectionner[i] for the digit i + 1.
void MettrePlusieursChiffresEnEvidence(Partie& partie, const std::array<bool, 9>& ChiffresASelectionner,
                                       bool ChiffresDoiventEtreSeuls);

}  // namespace quadrillo
