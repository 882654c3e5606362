// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form of a colour in the preferences: "$RRGGBB", red first, the
// reverse byte order of the stored 0x00BBGGRR value.

#include <optional>
#include <string>

#include "settings/Reglages.h"

namespace quadrillo {

// "$" then characters 6-7, 4-5 and 2-3 of maCouleur (1-based, the "$" first):
// swaps the red and blue bytes of a "$xxxxxx" text. Its own inverse; ignores
// anything after the seventh character. A text shorter than seven characters
// is padded with "0" first.
std::string ConvertirRGB_BGR(const std::string& maCouleur);

// "$" and the value in upper-case hexadecimal, six digits at least.
std::string TexteHexa(TCouleur valeur);

// The number a colour field holds: "$" with exactly six hexadecimal digits, or
// a decimal integer from 0 to 16777215; surrounding blanks are allowed.
// Nothing for any other text.
std::optional<TCouleur> LireNombreCouleur(const std::string& texte);

// The stored colour of a field's "$RRGGBB" text (or decimal number, read as
// the field shows it); nothing when the text holds no colour.
std::optional<TCouleur> CouleurDuTexte(const std::string& texte);

}  // namespace quadrillo
