// SPDX-License-Identifier: GPL-3.0-or-later
// The pass of Balayeur without a vector unit: eight starts at a time in one
// 64-bit word, by the has-byte trick, so that a processor we have no vector
// code for (or another architecture) still reads the page a word at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glaneur {

// The markers a word pass looks for, each with the bit its caller knows it by.
class MotifsMots {
public:
    static constexpr std::size_t maximum = 8;

    // At most `maximum` non-empty markers.
    void Ajouter(std::string_view marqueur, std::uint32_t bit);
    std::size_t PlusLong() const { return plusLong_; }

    // The first word from i (i < fin, a multiple of 8 from i) holding a start
    // where some marker's first, middle and last bytes all fit; its start, or
    // fin. candidats[b] then gets the bits of the markers that fit at start
    // i + b. Reads up to 8 + PlusLong() - 1 bytes from each word's start.
    std::size_t Sauter(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8]) const;

private:
    template <std::size_t P>
    std::size_t SauterAvec(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8]) const;

    std::size_t nombre_ = 0;
    std::size_t plusLong_ = 0;
    // The distinct first bytes, each with the markers that start with it.
    std::size_t nbPremiers_ = 0;
    std::uint64_t premiers_[maximum] = {};
    std::size_t nbMembres_[maximum] = {};
    std::size_t membres_[maximum][maximum] = {};
    std::uint64_t milieu_[maximum] = {};
    std::uint64_t dernier_[maximum] = {};
    std::size_t decalageMilieu_[maximum] = {};
    std::size_t decalage_[maximum] = {};
    std::uint32_t bit_[maximum] = {};
};

}  // namespace glaneur
