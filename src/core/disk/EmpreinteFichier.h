// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells, without reading it, that a file is no longer the one read: its
// size, its date and, where the system has one, its file number. A safe
// write makes a new file, so another copy's write always changes the number.

#include <cstdint>
#include <filesystem>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quadrillo {

struct EmpreinteFichier {
  bool present = false;
  std::uintmax_t taille = 0;
  std::int64_t date = 0;  // in the system's own steps, only ever compared
  std::uint64_t peripherique = 0, numero = 0;  // 0 where the system gives none
  bool operator==(const EmpreinteFichier&) const = default;
};

// Through links; nothing when the name cannot be looked at, or names
// anything but a regular file (present false when nothing has the name).
std::optional<EmpreinteFichier> EmpreinteDe(const std::filesystem::path& chemin);

#ifndef _WIN32
// The same from what the system told of the file (an open one's fstat);
// nothing for anything but a regular file.
std::optional<EmpreinteFichier> EmpreinteDeEtat(const struct stat& etat);
#endif

}  // namespace quadrillo
