// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the settings file writes a name and a value:
//   CouleurGrand=dword:00008000
//   CheminDefaut="/home/ana/Sudokus"
// Names are ASCII and compared without regard to case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quadrillo {

using ValeurIni = std::variant<std::uint32_t, std::string>;

// The name folded as the registry compares names.
std::string Replier(std::string_view s);
// The same, put at the end of r: a buffer kept between lookups allocates
// nothing.
void AjouterReplie(std::string_view s, std::string& r);

// Without the blanks around it, nor its line end.
std::string_view Rogner(std::string_view s);

// The value as the file holds it: dword:0000002a or a quoted string.
std::string Format(const ValeurIni& v);

// Nothing when the text is neither a dword of at most eight hex digits nor a
// string quoted and escaped as Format writes it.
std::optional<ValeurIni> LireValeur(std::string_view brut);

}  // namespace quadrillo
