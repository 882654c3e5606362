// SPDX-License-Identifier: GPL-3.0-or-later
#include "BalayeurTables.h"

#include <algorithm>
#include <type_traits>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
// The vector loops use function targets and intrinsics of GCC and Clang on x86. Without this macro
// the #else branch at the end supplies a Disponible that says no and a Sauter that searches
// nothing.
#define GLANEUR_TABLES 1
#endif

namespace glaneur {

namespace {

// How often markup holds a byte, roughly: spacing and tag syntax most, then
// the commonest lowercase letters, then other lowercase letters and digits.
int Frequence(char c)
{
    if (std::string_view(" <>\"=/\n\t").find(c) != std::string_view::npos)
        return 3;
    if (std::string_view("etaoinsrhldcu").find(c) != std::string_view::npos)
        return 2;
    // Capitals, most punctuation and bytes from 0x80 up score 0, which makes them the preferred
    // window bytes.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? 1 : 0;
}

// The start of the three bytes of `marqueur` that markup holds least often,
// the last of the best ones.
std::size_t ChoisirFenetre(std::string_view marqueur)
{
    // A marker under three bytes never enters the loop and keeps window 0; Ajouter then fills the
    // positions it lacks.
    std::size_t meilleure = 0;
    // Three bytes score 9 at most, so the first window tried is always taken.
    int score = 1000;
    for (std::size_t s = 0; s + 3 <= marqueur.size() && s <= MotifsTables::fenetreMax; ++s) {
        const int f = Frequence(marqueur[s]) + Frequence(marqueur[s + 1]) + Frequence(marqueur[s + 2]);
        // On a tie the later window wins. In "<a HREF" the windows score 8, 5, 3, 0, 0, so "REF"
        // at 4 is kept rather than "HRE" at 3, provided fenetreMax reaches that far.
        if (f <= score) {
            score = f;
            meilleure = s;
        }
    }
    return meilleure;
}

}  // namespace

// Gives the marker the next bit and enters its window in both sets of tables, the 64-entry one and
// the pair of half-byte ones, then picks two more bytes to compare in full. The marker must not be
// empty: its last byte is read and n - 1 - s would wrap.
void MotifsTables::Ajouter(std::string_view marqueur)
{
    const std::size_t a = nombre_++;
    const std::size_t s = ChoisirFenetre(marqueur);
    const std::size_t n = marqueur.size();
    fenetre_[a] = s;
    // One bit per marker in a table byte, hence eight markers at most: a ninth bit would be lost
    // in the cast.
    const auto bit = static_cast<std::uint8_t>(1u << a);
    for (std::size_t k = 0; k < 3; ++k) {
        if (s + k < n) {
            const auto x = static_cast<unsigned char>(marqueur[s + k]);
            // Only the low six bits index this table, so '<' (0x3C) and '|' (0x7C) share an entry.
            // The full-byte comparisons later narrow such matches.
            c_.tables[k][x & 0x3Fu] |= bit;
            // The 256-bit shuffle looks up within each 16-byte half on its own, so both halves
            // need the same table.
            for (const std::size_t voie : {0u, 16u}) {
                // 'R' (0x52) sets the bit at entry 2 here and at entry 5 of haut. The AND of the
                // two lookups keeps the bit only when both halves of the byte agree, an exact
                // match for that marker.
                c_.bas[k][voie + (x & 0x0Fu)] |= bit;
                c_.haut[k][voie + (x >> 4)] |= bit;
            }
        } else {
            // A short marker fits any byte there.
            for (auto& t : c_.tables[k])
                t |= bit;
            // Both 16-byte copies, so that the AND of the three positions depends only on the
            // bytes the marker has.
            for (std::size_t x = 0; x < 32; ++x) {
                c_.bas[k][x] |= bit;
                c_.haut[k][x] |= bit;
            }
        }
    }
    // Two bytes out of the window: the first and the last when there are
    // bytes on both sides, else the end of the side there is and one between
    // it and the window. Without any, the window's first byte, which the
    // tables only saw by its low bits.
    std::size_t o1 = s;
    std::size_t o2 = s;
    if (s > 0) {
        // With n = 8 and s = 3 the bytes are 0 and 7. With n = 7 and s = 4 the window touches the
        // end, so they are 0 and 2.
        o1 = 0;
        o2 = s + 3 < n ? n - 1 : s / 2;
    } else if (n > 3) {
        // With n = 8 and s = 0 these are bytes 7 and 5. With n = 4 only byte 3 is left, and it is
        // compared twice.
        o1 = n - 1;
        o2 = n > 4 ? 3 + (n - 4) / 2 : o1;
    }
    c_.octet1[a] = marqueur[o1];
    c_.octet2[a] = marqueur[o2];
    // Offsets count from the window's start, not the marker's, and are negative for a byte before
    // it: s = 4 and o1 = 0 give -4.
    c_.ecart1[a] = static_cast<std::ptrdiff_t>(o1) - static_cast<std::ptrdiff_t>(s);
    c_.ecart2[a] = static_cast<std::ptrdiff_t>(o2) - static_cast<std::ptrdiff_t>(s);
    // The furthest any marker reaches before its window's start, and below, after it. They bound
    // what the loops read around a block for the two extra bytes.
    recul_ = std::max(recul_, s);
    avance_ = std::max(avance_, n - 1 - s);
}

#if defined(GLANEUR_TABLES)

bool MotifsTables::Disponible(JeuInstructions jeu)
{
    switch (jeu) {
    // The byte permutation needs VBMI and the per-byte masks need BW, so both are asked for.
    case JeuInstructions::Avx512Vbmi:
        return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    case JeuInstructions::Avx512:  // which has AVX2 with it
    case JeuInstructions::Avx2:
        return __builtin_cpu_supports("avx2");
    case JeuInstructions::Ssse3:
        return __builtin_cpu_supports("ssse3");
    default:
        return false;
    }
}

namespace {

[[gnu::target("avx512bw,avx512vbmi")]] inline __m512i Table(const std::uint8_t (&t)[64], const char* q)
{
    // The masked form: the plain one trips GCC 12's uninitialised-value warning.
    return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_loadu_si512(q), _mm512_load_si512(t));
}

// Written for a fixed number of markers, so that the loop over them unrolls
// and their constants stay in registers.
template <std::size_t N>
[[gnu::target("avx512bw,avx512vbmi")]] std::size_t SauterTables(const char* p, std::size_t i, std::size_t fin,
                                                                 const MotifsTables::Constantes& c,
                                                                 std::uint64_t (&masques)[MotifsTables::maximum])
{
    // One broadcast register per marker and extra byte, built once before the pass.
    __m512i octets1[N];
    __m512i octets2[N];
    for (std::size_t a = 0; a < N; ++a) {
        octets1[a] = _mm512_set1_epi8(c.octet1[a]);
        octets2[a] = _mm512_set1_epi8(c.octet2[a]);
    }
    // A block begun before fin is tested whole, so masques may hold starts past fin when fin does
    // not fall on a block's end.
    for (; i < fin; i += MotifsTables::tailleBloc) {
        const char* q = p + i;
        // The whole window of some marker: the AND of the three lookups.
        const __m512i trois = _mm512_ternarylogic_epi32(Table(c.tables[0], q), Table(c.tables[1], q + 1),
                                                        Table(c.tables[2], q + 2), 0x80);
        // One bit per start where at least one marker's three window bytes fit, as far as their
        // low six bits tell.
        const __mmask64 tous = _mm512_test_epi8_mask(trois, trois);
        if (tous == 0)
            continue;
        std::uint64_t vus = 0;
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC unroll 8
#endif
        for (std::size_t a = 0; a < N; ++a) {
            // The starts in tous whose lookup kept marker a's bit. The two comparisons below can
            // only clear bits, and their loads are skipped once none is left.
            __mmask64 m = _mm512_mask_test_epi8_mask(tous, trois, _mm512_set1_epi8(static_cast<char>(1u << a)));
            if (m != 0)
                m = _mm512_mask_cmpeq_epi8_mask(m, _mm512_loadu_si512(q + c.ecart1[a]), octets1[a]);
            if (m != 0)
                m = _mm512_mask_cmpeq_epi8_mask(m, _mm512_loadu_si512(q + c.ecart2[a]), octets2[a]);
            // Bit b stands for a window at i + b; the marker itself starts fenetre_[a] bytes
            // earlier. Only the first N entries are written.
            masques[a] = m;
            vus |= m;
        }
        // Tested after the loop over the markers, so that masques is complete for the block
        // returned.
        if (vus != 0)
            return i;
    }
    return fin;
}

[[gnu::target("avx2")]] inline __m256i Charger256(const void* q)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(q));
}

