// SPDX-License-Identifier: GPL-3.0-or-later
// Text primitives of the page scanner. Positions are 1-based, as in the
// scanning rules of each site; 0 always means "not found".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace glaneur {

// The page as the plug-in sees it: the bytes up to the first NUL, never more
// than the length stored in the 8 bytes before `texte`, and never so long that
// a 32-bit position could overflow. A null pointer or a negative length is the
// empty text. Reads at most the stated length (and the 8 bytes before).
std::string_view TexteAbi(const char* texte);

// A text sized to the stated length alone (a NUL inside is part of it), with
// the same bounds as TexteAbi otherwise: what a site title is compared as.
std::string_view TexteAbiEntier(const char* texte);

// A marker made ready for many searches. A plain find stops at every byte equal
// to the marker's first one, which a page flooded with that byte turns into a
// memcmp per byte; this one skips ahead instead (the C library's memmem, or a
// skip table where there is none).
class Chercheur {
public:
    explicit Chercheur(std::string_view needle);
    // Same answer as INSTR(DEBUT, CHAINE, needle).
    std::int32_t Dans(std::int32_t DEBUT, std::string_view CHAINE) const;

private:
    std::string_view needle_;
#if defined(_WIN32)
    std::optional<std::boyer_moore_horspool_searcher<std::string_view::const_iterator>> sauteur_;
#endif
};

// 1-based position in CHAINE of the first occurrence of NEEDLE that starts at
// or after DEBUT, or 0. DEBUT outside 1..size+1 or an empty NEEDLE give 0.
std::int32_t INSTR(std::int32_t DEBUT, std::string_view CHAINE, std::string_view NEEDLE);

// Copies ORIG to DEST onwards without a terminator and returns DEST advanced
// by the bytes copied, so that calls chain. Never writes at or past LIMITE:
// what does not fit is dropped.
unsigned char* BLKTFR(unsigned char* DEST, std::string_view ORIG, const unsigned char* LIMITE);

// The byte at 1-based position `pos`, or '\0' outside the text.
char CaractereA(std::string_view texte, std::int32_t pos);

// The bytes from 1-based position `de` to `a` inclusive, clipped to the text;
// empty when `a` < `de`.
std::string_view Extraire(std::string_view texte, std::int32_t de, std::int32_t a);

}  // namespace glaneur
