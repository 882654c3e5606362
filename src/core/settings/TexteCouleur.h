// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form of a colour in the preferences: "$RRGGBB", red first, the
// reverse byte order of the stored 0x00BBGGRR value. The two orders are two
// types, so that one is never taken for the other.

#include <cstdint>
#include <optional>
#include <string>

#include "settings/Reglages.h"

namespace quadrillo {

// A colour as the player types and reads it: 0x00RRGGBB, red in the high
// byte. Made only on purpose, never from a stored TCouleur by mistake.
class CouleurSaisie {
 public:
  constexpr explicit CouleurSaisie(std::uint32_t rvb) : rvb_(rvb) {}
  constexpr CouleurSaisie(int rouge, int vert, int bleu)
      : rvb_(static_cast<std::uint32_t>(((rouge & 0xFF) << 16) | ((vert & 0xFF) << 8) | (bleu & 0xFF))) {}
  constexpr std::uint32_t Rvb() const { return rvb_; }
  friend constexpr bool operator==(CouleurSaisie, CouleurSaisie) = default;

 private:
  std::uint32_t rvb_;
};

// The stored colour of a typed one: its red and blue bytes swapped.
TCouleur VersStockee(CouleurSaisie c);

// "$" then characters 6-7, 4-5 and 2-3 of maCouleur (1-based, the "$" first):
// swaps the red and blue bytes of a "$xxxxxx" text. Its own inverse; ignores
// anything after the seventh character. A text shorter than seven characters
// is padded with "0" first.
std::string ConvertirRGB_BGR(const std::string& maCouleur);

// "$" and the typed colour in upper-case hexadecimal, six digits at least.
std::string TexteHexa(CouleurSaisie valeur);

// The text a colour field shows for a stored colour: ConvertirRGB_BGR of its
// value in hexadecimal, so red comes first.
std::string TexteDeCouleur(TCouleur stockee);

// The colour a field holds as typed: "$" with exactly six hexadecimal
// digits, or a decimal integer from 0 to 16777215; surrounding blanks are
// allowed. Nothing for any other text.
std::optional<CouleurSaisie> LireNombreCouleur(const std::string& texte);

// The stored colour of a field's "$RRGGBB" text (or decimal number, read as
// the field shows it); nothing when the text holds no colour.
std::optional<TCouleur> CouleurDuTexte(const std::string& texte);

}  // namespace quadrillo
