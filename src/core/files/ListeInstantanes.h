// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snapshots a player chooses from, as "Redémarrer depuis un instantané"
// and "Supprimer un instantané" list them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quadrillo {

struct InstantaneListe {
  std::string nom;           // the file name without its folder and extension
  std::optional<int> numero;  // 1..9; nothing for a stray name ("pb_x")
  // Its last write, in seconds since 1970 (UTC); nothing when unknown.
  std::optional<std::int64_t> date;
  int remplies = 0;  // its cells of one value, givens included
};

// The snapshots of the problem in the folder, at most nine: the first by name
// (byte-wise), so that snapshots 1 to 9 win over stray names that pass the
// rule. A snapshot that cannot be read is listed with no cell filled.
std::vector<InstantaneListe> ListerInstantanes(const std::filesystem::path& dossier, const std::string& NomProbleme);

// The one a reopened game resumes from: the highest number listed.
std::optional<InstantaneListe> DernierInstantane(const std::vector<InstantaneListe>& liste);

// The one a reopened problem offers to resume: the highest number listed
// whose givens (the cells its file marks given) are those of the problem
// file. A snapshot left beside a new problem of the same name is never
// offered; nothing when the problem file cannot be read.
std::optional<InstantaneListe> InstantaneAReprendre(const std::filesystem::path& dossier,
                                                    const std::vector<InstantaneListe>& liste,
                                                    const std::filesystem::path& probleme);

}  // namespace quadrillo
