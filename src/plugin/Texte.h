// Text primitives of the page scanner. Positions are 1-based, as in the
// scanning rules of each site; 0 always means "not found".
#pragma once

#include <cstdint>
#include <string_view>

namespace glaneur {

// The page as the plug-in sees it: the bytes up to the first NUL, never more
// than the length stored in the 8 bytes before `texte`, and never so long that
// a 32-bit position could overflow. A null pointer or a negative length is the
// empty text. Reads at most the stated length (and the 8 bytes before).
std::string_view TexteAbi(const char* texte);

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
