// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TexteCouleur.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace quadrillo {
namespace {

// Turns colours into the text of a preference field and back. Outward, a stored value is printed
// as hexadecimal and the first and third digit pairs of that text change places; inward, the text
// is parsed and range-checked as a CouleurSaisie, whose red and blue bytes are then swapped as
// bits.
std::string Hexa(std::uint32_t valeur) {
  char tampon[16];
  // Six digits is a minimum: a full 32-bit value prints eight, ten bytes with the "$" and the
  // terminator, which still fit.
  std::snprintf(tampon, sizeof tampon, "$%06X", static_cast<unsigned>(valeur));
  return tampon;
}

}  // namespace

TCouleur VersStockee(CouleurSaisie c) {
  const std::uint32_t v = c.Rvb();
  // Green stays in the middle byte: typed 0xFF8000 becomes stored 0x0080FF.
  return static_cast<TCouleur>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

std::string ConvertirRGB_BGR(const std::string& maCouleur) {
  std::string s = maCouleur;
  if (s.size() < 7) s.resize(7, '0');
  return "$" + s.substr(5, 2) + s.substr(3, 2) + s.substr(1, 2);
}

std::string TexteHexa(CouleurSaisie valeur) { return Hexa(valeur.Rvb()); }

// NOTE: a damaged store may hold a value past 24 bits; the text keeps the
// first six digits, as the field always has.
std::string TexteDeCouleur(TCouleur stockee) { return ConvertirRGB_BGR(Hexa(stockee)); }

std::optional<CouleurSaisie> LireNombreCouleur(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return std::nullopt;
  const auto fin = texte.find_last_not_of(" \t");
  std::string s = texte.substr(debut, fin - debut + 1);
  int base = 10;
  if (s.front() == '$') {
    s.erase(0, 1);
    if (s.size() != 6) return std::nullopt;
    base = 16;
  }
  if (s.empty() || !std::isxdigit(static_cast<unsigned char>(s.front()))) return std::nullopt;  // no sign
  unsigned long valeur = 0;
  // Parsing stops at the first character foreign to the base, so "12x" fails on p, and "FF"
  // without "$" passes the test above but fails here in base 10.
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), valeur, base);
  if (ec != std::errc() || p != s.data() + s.size() || valeur > 0xFFFFFF) return std::nullopt;
  return CouleurSaisie(static_cast<std::uint32_t>(valeur));
}

std::optional<TCouleur> CouleurDuTexte(const std::string& texte) {
  const auto n = LireNombreCouleur(texte);
  if (!n) return std::nullopt;
  return VersStockee(*n);
}

}  // namespace quadrillo