// The markers whose window byte fits each of the 32 bytes from q, by the
// tables of its low and high halves.
[[gnu::target("avx2")]] inline __m256i Quartets(__m256i bas, __m256i haut, const char* q)
{
    // There is no per-byte shift, so the 16-bit one lets a neighbour's bits into the high half,
    // and the 0x0F mask removes them. The mask matters for the low half too: the shuffle yields
    // zero for an index whose top bit is set.
    const __m256i v = Charger256(q);
    const __m256i quatre = _mm256_set1_epi8(0x0F);
    return _mm256_and_si256(_mm256_shuffle_epi8(bas, _mm256_and_si256(v, quatre)),
                            _mm256_shuffle_epi8(haut, _mm256_and_si256(_mm256_srli_epi16(v, 4), quatre)));
}

[[gnu::target("avx2")]] inline __m256i Fenetres256(const __m256i (&bas)[3], const __m256i (&haut)[3], const char* q)
{
    // Bit a of byte j survives only if marker a's window fits at q + j. The last lookup reads two
    // bytes beyond the 32 starts.
    return _mm256_and_si256(_mm256_and_si256(Quartets(bas[0], haut[0], q), Quartets(bas[1], haut[1], q + 1)),
                            Quartets(bas[2], haut[2], q + 2));
}

