// SPDX-License-Identifier: GPL-3.0-or-later
#include "BalayeurTables.h"

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define GLANEUR_TABLES 1
#endif

namespace glaneur {

void MotifsTables::Ajouter(std::string_view marqueur)
{
    const std::size_t a = nombre_++;
    const auto bit = static_cast<std::uint8_t>(1u << a);
    for (std::size_t k = 0; k < 3; ++k) {
        if (k < marqueur.size())
            c_.tables[k][static_cast<unsigned char>(marqueur[k]) & 0x3Fu] |= bit;
        else
            for (auto& t : c_.tables[k])
                t |= bit;  // a short marker fits any byte there
    }
    // The bytes the tables do not see: the last one, and one between.
    c_.decalage[a] = marqueur.size() - 1;
    c_.decalageMilieu[a] = marqueur.size() > 4 ? 3 + (marqueur.size() - 4) / 2 : marqueur.size() - 1;
    c_.dernier[a] = marqueur.back();
    c_.milieu[a] = marqueur[c_.decalageMilieu[a]];
}

#if defined(GLANEUR_TABLES)

bool MotifsTables::Disponible()
{
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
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
    __m512i milieux[N];
    __m512i derniers[N];
    for (std::size_t a = 0; a < N; ++a) {
        milieux[a] = _mm512_set1_epi8(c.milieu[a]);
        derniers[a] = _mm512_set1_epi8(c.dernier[a]);
    }
    for (; i < fin; i += MotifsTables::tailleBloc) {
        const char* q = p + i;
        // All three bytes of some marker: the AND of the three lookups.
        const __m512i trois = _mm512_ternarylogic_epi32(Table(c.tables[0], q), Table(c.tables[1], q + 1),
                                                        Table(c.tables[2], q + 2), 0x80);
        const __mmask64 tous = _mm512_test_epi8_mask(trois, trois);
        if (tous == 0)
            continue;
        std::uint64_t vus = 0;
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC unroll 8
#endif
        for (std::size_t a = 0; a < N; ++a) {
            __mmask64 m = _mm512_mask_test_epi8_mask(tous, trois, _mm512_set1_epi8(static_cast<char>(1u << a)));
            if (m != 0)
                m = _mm512_mask_cmpeq_epi8_mask(m, _mm512_loadu_si512(q + c.decalage[a]), derniers[a]);
            if (m != 0)
                m = _mm512_mask_cmpeq_epi8_mask(m, _mm512_loadu_si512(q + c.decalageMilieu[a]), milieux[a]);
            masques[a] = m;
            vus |= m;
        }
        if (vus != 0)
            return i;
    }
    return fin;
}

}  // namespace

std::size_t MotifsTables::Sauter(const char* p, std::size_t i, std::size_t fin,
                                 std::uint64_t (&masques)[maximum]) const
{
    switch (nombre_) {
    case 1: return SauterTables<1>(p, i, fin, c_, masques);
    case 2: return SauterTables<2>(p, i, fin, c_, masques);
    case 3: return SauterTables<3>(p, i, fin, c_, masques);
    case 4: return SauterTables<4>(p, i, fin, c_, masques);
    case 5: return SauterTables<5>(p, i, fin, c_, masques);
    case 6: return SauterTables<6>(p, i, fin, c_, masques);
    case 7: return SauterTables<7>(p, i, fin, c_, masques);
    default: return SauterTables<maximum>(p, i, fin, c_, masques);
    }
}

#else

bool MotifsTables::Disponible() { return false; }

std::size_t MotifsTables::Sauter(const char*, std::size_t, std::size_t fin, std::uint64_t (&)[maximum]) const
{
    return fin;
}

#endif

}  // namespace glaneur
