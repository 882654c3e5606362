// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file work behind the "Fichier" and "Points de reprise" commands that is
// not a read or a write of the grid: the comment rewrite, the copies of a
// rename, the deletion and renumbering of snapshots, the number of the next
// snapshot. Nothing here talks to the player or throws; every failure the
// player must hear of comes back with the system's text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "disk/FichierSur.h"

namespace quadrillo {

// The problem file as the comment command leaves it: its first 81 lines (the
// missing ones empty), each ended by CR LF, then the comment without its
// trailing empty lines and one more CR LF.
std::string TexteAvecCommentaire(std::string_view fichier, std::string_view commentaire);

// Rewrites the problem file that way, safely: a file that cannot be read or
// written is left as it was.
ErreurES EcrireCommentaire(const std::filesystem::path& probleme, std::string_view commentaire,
                           OperationsFichier& operations = OperationsStandard());

// Copies every byte of de onto vers, replacing vers safely.
ErreurES CopierFichier(const std::filesystem::path& de, const std::filesystem::path& vers);

// True when both paths name one file (a link, the case rules of the platform);
// false when either is missing.
bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b);

// The chosen path with the extension added when its file name has no ".".
std::string AvecExtensionParDefaut(const std::string& chemin, const std::string& extension);

// The number of a snapshot file name of the problem: the character before
// ".sdqi" read as 1..9. Nothing for any other character ("pb_x.sdqi",
// "pb_0.sdqi"): such a file is counted and listed, but never renumbered nor
// overwritten by a renumbering.
std::optional<int> NumeroInstantane(const std::string& nomFichier, const std::string& NomProbleme);

struct Renumerotation {
  int de = 0;
  int vers = 0;
  bool operator==(const Renumerotation&) const = default;
};

// The renames that number the snapshots present 1, 2, ... in their order,
// lowest first; numbers outside 1..9 are ignored.
std::vector<Renumerotation> PlanRenumerotation(std::vector<int> numeros);

// Renumbers the snapshots of the problem in the folder. A rename never
// replaces an existing file; the first one that fails stops the renumbering
// and comes back.
ErreurES RenumeroterInstantanes(const std::filesystem::path& dossier, const std::string& NomProbleme);

// The number the next snapshot takes: the count plus one, or the next number
// above it whose file is free; nothing when nine are counted or no number up
// to 9 is free. An existing file is never taken.
std::optional<int> NumeroNouvelInstantane(const std::filesystem::path& dossier, const std::string& NomProbleme);

// Deletes the named snapshots (names without folder and extension, as the
// deletion dialog gives them; a name that is not a snapshot of the problem is
// skipped), then renumbers the rest. Failed deletions are silent; a failed
// renumbering comes back.
ErreurES SupprimerInstantanes(const std::filesystem::path& dossier, const std::string& NomProbleme,
                              const std::vector<std::string>& noms);

// Deletes every snapshot of the problem, silently.
void SupprimerTousLesInstantanes(const std::filesystem::path& dossier, const std::string& NomProbleme);

struct Copie {
  std::filesystem::path de;
  std::filesystem::path vers;
};

// What a rename copies: the problem file first, then each snapshot of the old
// name under the same suffix and the new name, in the new file's folder.
std::vector<Copie> CopiesDeRenommage(const std::filesystem::path& ancien, const std::string& ancienNom,
                                     const std::vector<std::filesystem::path>& instantanes,
                                     const std::filesystem::path& nouveau, const std::string& nouveauNom);

// Copies the problem file and its snapshots under the new name, replacing
// existing files, and with supprimerAnciens deletes the old ones. A copy onto
// the file itself is skipped and that file never deleted (a rename onto the
// problem's own name changes nothing on disk). When the problem file cannot
// be copied, nothing else is done and its error comes back. A snapshot that
// cannot be copied is not reported, but then no old file is deleted.
ErreurES RenommerProbleme(const std::filesystem::path& ancien, const std::string& ancienNom,
                          const std::filesystem::path& nouveau, const std::string& nouveauNom, bool supprimerAnciens);

}  // namespace quadrillo
