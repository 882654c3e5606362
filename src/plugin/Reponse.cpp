// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reponse.h"

#include "Texte.h"

namespace glaneur {

namespace {

bool EstSuiteUtf8(unsigned char octet) { return (octet & 0xC0) == 0x80; }

// How many bytes of `texte` to keep in `place` bytes so that a multi-byte
// UTF-8 sequence is not cut in two (the importer makes a file name of it).
// Bytes that are not UTF-8 (a Latin-1 page) are cut where the room ends.
std::size_t LongueurCoupee(std::string_view texte, std::size_t place)
{
    if (texte.size() <= place)
        return texte.size();
    if (!EstSuiteUtf8(static_cast<unsigned char>(texte[place])))
        return place;
    std::size_t j = place;
    while (j > 0 && place - j < 3 && EstSuiteUtf8(static_cast<unsigned char>(texte[j - 1])))
        --j;
    return j > 0 && static_cast<unsigned char>(texte[j - 1]) >= 0xC0 ? j - 1 : place;
}

}  // namespace

Grille GrilleVide()
{
    Grille grille;
    grille.fill('0');
    return grille;
}

Reponse::Reponse(unsigned char* REPONSE, std::int64_t lastIndex)
{
    if (REPONSE != nullptr && lastIndex >= 0) {
        debut_ = REPONSE;
        limite_ = REPONSE + lastIndex;
    }
}

void Reponse::EcrireGrille(const Grille& grille, std::string_view titre)
{
    if (debut_ == nullptr)
        return;
    unsigned char* p = debut_;
    for (const char chiffre : grille) {
        const char paire[2] = {chiffre, ','};
        p = BLKTFR(p, {paire, 2}, limite_);
    }
    p = BLKTFR(p, titre.substr(0, LongueurCoupee(titre, static_cast<std::size_t>(limite_ - p))), limite_);
    *p = 0;
}

void Reponse::EcrireEchec(std::string_view texte)
{
    EcrireGrille(GrilleVide(), texte);
}

}  // namespace glaneur
