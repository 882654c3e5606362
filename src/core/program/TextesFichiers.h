// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers for file names.

#include <string>

namespace quadrillo {

// The file name of a path without its folder and its extension (from the last
// "." of the file name); a name without "." comes back whole. Folders are
// separated as the platform does: a "\" is part of a file name on Linux.
std::string ExtractNomProbleme(const std::string& chemin);

// The text without any space or tab.
std::string SupprEspaces(const std::string& texte);

}  // namespace quadrillo
