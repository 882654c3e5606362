#pragma once
// What the main window receives from outside instead of looking it up, so a
// test can run it on a temporary folder with scripted prompts.

#include <QStringList>
#include <filesystem>

#include "dialogs/Dialogues.h"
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
};

// Paths cross between Qt and the core without losing accents.
std::filesystem::path VersChemin(const QString& s);
QString DeChemin(const std::filesystem::path& p);

}  // namespace quadrillo
