// SPDX-License-Identifier: GPL-3.0-or-later
// Several markers looked for in one pass over the page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace glaneur {

// At most this many markers in one pass.
inline constexpr std::size_t balayageMax = 8;

// Reads `texte` once from the 1-based start `debut` for all of `marqueurs`
// (non-empty, at most balayageMax) and stops at the first occurrence of the
// first one, or at the end. `trouve[k]` receives the first occurrence of marker
// k at or after `debut` met before stopping, or 0: every start up to the first
// marker's occurrence has been tried for every marker. Returns trouve[0].
// `debut` must lie in 1..size+1.
std::int32_t Balayer(std::string_view texte, std::int32_t debut, std::span<const std::string_view> marqueurs,
                     std::span<std::int32_t> trouve);

// The instruction sets the pass can read the page with. Balayer takes the best
// one the processor has; the tests try each, for the same answers.
enum class JeuInstructions { Ordinaire, Sse2, Ssse3, Avx2, Avx512, Avx512Vbmi };
bool JeuDisponible(JeuInstructions jeu);
std::int32_t BalayerAvec(JeuInstructions jeu, std::string_view texte, std::int32_t debut,
                         std::span<const std::string_view> marqueurs, std::span<std::int32_t> trouve);

}  // namespace glaneur
