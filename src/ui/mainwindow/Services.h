// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window receives from outside instead of looking it up, so a
// test can run it on a temporary folder with scripted prompts.

#include <QRect>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dialogs/Dialogues.h"
#include "disk/FichierSur.h"
#include "puzzles/Niveaux.h"
#include "settings/MagasinReglages.h"

namespace quadrillo {

// Both pointers are required.
struct Services {
  Dialogues* dialogues = nullptr;
  MagasinReglages* magasin = nullptr;
  std::filesystem::path dossierProgramme;  // holds Images/, the site table, the plug-in
  std::filesystem::path dossierDocuments;  // the user's documents folder
  std::filesystem::path dossierDonnees;    // per-user data (the recovery copy); empty: none kept
  QStringList arguments;                   // command-line arguments, program name excluded
  // The same as the platform gave them, when it gives bytes (POSIX): a file
  // name need not be valid UTF-8 there. Taken before arguments when set.
  std::vector<std::string> argumentsBruts;
  // The available area of the screen the window opens on, which the stored
  // window size is checked and fitted against; empty: the real screens'.
  QRect zoneEcran;
  // How problem files are written; the standard calls when not set.
  OperationsFichier* operations = nullptr;
  // The seed of the first random problem ("--graine N"); a random one when not set.
  std::optional<std::uint64_t> graine;
  // The levels "Nouveau problème au hasard" offers, easiest first, and how
  // long it looks for one before it gives up.
  std::span<const DefinitionNiveau> niveaux = NiveauxStandard();
  std::chrono::milliseconds delaiHasard{10000};
};

struct OptionGraine {
  std::optional<std::uint64_t> graine;
  // Empty, or the French message for "--graine" not followed by a number.
  QString refus;
};

// Takes "--graine N" out of the command-line arguments (both lists) and
// gives N. When what follows is not a number (a file name, say), only the
// option is taken out and the answer says that it expects one.
OptionGraine RetirerGraine(QStringList& arguments, std::vector<std::string>& argumentsBruts);

// The command-line arguments after the program name, as bytes on POSIX
// (QCoreApplication::arguments would have replaced what is not UTF-8); empty
// on Windows, where arguments is exact.
std::vector<std::string> ArgumentsBruts(int argc, char* argv[]);

// Paths cross between Qt and the core without losing accents.
std::filesystem::path VersChemin(const QString& s);
QString DeChemin(const std::filesystem::path& p);
// A path the core holds as UTF-8 text; a text that names no path comes as it stands.
QString DeTexteDeChemin(const std::string& utf8);

}  // namespace quadrillo
