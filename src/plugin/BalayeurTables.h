// SPDX-License-Identifier: GPL-3.0-or-later
// A block filter of Balayeur whose cost does not grow with the markers: the
// three bytes at each start are looked up in one table per byte, a bit per
// marker, so that up to eight markers cost three lookups per 64 starts. Only
// the markers whose three first bytes fit are then tested on their middle and
// last bytes. Needs AVX-512 with byte permutations (VBMI).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glaneur {

class MotifsTables {
public:
    static constexpr std::size_t maximum = 8;
    static constexpr std::size_t tailleBloc = 64;

    // True when the processor can run Sauter.
    static bool Disponible();

    // At most `maximum` non-empty markers, known by their rank of addition.
    void Ajouter(std::string_view marqueur);
    std::size_t Nombre() const { return nombre_; }

    // The first 64-byte block from i (i < fin, a multiple of 64 from i) where
    // some start fits a marker's first three, middle and last bytes; its
    // start, or fin. masques[a] then has a bit per start of the block that fits
    // marker a.
    std::size_t Sauter(const char* p, std::size_t i, std::size_t fin, std::uint64_t (&masques)[maximum]) const;

    // What the block loop reads. tables[k][x]: the markers whose byte k has
    // x for its six low bits (or that are shorter than k + 1); a text byte is
    // looked up by those bits, which only lets a few more starts through to
    // the byte tests.
    struct Constantes {
        alignas(64) std::uint8_t tables[3][64] = {};
        char milieu[maximum] = {};
        char dernier[maximum] = {};
        std::size_t decalageMilieu[maximum] = {};
        std::size_t decalage[maximum] = {};
    };

private:
    std::size_t nombre_ = 0;
    Constantes c_;
};

}  // namespace glaneur