// The 64 bytes from q equal to `octet`, one bit each.
[[gnu::target("avx2")]] inline std::uint64_t Egaux(const char* q, __m256i octet)
{
    // The cast to 32 unsigned bits comes before the widening: a negative int from movemask would
    // otherwise fill the upper half with ones.
    const auto bas = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(Charger256(q), octet)));
    const auto haut = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(Charger256(q + 32), octet)));
    return bas | static_cast<std::uint64_t>(haut) << 32;
}

template <std::size_t N>
[[gnu::target("avx2")]] std::size_t SauterTables256(const char* p, std::size_t i, std::size_t fin,
                                                    const MotifsTables::Constantes& c,
                                                    std::uint64_t (&masques)[MotifsTables::maximum])
{
    // The tables once in registers, for the whole pass.
    __m256i bas[3];
    __m256i haut[3];
    for (std::size_t k = 0; k < 3; ++k) {
        bas[k] = Charger256(c.bas[k]);
        haut[k] = Charger256(c.haut[k]);
    }
    for (; i < fin; i += MotifsTables::tailleBloc) {
        const char* q = p + i;
        // Two halves of 32 starts make up the 64 bits of a mask.
        const __m256i r0 = Fenetres256(bas, haut, q);
        const __m256i r1 = Fenetres256(bas, haut, q + 32);
        const __m256i tous = _mm256_or_si256(r0, r1);
        if (_mm256_testz_si256(tous, tous))
            continue;
        std::uint64_t vus = 0;
        for (std::size_t a = 0; a < N; ++a) {
            const __m256i bit = _mm256_set1_epi8(static_cast<char>(1u << a));
            // movemask reads the top bit of a byte, while the marker's bit may be any of the
            // eight; the comparison spreads it to 0xFF first.
            const auto m0 = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(r0, bit), bit)));
            const auto m1 = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(r1, bit), bit)));
            std::uint64_t m = m0 | static_cast<std::uint64_t>(m1) << 32;
            if (m != 0)
                m &= Egaux(q + c.ecart1[a], _mm256_set1_epi8(c.octet1[a]));
            if (m != 0)
                m &= Egaux(q + c.ecart2[a], _mm256_set1_epi8(c.octet2[a]));
            masques[a] = m;
            vus |= m;
        }
        if (vus != 0)
            return i;
    }
    return fin;
}

// The same with 16 bytes at a time, for processors without AVX2.
[[gnu::target("ssse3")]] inline __m128i Quartets128(__m128i bas, __m128i haut, const char* q)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i quatre = _mm_set1_epi8(0x0F);
    return _mm_and_si128(_mm_shuffle_epi8(bas, _mm_and_si128(v, quatre)),
                         _mm_shuffle_epi8(haut, _mm_and_si128(_mm_srli_epi16(v, 4), quatre)));
}

[[gnu::target("ssse3")]] inline std::uint64_t Egaux128(const char* q, __m128i octet)
{
    std::uint64_t m = 0;
    // Four loads of 16 bytes, each giving 16 bits placed at its offset u in the mask.
    for (std::size_t u = 0; u < 64; u += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + u));
        m |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, octet)))) << u;
    }
    return m;
}

