// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/EmpreinteFichier.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace quadrillo {

namespace fs = std::filesystem;

#ifndef _WIN32
std::optional<EmpreinteFichier> EmpreinteDeEtat(const struct stat& etat) {
  if (!S_ISREG(etat.st_mode)) return std::nullopt;
  EmpreinteFichier e;
  e.present = true;
  e.taille = static_cast<std::uintmax_t>(etat.st_size);
  e.date = static_cast<std::int64_t>(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
  e.peripherique = static_cast<std::uint64_t>(etat.st_dev);
  e.numero = static_cast<std::uint64_t>(etat.st_ino);
  return e;
}
#endif

std::optional<EmpreinteFichier> EmpreinteDe(const fs::path& chemin) {
  EmpreinteFichier e;
#ifdef _WIN32
  // NOTE: the C run-time's stat and std::filesystem's write time have one
  // second on MinGW: two writes within a second would look alike.
  WIN32_FILE_ATTRIBUTE_DATA etat{};
  if (!GetFileAttributesExW(chemin.c_str(), GetFileExInfoStandard, &etat)) {
    const DWORD erreur = GetLastError();
    if (erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND) return e;
    return std::nullopt;
  }
  if (etat.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return std::nullopt;
  e.taille = (static_cast<std::uintmax_t>(etat.nFileSizeHigh) << 32) | etat.nFileSizeLow;
  e.date = static_cast<std::int64_t>((static_cast<std::uint64_t>(etat.ftLastWriteTime.dwHighDateTime) << 32) |
                                     etat.ftLastWriteTime.dwLowDateTime);
  e.present = true;
  return e;
#else
  // One call gives all three, as they were at one moment.
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) {
    if (errno == ENOENT) return e;
    return std::nullopt;
  }
  return EmpreinteDeEtat(etat);
#endif
}

}  // namespace quadrillo
