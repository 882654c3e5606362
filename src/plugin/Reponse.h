// SPDX-License-Identifier: GPL-3.0-or-later
// The answer written into the caller's buffer: 81 pairs "digit," (cell k at
// offset 2k, row-major), then a title or an error text, then a NUL.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace glaneur {

using Grille = std::array<char, 81>;

// 81 times '0': the working grid every parser starts from.
Grille GrilleVide();

class Reponse {
public:
    // REPONSE is the caller's buffer and lastIndex the index of its last byte.
    // Nothing is ever written past lastIndex, and whatever is written ends with
    // a NUL inside the buffer; a null buffer or a negative index takes nothing.
    Reponse(unsigned char* REPONSE, std::int64_t lastIndex);

    // The grid then the title. A title that does not fit is cut, never inside
    // a UTF-8 sequence.
    void EcrireGrille(const Grille& grille, std::string_view titre);

    // The failure answer: 81 times "0," then the error text.
    void EcrireEchec(std::string_view texte);

private:
    unsigned char* debut_ = nullptr;
    unsigned char* limite_ = nullptr;  // the last byte, kept for the NUL
};

}  // namespace glaneur
