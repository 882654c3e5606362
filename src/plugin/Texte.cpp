// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texte.h"

#include <algorithm>
#include <cstring>
#if !defined(_WIN32)
#include <string.h>  // memmem
#endif
#include <limits>

namespace glaneur {

namespace {
// Room left above the longest page for "position + marker length" sums.
constexpr std::int64_t margePositions = 1024;
constexpr std::int64_t longueurMax = std::numeric_limits<std::int32_t>::max() - margePositions;
}  // namespace

std::string_view TexteAbiEntier(const char* texte)
{
    if (texte == nullptr)
        return {};
    std::int64_t longueur = 0;
    std::memcpy(&longueur, texte - sizeof longueur, sizeof longueur);
    if (longueur <= 0)
        return {};
    return {texte, static_cast<std::size_t>(std::min(longueur, longueurMax))};
}

std::string_view TexteAbi(const char* texte)
{
    // The caller's NUL after the text ends it as well, should the stated length
    // be wrong, and a NUL inside the page ends the page as the searches see it.
    const std::string_view entier = TexteAbiEntier(texte);
    return entier.substr(0, std::min(entier.find('\0'), entier.size()));
}

Chercheur::Chercheur(std::string_view needle) : needle_(needle)
{
#if defined(_WIN32)
    // No memmem there: the standard skip-table searcher, built once.
    if (needle_.size() > 1)
        sauteur_.emplace(needle_.begin(), needle_.end());
#endif
}

std::int32_t Chercheur::Dans(std::int32_t DEBUT, std::string_view CHAINE) const
{
    if (DEBUT < 1 || static_cast<std::size_t>(DEBUT) > CHAINE.size() + 1 || needle_.empty())
        return 0;
    const std::string_view reste = CHAINE.substr(static_cast<std::size_t>(DEBUT) - 1);
    // Also keeps an empty text's null pointer away from memchr and memmem.
    if (reste.size() < needle_.size())
        return 0;
    const char* trouve = nullptr;
    if (needle_.size() == 1) {
        trouve = static_cast<const char*>(std::memchr(reste.data(), needle_.front(), reste.size()));
    } else {
#if defined(_WIN32)
        const auto debut = (*sauteur_)(reste.begin(), reste.end()).first;
        if (debut != reste.end())
            trouve = reste.data() + (debut - reste.begin());
#else
        trouve = static_cast<const char*>(memmem(reste.data(), reste.size(), needle_.data(), needle_.size()));
#endif
    }
    if (trouve == nullptr)
        return 0;
    return static_cast<std::int32_t>(trouve - CHAINE.data()) + 1;
}

std::int32_t INSTR(std::int32_t DEBUT, std::string_view CHAINE, std::string_view NEEDLE)
{
    return Chercheur(NEEDLE).Dans(DEBUT, CHAINE);
}

unsigned char* BLKTFR(unsigned char* DEST, std::string_view ORIG, const unsigned char* LIMITE)
{
    if (DEST == nullptr || DEST >= LIMITE)
        return DEST;
    const auto n = std::min(ORIG.size(), static_cast<std::size_t>(LIMITE - DEST));
    if (n > 0)
        std::memcpy(DEST, ORIG.data(), n);
    return DEST + n;
}

char CaractereA(std::string_view texte, std::int32_t pos)
{
    if (pos < 1 || static_cast<std::size_t>(pos) > texte.size())
        return '\0';
    return texte[static_cast<std::size_t>(pos) - 1];
}

std::string_view Extraire(std::string_view texte, std::int32_t de, std::int32_t a)
{
    const std::int64_t debut = std::max<std::int64_t>(de, 1);
    const std::int64_t fin = std::min<std::int64_t>(a, static_cast<std::int64_t>(texte.size()));
    if (fin < debut)
        return {};
    return texte.substr(static_cast<std::size_t>(debut - 1), static_cast<std::size_t>(fin - debut + 1));
}

}  // namespace glaneur
