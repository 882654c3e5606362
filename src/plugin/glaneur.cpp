// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's only entry point, loaded by the import command for one call.
#include <cstdint>

#include "Procedes.h"
#include "Texte.h"

#if defined(_WIN32)
#define GLANEUR_EXPORT __declspec(dllexport)
#else
#define GLANEUR_EXPORT __attribute__((visibility("default")))
#endif

// Texts come with their 64-bit length in the 8 bytes before the first byte and
// a NUL after the last; an empty text may be a null pointer. REPONSE belongs to
// the caller; lastIndex is the index of its last byte. The page ends at its
// first NUL, but the site title is compared over its whole stated length, so
// that "e-sudoku" followed by a NUL and more bytes is no known title.
extern "C" GLANEUR_EXPORT void gridLoading(const char* CODESOURCE, const char* TITRE, unsigned char* REPONSE,
                                           std::int64_t lastIndex)
{
    glaneur::ChargerGrille(glaneur::TexteAbi(CODESOURCE), glaneur::TexteAbiEntier(TITRE), REPONSE, lastIndex);
}
