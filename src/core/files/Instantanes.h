// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Naming and counting of the snapshot files of a problem: NomProbleme + "_" +
// n + ".sdqi" in the folder of its problem file, n one digit 1..9.

#include <filesystem>
#include <string>
#include <vector>

namespace quadrillo {

inline constexpr const char* ExtProbleme = ".sdq";
inline constexpr const char* ExtInstantane = ".sdqi";
inline constexpr int MaxInstantanes = 9;

// "pb_3.sdqi" for ("pb", 3).
std::string NomInstantane(const std::string& NomProbleme, int n);

// The two name tests of a snapshot: the extension is exactly ".sdqi" and the
// name less its last seven characters is exactly NomProbleme. Byte-wise, with
// no regard to the platform's case rules.
bool EstNomInstantane(const std::string& nomFichier, const std::string& NomProbleme);

// The files of dossier named NomProbleme + "_*" that are not folders and pass
// the two name tests, sorted by name. A large folder (thousands of problems)
// is not listed: each possible name is looked up instead, at a cost that does
// not grow with the folder. A folder that is missing or cannot be read gives
// what could be found (nothing for a missing one); never throws.
std::vector<std::filesystem::path> FichiersInstantanes(const std::filesystem::path& dossier,
                                                       const std::string& NomProbleme);
// The same by looking up each possible name, whatever the folder's size
// (listing on Windows); exposed for tests. NOTE: on a file system that
// ignores case, a name that differs only in case is found too.
std::vector<std::filesystem::path> ChercherInstantanes(const std::filesystem::path& dossier,
                                                       const std::string& NomProbleme);

// Their number: what the label CptSdqi shows.
int CompterInstantanes(const std::filesystem::path& dossier, const std::string& NomProbleme);

}  // namespace quadrillo
