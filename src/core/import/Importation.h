// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import of a problem from a saved web page, apart from the windows and
// the library loading: the hand-over file, the page read, the site lookup in
// the site table, the texts handed to the plug-in and the decoding of its
// answer into givens and a proposed file name.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "disk/FichierSur.h"

namespace quadrillo {

inline constexpr const char* NomTableDesSites = "quadrillo.ini";
inline constexpr const char* NomFichierPassage = "StockeSource.ini";
inline constexpr const char* MotAnnulation = "Annulation";

// Writes the hand-over file whole and safely: one line, the page's path.
ErreurES EcrirePassage(const std::filesystem::path& fichier, const std::string& cheminPage);

// The first line of the hand-over file, without its line end (and without a
// leading UTF-8 byte order mark); the system's error when it cannot be read.
ErreurES PremiereLignePassage(const std::filesystem::path& fichier, std::string& ligne);

// Whether the hand-over line says the page was not obtained.
bool EstAnnulation(std::string_view ligne);

// Every byte of the page; a file over TailleMaxFichier (no saved grid page comes
// near it, and the plug-in counts positions in 32 bits), a folder or a file that
// cannot be read gives the system's error and leaves octets untouched.
ErreurES LirePage(const std::filesystem::path& page, std::string& octets);

struct Site {
  std::string titre;
  std::string lib;
};

// The first record of the site table whose signature occurs in the page, byte
// for byte. Throws ErreurIni when the table cannot be read to that record.
std::optional<Site> ChercherSite(const std::filesystem::path& table, std::string_view page);

// Where the library a site names is loaded from: a bare file name from the
// program folder, never from the library search path; a name with a folder
// part as written.
std::filesystem::path CheminBibliotheque(const std::filesystem::path& programme, const std::filesystem::path& lib);

// Whether that library may be handed to the loader, which would wait for good
// on a FIFO: nothing for a regular file (through links),
// RefusLecture::PasUnFichierOrdinaire for a FIFO, device or socket, no such
// file for a missing name or a folder, else the system's error. Never opens it.
std::error_code VerifierBibliotheque(const std::filesystem::path& chemin);

// A text laid out as the plug-in reads it: its length as a 64-bit integer in
// the 8 bytes before the first byte, and a NUL after the last.
class TexteGlaneur {
 public:
  explicit TexteGlaneur(std::string_view texte);
  const char* Donnees() const { return reinterpret_cast<const char*>(stockage_.data() + 1); }

 private:
  std::vector<std::int64_t> stockage_;
};

inline constexpr std::size_t TailleReponse = 400;
using ReponseGlaneur = std::array<unsigned char, TailleReponse>;

struct GrilleImportee {
  enum class Etat { Grille, Vide, CaseInvalide };
  Etat etat = Etat::Vide;
  std::array<char, 81> cases{};  // '0' for an empty cell, else '1'..'9'
  std::string titre;             // the bytes from offset 162 to the first zero byte
  int caseInvalide = -1;         // the first cell whose byte is not a digit
};

// The answer of the plug-in: empty when its first byte is 0 or all 81 cell
// bytes are "0"; invalid when a cell byte is not "0".."9" (the plug-in passes
// page characters on as they are). The title never runs past the buffer.
GrilleImportee DecoderReponse(const ReponseGlaneur& reponse);

// The file name proposed for a title: spaces and tabs removed, every
// character no file name may hold on Windows or Linux replaced by "-", bytes
// that are not UTF-8 read as Latin-1, cut to a length every file system takes,
// and ".sdq" added when the title holds a "." (it would be read as the
// extension). Empty, so nothing is proposed, for a title that is empty or only
// dots: the name can never leave the problems folder.
std::string NomProposeDeTitre(std::string_view titre);

}  // namespace quadrillo
