// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes that never throw and never destroy data. A
// write goes to a temporary file in the same folder, made durable, then
// renamed over the target: a write that fails or is interrupted leaves the old
// file as it was and removes the temporary file. Every failure comes back
// with the system's own error text, for the main window to show.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "disk/EmpreinteFichier.h"

namespace quadrillo {

struct ErreurES {
  std::error_code code;  // empty: no error
  std::string texte;     // what the player is shown: the usual failures in French, others in the system's words
  explicit operator bool() const { return static_cast<bool>(code); }
};

ErreurES ErreurDe(std::error_code code);

// No problem, snapshot or store is anywhere near this size: a bigger file is
// refused rather than read into memory.
inline constexpr std::uintmax_t TailleMaxFichier = std::uintmax_t{64} << 20;

// Why a file that exists is not read, or not replaced. Their texts are the
// program's own, in French, ready to show.
enum class RefusLecture { PasUnFichierOrdinaire = 1, TropVolumineux, PasUnFichierARemplacer };
std::error_code make_error_code(RefusLecture refus);

// Nothing when the path names a regular file (through links) of at most
// TailleMaxFichier bytes; otherwise why not. Does not open the file.
std::error_code VerifierFichierALire(const std::filesystem::path& chemin);

// How a file is written, and what it was once written.
struct Ecriture {
  bool exclusive = false;                       // file_exists, nothing touched, when the name is taken
  std::optional<std::filesystem::perms> droits;  // the rights it gets; else the usual ones of a new file
  std::optional<EmpreinteFichier> empreinte;    // out, where the system gives it from the open file
};

// The two steps of a safe write that can fail on their own; tests replace
// them to fail on purpose (a full disk, a rename refused).
class OperationsFichier {
 public:
  virtual ~OperationsFichier() = default;
  // Creates (or, unless exclusive, empties) the file, writes every byte,
  // flushes it to the disk and closes it. May leave a partial file behind on
  // failure, never when the name was taken.
  virtual std::error_code EcrireTout(const std::filesystem::path& chemin, std::string_view octets,
                                     Ecriture& ecriture);
  // Creates or empties the file, with the usual rights.
  std::error_code EcrireTout(const std::filesystem::path& chemin, std::string_view octets);
  // Replaces vers by de, in one step.
  virtual std::error_code Renommer(const std::filesystem::path& de, const std::filesystem::path& vers);
  // Gives de the name vers only when nothing has that name, in one step;
  // file_exists when something has. de is gone on success.
  virtual std::error_code Publier(const std::filesystem::path& de, const std::filesystem::path& vers);
};

OperationsFichier& OperationsStandard();

// Reads every byte of a regular file of at most TailleMaxFichier bytes; a
// FIFO, a device or a folder is refused without blocking. On failure octets
// is left untouched.
ErreurES LireFichierEntier(const std::filesystem::path& chemin, std::string& octets);

// Creates or replaces the file with exactly these bytes. The temporary file
// has a short name of its own (".qd-" + process + tag + ".tmp"), so that any
// name the folder accepts can be written; temporary files of ours that a
// program killed in the middle of a write left in the folder are removed, at
// the first write into that folder of each run (the folder is listed then
// only). An existing file that
// cannot be written to (read-only, a folder) is refused before anything is
// written, as a direct rewrite would be; the replacement keeps its rights.
// Anything but a regular file under the name (a FIFO, a device) is refused
// with RefusLecture::PasUnFichierARemplacer, without being opened.
ErreurES EcrireFichierSur(const std::filesystem::path& chemin, std::string_view octets,
                          OperationsFichier& operations = OperationsStandard());
// The same, and on success ecrit is the file as written, as EmpreinteDe
// would see it then (the renamed file is the one written, so no look after).
ErreurES EcrireFichierSur(const std::filesystem::path& chemin, std::string_view octets,
                          std::optional<EmpreinteFichier>& ecrit,
                          OperationsFichier& operations = OperationsStandard());

// Creates the file with exactly these bytes only when nothing has its name,
// up to the moment it appears whole: file_exists when the name is taken,
// also by something that came after the call began. Never replaces anything.
ErreurES CreerFichierSur(const std::filesystem::path& chemin, std::string_view octets,
                         OperationsFichier& operations = OperationsStandard());

// Whether a file name is one of our temporary files; exposed for tests.
bool EstNomTemporaire(const std::string& nom);

}  // namespace quadrillo

template <>
struct std::is_error_code_enum<quadrillo::RefusLecture> : std::true_type {};
