// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/CheminTexte.h"

#include <exception>

namespace quadrillo {

namespace fs = std::filesystem;

// Converts between UTF-8 text and file system paths, and cuts paths into name, extension and
// folder. Going through char8_t strings tells the path class that the bytes are UTF-8, whatever
// the platform's narrow encoding.
fs::path CheminDeTexte(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::optional<fs::path> CheminSiValide(const std::string& utf8) {
  try {
    return CheminDeTexte(utf8);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string TexteDeChemin(const fs::path& chemin) {
  const std::u8string u = chemin.u8string();
  return std::string(u.begin(), u.end());
}

std::string NomDeFichier(const std::string& chemin) {
  try {
    return TexteDeChemin(CheminDeTexte(chemin).filename());
  } catch (const std::exception&) {
    // Not convertible (Windows only): split by hand at the platform's separators.
    const auto sep = chemin.find_last_of(fs::path::preferred_separator == '\\' ? "/\\" : "/");
    // A path ending in a separator gives an empty name, as filename() does.
    return sep == std::string::npos ? chemin : chemin.substr(sep + 1);
  }
}

std::string ExtensionDe(const fs::path& chemin) {
  const std::string nom = TexteDeChemin(chemin.filename());
  const auto point = nom.rfind('.');
  // A leading dot counts too: ".sdq" is returned whole, where the library's extension() would give
  // nothing.
  return point == std::string::npos ? std::string() : nom.substr(point);
}

std::string DossierDe(const fs::path& chemin) {
  const fs::path dossier = chemin.parent_path();
  if (dossier.empty()) return {};
  return TexteDeChemin(dossier / "");  // appending nothing adds the separator
}

}  // namespace quadrillo
