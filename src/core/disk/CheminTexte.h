// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names cross the program as UTF-8 text (the file-name state of the main
// window, the recent-file list, the settings store) and reach the file system
// as std::filesystem::path. These conversions keep accented folders intact on
// every platform: a plain std::string would be read in the Windows ANSI code
// page there.

#include <filesystem>
#include <optional>
#include <string>

namespace quadrillo {

// Throws std::system_error when the text is not valid UTF-8 on a platform that
// must convert it (Windows); callers that must not throw catch it.
std::filesystem::path CheminDeTexte(const std::string& utf8);
// The same without throwing: nothing for a text the platform cannot convert.
std::optional<std::filesystem::path> CheminSiValide(const std::string& utf8);
std::string TexteDeChemin(const std::filesystem::path& chemin);

// The file name of the path, without its folder. Folders are separated as the
// platform separates them: "/" here, "/" and "\" on Windows. Never throws.
std::string NomDeFichier(const std::string& chemin);

// The part of the file name from its last "." (".sdq" for "a/pb.sdq"), as
// written: no change of case. Empty when the file name has no ".".
std::string ExtensionDe(const std::filesystem::path& chemin);

// The folder of the file, ended by the platform's separator; empty for a bare
// file name.
std::string DossierDe(const std::filesystem::path& chemin);

}  // namespace quadrillo
