#pragma once
// Small text helpers for file names.

#include <string>

namespace quadrillo {

// The file name of a path without its folder and its extension (from the last
// "." of the file name); a name without "." comes back whole. Both "/" and
// "\" separate folders.
std::string ExtractNomProbleme(const std::string& chemin);

// The text without any space or tab.
std::string SupprEspaces(const std::string& texte);

}  // namespace quadrillo
