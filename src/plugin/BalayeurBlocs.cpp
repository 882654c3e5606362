// SPDX-License-Identifier: GPL-3.0-or-later
#include "BalayeurBlocs.h"
#include "Deroulage.h"

#include <type_traits>

#if defined(GLANEUR_SSE2)
#include <emmintrin.h>
#endif
#if defined(GLANEUR_AVX2)
#include <immintrin.h>
#endif

namespace glaneur {

#if defined(GLANEUR_SSE2)
// Each block filter returns the first 64-byte block from i (i < fin) where
// some start fits a marker's three bytes, or fin. The middle byte is only read
// in blocks whose first and last bytes already fit, which ordinary text seldom
// gives. MasqueSse2 then gives marker a's possible starts in the block at p,
// one bit per start.

std::uint64_t MasqueSse2(const char* p, const Motifs& m, std::size_t a)
{
    // Bit b of the result stands for the start p + b. For the marker "class" the offsets are 2 and
    // 4, so a start at p + 37 needs 'c' at p + 37, 'a' at p + 39 and 's' at p + 41. "clams" passes
    // as well: a bit is only a candidate, which the caller still has to compare in full.
    std::uint64_t masque = 0;
    for (std::size_t u = 0; u < tailleBloc; u += 16) {
        const __m128i debut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + u));
        // The offset loads run past the block, up to p + 63 + decalage[a], so the caller must keep
        // that many bytes readable. They are unaligned loads because neither p nor the offsets are
        // multiples of 16.
        const __m128i milieu = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + u + m.decalageMilieu[a]));
        const __m128i fin16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + u + m.decalage[a]));
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(debut, _mm_set1_epi8(m.premier[a])),
                                        _mm_cmpeq_epi8(milieu, _mm_set1_epi8(m.milieu[a]))),
                          _mm_cmpeq_epi8(fin16, _mm_set1_epi8(m.dernier[a])))));
        // Widened before the shift, since u reaches 48: bit 5 of the group at u = 32 becomes bit
        // 37.
        masque |= static_cast<std::uint64_t>(bits) << u;
    }
    return masque;
}

namespace {

// The filters below are written for a fixed number of markers (see Deroulage.h).
template <typename Filtre>
std::size_t ParNombre(std::size_t nombre, Filtre filtre)
{
    // Turns the run-time count into a constant the filter can use as its array size and loop
    // bound. The count must lie in 1..balayageMax, and the default case stands for balayageMax
    // itself.
    switch (nombre) {
    case 1: return filtre(std::integral_constant<std::size_t, 1>{});
    case 2: return filtre(std::integral_constant<std::size_t, 2>{});
    case 3: return filtre(std::integral_constant<std::size_t, 3>{});
    case 4: return filtre(std::integral_constant<std::size_t, 4>{});
    case 5: return filtre(std::integral_constant<std::size_t, 5>{});
    case 6: return filtre(std::integral_constant<std::size_t, 6>{});
    case 7: return filtre(std::integral_constant<std::size_t, 7>{});
    default: return filtre(std::integral_constant<std::size_t, balayageMax>{});
    }
}

// Needs fin - i to be a multiple of 64, and 64 + plusLong - 1 readable bytes from each block
// start.
template <std::size_t N>
std::size_t SauterSse2(const char* p, std::size_t i, std::size_t fin, const Motifs& m)
{
    __m128i premiers[N];
    __m128i derniers[N];
    std::size_t decalages[N];
    for (std::size_t a = 0; a < N; ++a) {
        premiers[a] = _mm_set1_epi8(m.premier[a]);
        derniers[a] = _mm_set1_epi8(m.dernier[a]);
        decalages[a] = m.decalage[a];
    }
    for (; i < fin; i += tailleBloc) {
        // Gathers the hits of all markers and of the four 16-byte groups, so it tells that some
        // start fits but neither which marker nor where.
        __m128i tous = _mm_setzero_si128();
        for (std::size_t u = 0; u < tailleBloc; u += 16) {
            const char* q = p + i + u;
            const __m128i debut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            GLANEUR_DEROULER
            for (std::size_t a = 0; a < N; ++a) {
                const __m128i fin16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + decalages[a]));
                tous = _mm_or_si128(tous, _mm_and_si128(_mm_cmpeq_epi8(debut, premiers[a]), _mm_cmpeq_epi8(fin16, derniers[a])));
            }
        }
        // Only the first and last bytes have been matched so far: with "class", the word "cries"
        // gets here and its middle 'i' rejects it. The block's start is returned, not the match's,
        // and the caller works out the masks again to find the starts.
        if (_mm_movemask_epi8(tous) != 0)
            for (std::size_t a = 0; a < N; ++a)
                if (MasqueSse2(p + i, m, a) != 0)
                    return i;
    }
    return fin;
}

#if defined(GLANEUR_AVX2)
// The target attribute lets this compile without AVX2 enabled for the whole file, so it must run
// only on a processor that has it.
[[gnu::target("avx2")]] inline __m256i Charger(const char* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The three bytes of marker a at the 32 starts from q.
[[gnu::target("avx2")]] inline __m256i Trois(const char* q, const Motifs& m, std::size_t a)
{
    return _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi8(Charger(q), _mm256_set1_epi8(m.premier[a])),
                         _mm256_cmpeq_epi8(Charger(q + m.decalage[a]), _mm256_set1_epi8(m.dernier[a]))),
        _mm256_cmpeq_epi8(Charger(q + m.decalageMilieu[a]), _mm256_set1_epi8(m.milieu[a])));
}

