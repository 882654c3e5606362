// SPDX-License-Identifier: GPL-3.0-or-later
// The page being scanned, with a memory of each marker's last search.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Texte.h"

namespace glaneur {

class Page {
public:
    explicit Page(std::string_view texte) : texte_(texte) {}

    std::string_view Texte() const { return texte_; }
    std::size_t Taille() const { return texte_.size(); }

    // Same answer as INSTR(debut, Texte(), marqueur). The last answer for each
    // marker is kept: a scan that moves forward then reads the page about once
    // per marker, even when a marker searched in every cell is missing.
    std::int32_t Chercher(std::int32_t debut, std::string_view marqueur);

    // CaractereA and Extraire on the page.
    char A(std::int32_t pos) const;
    std::string_view Extraire(std::int32_t de, std::int32_t a) const;

private:
    struct Souvenir {
        std::string_view marqueur;
        std::optional<Chercheur> chercheur;
        std::int32_t debut = 0;
        std::int32_t trouve = 0;
    };

    std::string_view texte_;
    std::array<Souvenir, 16> souvenirs_{};
    std::size_t nombre_ = 0;
};

}  // namespace glaneur