template <std::size_t N>
[[gnu::target("ssse3")]] std::size_t SauterTables128(const char* p, std::size_t i, std::size_t fin,
                                                     const MotifsTables::Constantes& c,
                                                     std::uint64_t (&masques)[MotifsTables::maximum])
{
    __m128i bas[3];
    __m128i haut[3];
    for (std::size_t k = 0; k < 3; ++k) {
        // An aligned load, so the tables must lie on 16-byte boundaries. It takes the first of the
        // two copies.
        bas[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(c.bas[k]));
        haut[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(c.haut[k]));
    }
    for (; i < fin; i += MotifsTables::tailleBloc) {
        const char* q = p + i;
        __m128i r[4];
        __m128i tous = _mm_setzero_si128();
        for (std::size_t u = 0; u < 4; ++u) {
            const char* d = q + 16 * u;
            r[u] = _mm_and_si128(_mm_and_si128(Quartets128(bas[0], haut[0], d), Quartets128(bas[1], haut[1], d + 1)),
                                 Quartets128(bas[2], haut[2], d + 2));
            tous = _mm_or_si128(tous, r[u]);
        }
        // SSSE3 has no whole-register zero test, so the bytes are compared with zero: 0xFFFF means
        // that no marker's window fits in the 64 starts.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(tous, _mm_setzero_si128())) == 0xFFFF)
            continue;
        std::uint64_t vus = 0;
        for (std::size_t a = 0; a < N; ++a) {
            const __m128i bit = _mm_set1_epi8(static_cast<char>(1u << a));
            std::uint64_t m = 0;
            // Joins the quarters: start 5 of r[2] becomes bit 37.
            for (std::size_t u = 0; u < 4; ++u)
                m |= static_cast<std::uint64_t>(static_cast<unsigned>(
                         _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(r[u], bit), bit))))
                     << (16 * u);
            if (m != 0)
                m &= Egaux128(q + c.ecart1[a], _mm_set1_epi8(c.octet1[a]));
            if (m != 0)
                m &= Egaux128(q + c.ecart2[a], _mm_set1_epi8(c.octet2[a]));
            masques[a] = m;
            vus |= m;
        }
        if (vus != 0)
            return i;
    }
    return fin;
}

}  // namespace

// Returns the first block from i with a marker fitting, its masks in masques, or fin. Bytes from
// recul_ before a block to 63 + avance_ after its start must be readable, and up to 65 after it
// even for short markers, since the window is always read in full.
std::size_t MotifsTables::Sauter(const char* p, std::size_t i, std::size_t fin,
                                 std::uint64_t (&masques)[maximum]) const
{
    // The count travels as a type, because a template argument cannot come from a function
    // parameter's value.
    const auto par = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
        switch (forme_) {
        case Forme::Avx512: return SauterTables<N>(p, i, fin, c_, masques);
        case Forme::Avx2: return SauterTables256<N>(p, i, fin, c_, masques);
        // Leaves the switch for the 16-byte loop below, which also gives the lambda a return on
        // every path.
        case Forme::Ssse3: break;
        }
        return SauterTables128<N>(p, i, fin, c_, masques);
    };
    // Turns the run-time count into a compile-time one, with a loop instantiated for each.
    switch (nombre_) {
    case 1: return par(std::integral_constant<std::size_t, 1>{});
    case 2: return par(std::integral_constant<std::size_t, 2>{});
    case 3: return par(std::integral_constant<std::size_t, 3>{});
    case 4: return par(std::integral_constant<std::size_t, 4>{});
    case 5: return par(std::integral_constant<std::size_t, 5>{});
    case 6: return par(std::integral_constant<std::size_t, 6>{});
    case 7: return par(std::integral_constant<std::size_t, 7>{});
    default: return par(std::integral_constant<std::size_t, maximum>{});
    }
}

#else

bool MotifsTables::Disponible(JeuInstructions) { return false; }

// Returning fin here means that nothing was searched, and masques is left untouched; Disponible,
// false for any set in this build, is what tells the caller so.
std::size_t MotifsTables::Sauter(const char*, std::size_t, std::size_t fin, std::uint64_t (&)[maximum]) const
{
    return fin;
}

#endif

}  // namespace glaneur
