// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The n-tuple search: in each unit of a direction, groups of n digits tied to
// n cells, either possible nowhere else in the unit (hidden) or alone in their
// cells (naked). Possible digits are always the computed ones, struck-out
// digits left out; the small digits a cell shows play no part.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board/Geometrie.h"
#include "program/Partie.h"

namespace quadrillo {

inline constexpr int TypeRechercheNPA = 1;    // nowhere else
inline constexpr int TypeRechercheTSDLC = 2;  // alone in their cell
inline constexpr int limAffCoul = 4;

// The tuples found in one unit, for its colouring. Row t < nbAffCoul holds the
// t-th tuple: its digits ascending then 0, its cells in unit order then -1.
struct TuplesTrouves {
  std::array<std::array<std::int32_t, 9>, limAffCoul> tabAffCoulChiff{};
  std::array<std::array<std::int32_t, 9>, limAffCoul> tabAffCoulCases{};
  std::int32_t nbAffCoul = 0;
};

// Colours the open cells of one unit (listeCase, in unit order) from the tuples recorded for it.
using AfficherCouleursFn = std::function<void(Partie& partie, TuplesTrouves& tuples, const ListeCases& listeCase)>;

// ChiffresATester: n >= 2 digits ascending; Cases: the unit's cells taking
// part, packed at the front, then -1. On success Cases becomes the n cells of
// the tuple in list order then -1; on failure it is left as it was.
bool NullePartAilleurs(const Partie& partie, const std::string& ChiffresATester, ListeCases& Cases);
bool ToutSeulsDansLeurCase(const Partie& partie, const std::string& ChiffresATester, ListeCases& Cases);

// Searches one unit (Cases: its 9 cells, rewritten on the way) for tuples of
// one type, by increasing size then digits. True when any was found; records
// them while tuples.nbAffCoul is below limAffCoul.
bool TrouverLesNTuples(const Partie& partie, int typeRecherche, ListeCases& Cases, TuplesTrouves& tuples);

// The whole search over the nine units of sens (EnLigne, EnColonne, EnSecteur).
// Each unit is searched, then its open cells are rewritten before the next
// unit: by AfficherCouleurs when tuples were found there and it is given,
// otherwise with their possible digits. Refused, grid untouched, with
// messSequentielsInterdit when VerifSequentiels is set and a cell is solvable
// sequentially. Records one DfrNtuples group entry when a cell changed
// (candidates and colours included).
std::optional<std::string> NTuples(Partie& partie, int sens, TuplesTrouves& tuples,
                                   const AfficherCouleursFn& AfficherCouleurs = {});

}  // namespace quadrillo
