// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Instantanes.h"

#include <algorithm>
#include <exception>

#include "disk/CheminTexte.h"

namespace quadrillo {

namespace fs = std::filesystem;

std::string NomInstantane(const std::string& NomProbleme, int n) {
  return NomProbleme + "_" + std::to_string(n) + ExtInstantane;
}

bool EstNomInstantane(const std::string& nomFichier, const std::string& NomProbleme) {
  const auto point = nomFichier.rfind('.');
  if (point == std::string::npos || nomFichier.compare(point, std::string::npos, ExtInstantane) != 0) return false;
  return nomFichier.size() == NomProbleme.size() + 7 && nomFichier.compare(0, NomProbleme.size(), NomProbleme) == 0;
}

std::vector<fs::path> FichiersInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  std::vector<fs::path> trouves;
  try {
    const std::string prefixe = NomProbleme + "_";
    std::error_code ec;
    fs::directory_iterator it(dossier, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const std::string nom = TexteDeChemin(it->path().filename());
      if (nom.compare(0, prefixe.size(), prefixe) != 0 || !EstNomInstantane(nom, NomProbleme)) continue;
      std::error_code ecDossier;
      if (it->is_directory(ecDossier)) continue;
      trouves.push_back(it->path());
    }
    std::sort(trouves.begin(), trouves.end());
  } catch (const std::exception&) {
    // A name the platform cannot convert, or no memory: keep what was found.
  }
  return trouves;
}

int CompterInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  return static_cast<int>(FichiersInstantanes(dossier, NomProbleme).size());
}

}  // namespace quadrillo
