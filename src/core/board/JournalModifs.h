// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a cell edit needs of the undo journal: record an entry, and know whether
// the journal is replaying an edit (which must then not record itself).

#include <cstdint>
#include <vector>

namespace quadrillo {

// Kinds of journal entries.
inline constexpr std::uint8_t DfrRien = 0;
inline constexpr std::uint8_t DfrAddChar = 1;
inline constexpr std::uint8_t DfrDelChar = 2;
inline constexpr std::uint8_t DfrInvalidChar = 3;
inline constexpr std::uint8_t DfrRevalideChar = 4;
inline constexpr std::uint8_t DfrEvident = 5;
inline constexpr std::uint8_t DfrTVP = 6;
inline constexpr std::uint8_t DfrNtuples = 7;

class JournalModifs {
 public:
  virtual ~JournalModifs() = default;
  // Typ: kind; Chif: digit character code; LaCase: cell number;
  // ListeCases: the grid's values before a group run (read for kinds >= 5 only).
  virtual void FillDefaire(std::uint8_t Typ, std::uint8_t Chif, std::uint8_t LaCase,
                           const std::vector<std::uint8_t>& ListeCases) = 0;
  virtual bool EnTrainDeDefaire() const = 0;
  virtual void SetEnTrainDeDefaire(bool valeur) = 0;
};

}  // namespace quadrillo
