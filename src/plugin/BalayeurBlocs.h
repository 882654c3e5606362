// SPDX-License-Identifier: GPL-3.0-or-later
// The block filters of Balayeur for SSE2, AVX2 and AVX-512: 64 starts at a
// time, each marker tested on its first and last bytes, then its middle one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Balayeur.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define GLANEUR_SSE2 1
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define GLANEUR_AVX2 1
#endif
#endif

namespace glaneur {

// The markers still missing, as the block filters want them: a start is worth
// a comparison only where its first, middle and last bytes all fit one marker,
// so that a flood of a marker's first bytes, or of markup that shares its
// beginning ("<td class=" against "class=\"gridHeader\""), costs no more than
// any other text.
struct Motifs {
    std::size_t nombre = 0;
    std::size_t plusLong = 0;
    char premier[balayageMax] = {};
    char milieu[balayageMax] = {};
    char dernier[balayageMax] = {};
    std::size_t decalageMilieu[balayageMax] = {};
    std::size_t decalage[balayageMax] = {};
};

#if defined(GLANEUR_SSE2)
inline constexpr std::size_t tailleBloc = 64;

// The first 64-byte block from i (i < fin, a multiple of 64 from i) where some
// start fits a marker's first, middle and last bytes, read with `jeu`; its
// start, or fin.
std::size_t SauterBlocs(JeuInstructions jeu, const char* p, std::size_t i, std::size_t fin, const Motifs& m);

// Marker a's possible starts in the block at p, one bit per start.
std::uint64_t MasqueSse2(const char* p, const Motifs& m, std::size_t a);
#endif

}  // namespace glaneur
