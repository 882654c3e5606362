// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enumerates, in lexicographic order, the subsets of size Par of the indices
// 0 .. nbElts - 1. Both sizes must be set before the first Combinaison; setting
// either restarts the enumeration.

#include <cstdint>
#include <vector>

namespace quadrillo {

class TCombinaisons {
 public:
  void SetNbElt(std::int16_t nombreElements);
  void SetNbPap(std::int16_t nombrePaP);
  // Advances to the next combination; false when there is none, Combi then
  // holding the single entry -1.
  bool Combinaison();

  // Par strictly increasing indices.
  const std::vector<std::int16_t>& GetCombi() const { return Combi; }
  bool GetFini() const { return Fini; }

 private:
  void Finir();

  std::vector<std::int16_t> Combi;
  std::int16_t nbElts = 0;
  std::int16_t Par = 0;
  bool Commenced = false;
  bool Fini = false;
  bool nbEltsFixed = false;
  bool ParFixed = false;
};

}  // namespace quadrillo
