// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the grid as a problem file (".sdq") or a snapshot
// (".sdqi"), on the file named by partie.etat.NomFichierATraiter (UTF-8).
// Neither routine talks to the player or throws: each returns the system's
// error text when the file could not be read or written. Both need the 81
// cells to exist; the game (game/Jeu.h) calls them.

#include <optional>
#include <string_view>
#include <string>

#include "program/Partie.h"
#include "disk/FichierSur.h"
#include "files/FormatGrille.h"
#include "settings/MagasinReglages.h"

namespace quadrillo {

inline constexpr const char* PrefixeTitre = "Sudoku : ";

struct ResultatFichier {
  // Set: the command ends here and the main window shows erreur.texte. The
  // grid, the names, the comment and the recent files are then as they were.
  ErreurES erreur;
  // The file was read or written, but the store gave up the recent files.
  bool recentsNonEnregistres = false;
  bool Reussi() const { return !erreur; }
};

// Reads the file into the grid. The caller has set NomFichierATraiter, and
// before it NomFichierDeBase and NomProbleme as its command requires. The file
// is read whole before any cell changes, so a file that cannot be read leaves
// the grid as it was. A damaged line is read by the rule of LireLigneCase;
// missing lines give empty cells. For a problem file (extension exactly
// ".sdq") the lines after the 81st become MemoireMemo, each ended by CR LF,
// and the file goes to the top of the recent files, which are then written to
// the store; a snapshot keeps the comment in memory. The grid then counts as
// unmodified, CheminProblemes becomes the file's folder and the cursor goes to
// the first cell that is not a given.
ResultatFichier OuvrirFichier(Partie& partie, MagasinReglages& magasin);

// Writes the 81 cell lines, creating or safely replacing the file. A comment
// that is not empty follows them in the same write, as the comment command
// lays it out (a problem file is never left without its comment halfway). On success ProblemeModifie and CorrectionDemandee are cleared, the
// cursor goes to the first cell that is not a given and, for a problem file,
// the recent files are updated and written to the store. A failure changes
// nothing, on disk or in memory.
ResultatFichier EnregistrerFichier(Partie& partie, MagasinReglages& magasin,
                                   OperationsFichier& operations = OperationsStandard(),
                                   std::string_view commentaire = {});

struct ResultatInstantane : ResultatFichier {
  bool plein = false;  // no number left: nothing written
  int numero = 0;      // on success: the snapshot's number
};

// Writes the grid as the next snapshot of NomProbleme in dossier, under a
// name created for it: a snapshot that another running copy writes at the
// same moment is never overwritten, this one takes the next number. On
// success NomFichierATraiter names it; otherwise it is as it was.
ResultatInstantane EnregistrerInstantane(Partie& partie, MagasinReglages& magasin,
                                         const std::filesystem::path& dossier,
                                         OperationsFichier& operations = OperationsStandard());

// Records NomFichierATraiter as the most recent file, in the list as the
// store holds it now, and writes the list and CheminProblemes to the store.
// False when the store gave the writes up (the list in memory is changed all
// the same).
bool MettreAJourFichiersRecents(Partie& partie, MagasinReglages& magasin);

}  // namespace quadrillo
