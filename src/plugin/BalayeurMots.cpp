// SPDX-License-Identifier: GPL-3.0-or-later
#include "BalayeurMots.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace glaneur {

namespace {

#if defined(__GNUC__) || defined(__clang__)
#define GLANEUR_DEROULER _Pragma("GCC unroll 8")
#else
#define GLANEUR_DEROULER
#endif

constexpr std::uint64_t uns = 0x0101010101010101u;
constexpr std::uint64_t hauts = 0x8080808080808080u;

std::uint64_t Diffuser(char c) { return uns * static_cast<unsigned char>(c); }

std::uint64_t Mot(const char* p)
{
    std::uint64_t m;
    std::memcpy(&m, p, sizeof m);
    return m;
}

// Some high bit set where a byte of `mot` equals that of `motif`, and only
// if one does: the usual has-zero-byte test, whose borrow may also mark a
// byte just above a true one (a start tried for nothing, never one missed).
std::uint64_t Contient(std::uint64_t mot, std::uint64_t motif)
{
    const std::uint64_t x = mot ^ motif;
    return (x - uns) & ~x & hauts;
}

// The rank, from the word's lowest address, of the start that a set high bit
// stands for.
std::size_t Rang(std::uint64_t bits)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(bits)) / 8;
}

}  // namespace

void MotifsMots::Ajouter(std::string_view marqueur, std::uint32_t bit)
{
    const std::uint64_t premier = Diffuser(marqueur.front());
    std::size_t c = 0;
    while (c < nbPremiers_ && premiers_[c] != premier)
        ++c;
    if (c == nbPremiers_)
        premiers_[nbPremiers_++] = premier;
    membres_[c][nbMembres_[c]++] = nombre_;
    milieu_[nombre_] = Diffuser(marqueur[marqueur.size() / 2]);
    dernier_[nombre_] = Diffuser(marqueur.back());
    decalageMilieu_[nombre_] = marqueur.size() / 2;
    decalage_[nombre_] = marqueur.size() - 1;
    bit_[nombre_++] = bit;
    if (marqueur.size() > plusLong_)
        plusLong_ = marqueur.size();
}

template <std::size_t P>
std::size_t MotifsMots::SauterAvec(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8]) const
{
    // The first bytes in registers: a fixed count lets the loop unroll.
    std::uint64_t motifs[P];
    GLANEUR_DEROULER
    for (std::size_t c = 0; c < P; ++c)
        motifs[c] = premiers_[c];
    for (; i < fin; i += 8) {
        // Most words hold no marker's first byte: one test per distinct byte.
        const std::uint64_t debut = Mot(p + i);
        std::uint64_t premiers[P];
        std::uint64_t un = 0;
        GLANEUR_DEROULER
        for (std::size_t c = 0; c < P; ++c) {
            premiers[c] = Contient(debut, motifs[c]);
            un |= premiers[c];
        }
        if (un == 0)
            continue;
        // Only the markers whose first byte is there.
        std::uint64_t parMotif[maximum];
        std::uint64_t tous = 0;
        GLANEUR_DEROULER
        for (std::size_t c = 0; c < P; ++c) {
            if (premiers[c] == 0)
                continue;
            for (std::size_t k = 0; k < nbMembres_[c]; ++k) {
                const std::size_t a = membres_[c][k];
                std::uint64_t m = premiers[c] & Contient(Mot(p + i + decalage_[a]), dernier_[a]);
                if (m != 0)
                    m &= Contient(Mot(p + i + decalageMilieu_[a]), milieu_[a]);
                parMotif[a] = m;
                tous |= m;
            }
        }
        if (tous == 0)
            continue;
        std::fill(std::begin(candidats), std::end(candidats), 0u);
        for (std::size_t c = 0; c < P; ++c) {
            if (premiers[c] == 0)
                continue;
            for (std::size_t k = 0; k < nbMembres_[c]; ++k) {
                const std::size_t a = membres_[c][k];
                for (std::uint64_t m = parMotif[a]; m != 0;) {
                    const std::size_t b = Rang(m);
                    candidats[b] |= bit_[a];
                    m &= ~(std::uint64_t{0x80} << (8 * (std::endian::native == std::endian::little ? b : 7 - b)));
                }
            }
        }
        return i;
    }
    return fin;
}

std::size_t MotifsMots::Sauter(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8]) const
{
    switch (nbPremiers_) {
    case 1: return SauterAvec<1>(p, i, fin, candidats);
    case 2: return SauterAvec<2>(p, i, fin, candidats);
    case 3: return SauterAvec<3>(p, i, fin, candidats);
    case 4: return SauterAvec<4>(p, i, fin, candidats);
    case 5: return SauterAvec<5>(p, i, fin, candidats);
    case 6: return SauterAvec<6>(p, i, fin, candidats);
    case 7: return SauterAvec<7>(p, i, fin, candidats);
    default: return SauterAvec<maximum>(p, i, fin, candidats);
    }
}

}  // namespace glaneur
