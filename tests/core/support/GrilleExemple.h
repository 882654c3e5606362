// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The well-known example problem and its solution, as 81-character lines
// ('.' for an empty cell): the grid most tests play on.

namespace quadrillo::test {

inline constexpr const char* ProblemeExemple =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr const char* SolutionExemple =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace quadrillo::test
