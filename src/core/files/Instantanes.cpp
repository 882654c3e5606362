// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Instantanes.h"

#include <algorithm>
#include <exception>

#include "disk/CheminTexte.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

namespace {

std::vector<fs::path> Lister(const fs::path& dossier, const std::string& NomProbleme) {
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

#ifndef _WIN32
// Above this size a folder is listed more slowly than the possible names are
// looked up (a few hundred names).
constexpr off_t TailleDossierAListe = 32 * 1024;

struct Dossier {
  explicit Dossier(const fs::path& d) : fd(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~Dossier() {
    if (fd >= 0) ::close(fd);
  }
  Dossier(const Dossier&) = delete;
  Dossier& operator=(const Dossier&) = delete;
  int fd;
};

// Whether the name is in the folder and not a folder, through links, as a
// listed name would be counted.
bool FichierPresent(int fd, const std::string& nom) {
  struct stat etat {};
  if (::fstatat(fd, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(etat.st_mode) && ::fstatat(fd, nom.c_str(), &etat, 0) != 0) return true;
  return !S_ISDIR(etat.st_mode);
}

std::vector<fs::path> Chercher(int fd, const fs::path& dossier, const std::string& NomProbleme) {
  std::vector<fs::path> trouves;
  try {
    std::string nom = NomProbleme + "_?" + ExtInstantane;
    const size_t place = NomProbleme.size() + 1;
    // Bytes in ascending order give the names in ascending order.
    for (int octet = 1; octet < 256; ++octet) {
      if (octet == '/') continue;
      nom[place] = static_cast<char>(octet);
      if (FichierPresent(fd, nom)) trouves.push_back(dossier / nom);
    }
  } catch (const std::exception&) {
    // No memory: keep what was found.
  }
  return trouves;
}
#endif

}  // namespace

std::vector<fs::path> ChercherInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
#ifndef _WIN32
  const Dossier d(dossier.empty() ? fs::path(".") : dossier);
  if (d.fd >= 0) return Chercher(d.fd, dossier, NomProbleme);
  return {};
#else
  return Lister(dossier, NomProbleme);
#endif
}

std::vector<fs::path> FichiersInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
#ifndef _WIN32
  // The names that pass both tests are NomProbleme + "_" + one byte + ".sdqi":
  // looking each one up costs the same whatever else the folder holds, where
  // a listing grows with the folder (thousands of problems).
  const Dossier d(dossier.empty() ? fs::path(".") : dossier);
  struct stat etat {};
  if (d.fd >= 0 && ::fstat(d.fd, &etat) == 0 && etat.st_size > TailleDossierAListe)
    return Chercher(d.fd, dossier, NomProbleme);
#endif
  return Lister(dossier, NomProbleme);
}

int CompterInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  return static_cast<int>(FichiersInstantanes(dossier, NomProbleme).size());
}

}  // namespace quadrillo
