/*
 * Converts between UTF-8 text and paths through char8_t strings, so that the narrow code page of
 * Windows plays no part, and takes extensions and folders back out as UTF-8 text.
 */
#include "files/CheminTexte.h"

namespace quadrillo {

namespace fs = std::filesystem;

fs::path CheminDeTexte(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string TexteDeChemin(const fs::path& chemin) {
  const std::u8string u = chemin.u8string();
  return std::string(u.begin(), u.end());
}

std::string ExtensionDe(const fs::path& chemin) {
  const std::string nom = TexteDeChemin(chemin.filename());
  const auto point = nom.rfind('.');
  // The last dot counts and stays: "a.b.txt" gives ".txt".
  return point == std::string::npos ? std::string() : nom.substr(point);
}

std::string DossierDe(const fs::path& chemin) {
  const fs::path dossier = chemin.parent_path();
  if (dossier.empty()) return {};
  return TexteDeChemin(dossier / "");  // appending nothing adds the separator
}

}  // namespace quadrillo
