// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Well-known hard problems, each with exactly one solution: the classics of
// the puzzle forums (AI Escargot, Easter Monster, the 2012 "world's hardest")
// and 17-given problems, among them one built against plain backtracking.

#include <array>
#include <string>

#include "board/CompteSolutions.h"

namespace quadrillo::test {

inline constexpr std::array<const char*, 13> ProblemesDifficiles = {
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    "12.3....435....1....4........54..2..6...7.........8.9...31..5.......9.7.....6...8",
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
    ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
    ".......1.4.........2...........5.6.4..8...3....1.9....3..4..2...5.1........8.7...",
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
    "6.....8.3.4.7.................5.4.7.3..2.....1.6.......2.....5.....8.6......1....",
    "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....",
    "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8...",
    "......52..8.4......3...9...5.1...6..2..7........3.....6...1..........7.4.......3.",
};

// 81 characters row by row: '1'..'9' a value, anything else an empty cell.
inline ValeursGrille Valeurs(const std::string& texte) {
  ValeursGrille v{};
  for (size_t n = 0; n < v.size() && n < texte.size(); ++n)
    if (texte[n] >= '1' && texte[n] <= '9') v[n] = static_cast<std::uint8_t>(texte[n] - '0');
  return v;
}

}  // namespace quadrillo::test
