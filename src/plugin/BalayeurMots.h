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

    // The first word from i (i <= fin, a multiple of 8 from i) holding a start
    // where some marker's first, middle, last and anchor bytes all fit; its
    // start, or fin. candidats[b] then gets the bits of the markers that fit
    // at start i + b. Reads up to 8 + PlusLong() - 1 bytes from each word's
    // start. Plans the tests at the first call after the last Ajouter.
    std::size_t Sauter(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8]);

private:
    // Most markers hold a byte that markup seldom has: such markers are
    // looked for by a few classes of bytes (one byte, a letter in either
    // case, the capitals), each class read once for all its markers, a few
    // words ahead. The others, made of common bytes only, by their first and
    // last bytes together, so that a flood of a marker's opening bytes does
    // not stop the pass at every word.
    void Planifier();
    // Stops with `inonde` set, where to go on, when a class floods the page.
    template <std::size_t NC, std::size_t NB, bool Loin, bool Debut0>
    std::size_t SauterAvec(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8],
                           bool& inonde) const;
    // Leaves out of the plan the classes that flood the words before `lu`,
    // and moves the two-byte tests that do to bytes that do not.
    void Bannir(const char* lu);
    // Marker a's two-byte test on the two bytes firing least before `lu`,
    // if the present ones flood: true if they changed.
    bool Repaire(std::size_t a, const char* lu);
    // The starts of the word at `mot` where some marker's anchor, first,
    // middle and last bytes fit: true and `candidats` filled if there are.
    bool Retenir(const char* mot, std::uint32_t (&candidats)[8]) const;

    std::size_t nombre_ = 0;
    std::size_t plusLong_ = 0;
    std::string_view marqueurs_[maximum];
    std::uint32_t bit_[maximum] = {};

    bool planifie_ = false;
    // The classes a flood has put out of the plan, and whether to look for
    // floods at all.
    std::uint16_t bannies_[maximum] = {};
    std::size_t nbBannies_ = 0;
    bool surveiller_ = true;
    // The classes: the bytes b where (b | ignores) == valeur, in each lane.
    std::size_t nbClasses_ = 0;
    std::uint64_t ignores_[maximum] = {};
    std::uint64_t valeurs_[maximum] = {};
    // How far past a start the class bytes of its marker may lie.
    std::size_t portee_ = 0;

    // The two-byte tests of the markers without a class: the bytes at
    // bordDebut_ and bordDecalage_ from the start.
    std::size_t nbBords_ = 0;
    std::size_t bordDebut_[maximum] = {};
    std::uint64_t bordPremier_[maximum] = {};
    std::size_t bordDecalage_[maximum] = {};
    std::uint64_t bordDernier_[maximum] = {};
    // Which bytes of each marker without a class its test reads, and which
    // test that is.
    std::uint32_t sansClasse_ = 0;
    std::size_t paire_[maximum][2] = {};
    std::size_t bordDe_[maximum] = {};

    // Each marker's own bytes, checked once a test has fired.
    std::size_t decalageAncre_[maximum] = {};
    std::uint64_t ancre_[maximum] = {};
    std::uint64_t premier_[maximum] = {};
    std::uint64_t milieu_[maximum] = {};
    std::uint64_t dernier_[maximum] = {};
    std::size_t decalageMilieu_[maximum] = {};
    std::size_t decalage_[maximum] = {};
};

}  // namespace glaneur
