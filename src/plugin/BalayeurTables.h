// SPDX-License-Identifier: GPL-3.0-or-later
// A block filter of Balayeur whose cost does not grow with the markers: three
// bytes in a row at each place are looked up in one table each, a bit per
// marker, so that up to eight markers cost three lookups per 64 places. Each
// marker is looked up by the three bytes of it that markup least often holds
// (its window), so that a flood of a common beginning ("class=", "<td") finds
// nothing to stop on; only the markers whose window fits are then tested on
// two of their other bytes. With AVX-512 and byte permutations (VBMI) a table
// is looked up by a byte's six low bits; with AVX2 (or SSSE3, 16 bytes at a
// time) by its two halves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Balayeur.h"

namespace glaneur {

class MotifsTables {
public:
    static constexpr std::size_t maximum = 8;
    static constexpr std::size_t tailleBloc = 64;
    // Farthest a window starts into its marker.
    static constexpr std::size_t fenetreMax = 32;

    // Whether the processor has `jeu` and the filter a form for it.
    static bool Disponible(JeuInstructions jeu);
    // The filter in the form of `jeu`, which must be available.
    explicit MotifsTables(JeuInstructions jeu)
        : forme_(jeu == JeuInstructions::Avx512Vbmi ? Forme::Avx512
                 : jeu == JeuInstructions::Ssse3    ? Forme::Ssse3
                                                    : Forme::Avx2)
    {
    }

    // At most `maximum` non-empty markers, known by their rank of addition.
    void Ajouter(std::string_view marqueur);
    std::size_t Nombre() const { return nombre_; }
    // Where marker a's window starts in it: a window at place w stands for
    // the start w - Fenetre(a).
    std::size_t Fenetre(std::size_t a) const { return fenetre_[a]; }
    // The largest Fenetre: a block at place i reads from i - Recul() on...
    std::size_t Recul() const { return recul_; }
    // ...up to i + Lus() - 1.
    std::size_t Lus() const { return tailleBloc + avance_; }

    // The first block of 64 places from i (Recul() <= i < fin, a multiple of
    // 64 from i) where some marker's window and two other bytes fit; its
    // place, or fin. masques[a] then has a bit per place of the block whose
    // window fits marker a.
    std::size_t Sauter(const char* p, std::size_t i, std::size_t fin, std::uint64_t (&masques)[maximum]) const;

    // What the block loop reads. tables[k][x]: the markers whose window byte
    // k has x for its six low bits (or that are shorter than k + 1); a text
    // byte is looked up by those bits, which only lets a few more places
    // through to the byte tests. bas[k][x] and haut[k][x], twice over: the
    // markers whose window byte k has x for its low (high) four bits. The
    // byte tests read at the place plus ecart1 and ecart2 (which may be
    // negative).
    struct Constantes {
        alignas(64) std::uint8_t tables[3][64] = {};
        alignas(32) std::uint8_t bas[3][32] = {};
        alignas(32) std::uint8_t haut[3][32] = {};
        char octet1[maximum] = {};
        char octet2[maximum] = {};
        std::ptrdiff_t ecart1[maximum] = {};
        std::ptrdiff_t ecart2[maximum] = {};
    };

private:
    enum class Forme { Avx512, Avx2, Ssse3 };
    Forme forme_;
    std::size_t nombre_ = 0;
    std::size_t recul_ = 0;
    std::size_t avance_ = 2;
    std::size_t fenetre_[maximum] = {};
    Constantes c_;
};

}  // namespace glaneur
