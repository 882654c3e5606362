// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FormatIni.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <system_error>

namespace quadrillo {

namespace {

std::string Echapper(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      default: r += c;
    }
  }
  return r + "\"";
}

// Reads a quoted string; false when it is not one.
bool Desechapper(std::string_view s, std::string& out) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  out.clear();
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '\\') {
      if (i + 2 >= s.size()) return false;
      char n = s[++i];
      if (n == 'n') out += '\n';
      else if (n == 'r') out += '\r';
      else if (n == '\\' || n == '"') out += n;
      else return false;
    } else if (c == '"') {
      return false;
    } else {
      out += c;
    }
  }
  return true;
}

// Without the blanks around it, nor its line end.

}  // namespace

// Names are compared as the registry compares them, without regard to case;
// ASCII only, whatever the locale, as the stored names are.
void AjouterReplie(std::string_view s, std::string& r) {
  const size_t debut = r.size();
  r.resize(debut + s.size());
  std::transform(s.begin(), s.end(), r.begin() + static_cast<std::ptrdiff_t>(debut),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

std::string Replier(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  AjouterReplie(s, r);
  return r;
}

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// The value as the file holds it: dword:0000002a or a quoted string.
std::string Format(const ValeurIni& v) {
  if (const auto* n = std::get_if<std::uint32_t>(&v)) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(*n));
    return std::string("dword:") + hex;
  }
  return Echapper(std::get<std::string>(v));
}

std::optional<ValeurIni> LireValeur(std::string_view brut) {
  if (brut.substr(0, 6) == "dword:") {
    auto hex = brut.substr(6);
    std::uint32_t n = 0;
    auto [fin, err] = std::from_chars(hex.data(), hex.data() + hex.size(), n, 16);
    if (err != std::errc() || fin != hex.data() + hex.size() || hex.empty() || hex.size() > 8) return std::nullopt;
    return n;
  }
  std::string s;
  if (!Desechapper(brut, s)) return std::nullopt;
  return s;
}

}  // namespace quadrillo