template <std::size_t N>
[[gnu::target("avx2")]] std::size_t SauterAvx2(const char* p, std::size_t i, std::size_t fin, const Motifs& m)
{
    __m256i premiers[N];
    __m256i derniers[N];
    std::size_t decalages[N];
    for (std::size_t a = 0; a < N; ++a) {
        premiers[a] = _mm256_set1_epi8(m.premier[a]);
        derniers[a] = _mm256_set1_epi8(m.dernier[a]);
        decalages[a] = m.decalage[a];
    }
    for (; i < fin; i += tailleBloc) {
        // The first bytes lie at offset 0 for every marker, so both halves of the block are loaded
        // once and shared by all of them.
        const __m256i debut0 = Charger(p + i);
        const __m256i debut1 = Charger(p + i + 32);
        __m256i tous = _mm256_setzero_si256();
GLANEUR_DEROULER
        for (std::size_t a = 0; a < N; ++a) {
            const char* q = p + i + decalages[a];
            tous = _mm256_or_si256(
                tous, _mm256_or_si256(
                          _mm256_and_si256(_mm256_cmpeq_epi8(debut0, premiers[a]), _mm256_cmpeq_epi8(Charger(q), derniers[a])),
                          _mm256_and_si256(_mm256_cmpeq_epi8(debut1, premiers[a]),
                                           _mm256_cmpeq_epi8(Charger(q + 32), derniers[a]))));
        }
        // testz gives 1 when no bit is set, that is when no start in the block has both end bytes
        // of one marker.
        if (_mm256_testz_si256(tous, tous))
            continue;
        for (std::size_t a = 0; a < N; ++a) {
            // Both halves are merged because only the existence of a fit matters here, not its
            // place.
            const __m256i les2 = _mm256_or_si256(Trois(p + i, m, a), Trois(p + i + 32, m, a));
            if (!_mm256_testz_si256(les2, les2))
                return i;
        }
    }
    return fin;
}

// With mask registers a marker costs two comparisons per block, and the
// middle byte is read only for the markers whose two bytes fit.
template <std::size_t N>
[[gnu::target("avx512bw")]] std::size_t SauterAvx512(const char* p, std::size_t i, std::size_t fin, const Motifs& m)
{
    __m512i premiers[N];
    __m512i milieux[N];
    __m512i derniers[N];
    std::size_t decalages[N];
    std::size_t decalagesMilieu[N];
    for (std::size_t a = 0; a < N; ++a) {
        premiers[a] = _mm512_set1_epi8(m.premier[a]);
        milieux[a] = _mm512_set1_epi8(m.milieu[a]);
        derniers[a] = _mm512_set1_epi8(m.dernier[a]);
        decalages[a] = m.decalage[a];
        decalagesMilieu[a] = m.decalageMilieu[a];
    }
    for (; i < fin; i += tailleBloc) {
        const __m512i debut = _mm512_loadu_si512(p + i);
        // Kept per marker, unlike the single merged vector of the narrower filters, so that the
        // second loop knows which markers to go on with.
        __mmask64 bords[N];
        __mmask64 tous = 0;
GLANEUR_DEROULER
        for (std::size_t a = 0; a < N; ++a) {
            // The first comparison serves as the mask of the second, so a bit survives only where
            // both bytes fit at the same start.
            bords[a] = _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(debut, premiers[a]),
                                                   _mm512_loadu_si512(p + i + decalages[a]), derniers[a]);
            tous |= bords[a];
        }
        if (tous == 0)
            continue;
        for (std::size_t a = 0; a < N; ++a)
            if (bords[a] != 0
                && _mm512_mask_cmpeq_epi8_mask(bords[a], _mm512_loadu_si512(p + i + decalagesMilieu[a]), milieux[a]) != 0)
                return i;
    }
    return fin;
}

#endif

}  // namespace

std::size_t SauterBlocs(JeuInstructions jeu, const char* p, std::size_t i, std::size_t fin, const Motifs& m)
{
#if defined(GLANEUR_AVX2)
    // Avx512Vbmi shares this filter, which needs nothing beyond AVX-512BW. The choice follows jeu
    // alone and does not ask the processor, so the caller must pass a set it has.
    if (jeu == JeuInstructions::Avx512 || jeu == JeuInstructions::Avx512Vbmi)
        return ParNombre(m.nombre, [&](auto n) { return SauterAvx512<decltype(n)::value>(p, i, fin, m); });
    if (jeu == JeuInstructions::Avx2)
        return ParNombre(m.nombre, [&](auto n) { return SauterAvx2<decltype(n)::value>(p, i, fin, m); });
#endif
    // Every other set ends up here, Ssse3 included, and so does any set at all in a build without
    // GLANEUR_AVX2.
    return ParNombre(m.nombre, [&](auto n) { return SauterSse2<decltype(n)::value>(p, i, fin, m); });
}

#endif

}  // namespace glaneur
