// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"

#include "Texte.h"

namespace glaneur {

std::int32_t Page::Chercher(std::int32_t debut, std::string_view marqueur)
{
    Souvenir* souvenir = nullptr;
    for (std::size_t i = 0; i < nombre_ && souvenir == nullptr; ++i)
        if (souvenirs_[i].marqueur == marqueur)
            souvenir = &souvenirs_[i];
    if (souvenir == nullptr && nombre_ < souvenirs_.size()) {
        souvenir = &souvenirs_[nombre_++];
        souvenir->marqueur = marqueur;
        souvenir->chercheur.emplace(marqueur);
    }
    if (souvenir == nullptr)
        return INSTR(debut, texte_, marqueur);

    // The last search from d0 found the first occurrence r0 at or after d0 (or
    // none). From any debut with d0 <= debut <= r0 the answer is r0 again, and
    // from any debut >= d0 it is none again.
    if (souvenir->debut >= 1 && debut >= souvenir->debut
        && (souvenir->trouve == 0 || debut <= souvenir->trouve))
        return souvenir->trouve;
    const std::int32_t trouve = souvenir->chercheur->Dans(debut, texte_);
    if (debut >= 1) {
        souvenir->debut = debut;
        souvenir->trouve = trouve;
    }
    return trouve;
}

char Page::A(std::int32_t pos) const { return CaractereA(texte_, pos); }

std::string_view Page::Extraire(std::int32_t de, std::int32_t a) const { return glaneur::Extraire(texte_, de, a); }

}  // namespace glaneur
