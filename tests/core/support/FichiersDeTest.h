// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small file helpers for the tests of the file routines.

#include <filesystem>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "disk/FichierSur.h"
#include "disk/VerrouFichier.h"

namespace quadrillo::test {

inline void EcrireOctets(const std::filesystem::path& p, const std::string& octets) {
  std::ofstream(p, std::ios::binary) << octets;
}

inline std::string LireOctets(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, sorted: shows a temporary file left behind.
inline std::vector<std::string> NomsDans(const std::filesystem::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    const auto u = e.path().filename().u8string();
    noms.emplace_back(u.begin(), u.end());
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

// What the folder of the store named nom holds once a write is over: the
// store, and its lock file where the lock is advisory (that one stays).
inline std::vector<std::string> NomsDUnMagasin(const std::string& nom) {
#ifdef QUADRILLO_VERROU_CONSULTATIF
  return {nom, nom + ".lock"};
#else
  return {nom};
#endif
}

// Makes the folder read-only. False when that does not stop this process from
// creating files in it (run as root, or a file system without rights): a test
// that needs a refusal must then be skipped.
inline bool ProtegerEnEcriture(const std::filesystem::path& dossier) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(dossier, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
  if (ec) return false;
  const fs::path sonde = dossier / "sonde-ecriture";
  const bool ecrit = static_cast<bool>(std::ofstream(sonde));
  if (ecrit) {
    fs::permissions(dossier, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(sonde, ec);
    return false;
  }
  return true;
}

inline void RendreEcrivable(const std::filesystem::path& dossier) {
  std::error_code ec;
  std::filesystem::permissions(dossier, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
}

// Writes the first half of the bytes for real, then fails as a full disk does.
class DisquePlein : public OperationsFichier {
 public:
  std::error_code EcrireTout(const std::filesystem::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    temporaire = chemin;
    OperationsFichier::EcrireTout(chemin, octets.substr(0, octets.size() / 2), ecriture);
    partielEcrit = std::filesystem::exists(chemin);
    return std::error_code(ENOSPC, std::generic_category());
  }
  std::filesystem::path temporaire;
  bool partielEcrit = false;
};

}  // namespace quadrillo::test
