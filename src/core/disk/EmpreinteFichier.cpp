// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/EmpreinteFichier.h"

#include <cerrno>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quadrillo {

namespace fs = std::filesystem;

std::optional<EmpreinteFichier> EmpreinteDe(const fs::path& chemin) {
  EmpreinteFichier e;
#ifdef _WIN32
  std::error_code ec;
  const fs::file_status etat = fs::status(chemin, ec);
  if (etat.type() == fs::file_type::not_found) return e;
  if (ec || !fs::is_regular_file(etat)) return std::nullopt;
  e.taille = fs::file_size(chemin, ec);
  if (ec) return std::nullopt;
  e.date = static_cast<std::int64_t>(fs::last_write_time(chemin, ec).time_since_epoch().count());
  if (ec) return std::nullopt;
#else
  // One call gives all three, as they were at one moment.
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) {
    if (errno == ENOENT) return e;
    return std::nullopt;
  }
  if (!S_ISREG(etat.st_mode)) return std::nullopt;
  e.taille = static_cast<std::uintmax_t>(etat.st_size);
  e.date = static_cast<std::int64_t>(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
  e.peripherique = static_cast<std::uint64_t>(etat.st_dev);
  e.numero = static_cast<std::uint64_t>(etat.st_ino);
#endif
  e.present = true;
  return e;
}

}  // namespace quadrillo
