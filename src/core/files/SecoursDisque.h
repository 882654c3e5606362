// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery copy on the disk. It lives in the program's own data folder
// and is only ever a regular file there: a link in its place is set aside,
// never written through, so the file it points to stays as it was. The
// periodic write runs on a thread of its own, so that a key pressed meanwhile
// does not wait for the disk.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "disk/FichierSur.h"

namespace quadrillo {

// Writes the copy safely (a temporary file beside it, made durable, renamed
// over it). A copy that is not a regular file (a link, a folder) is refused
// with RefusLecture::PasUnFichierOrdinaire and nothing is written.
ErreurES EcrireSecours(const std::filesystem::path& fichier, std::string_view texte,
                       OperationsFichier& operations = OperationsStandard());

// Moves the entry itself (a link is moved, not what it points to) beside the
// copy as "secours-N.<raison>-<date UTC>.sdqi", never over an earlier one;
// true when it is no longer in the copy's place.
bool MettreDeCote(const std::filesystem::path& fichier, std::string_view raison);

// Whether the path names nothing or a regular file, not following a link.
bool OrdinaireOuAbsent(const std::filesystem::path& fichier);

// Writes the copies of one slot on its own thread, the latest text only. A
// copy that cannot be written is tried again with the next text asked; a
// link found in its place is set aside first.
class EcrivainSecours {
 public:
  explicit EcrivainSecours(std::filesystem::path fichier, OperationsFichier& operations = OperationsStandard());
  // Finishes the write asked last, then stops.
  ~EcrivainSecours();
  EcrivainSecours(const EcrivainSecours&) = delete;
  EcrivainSecours& operator=(const EcrivainSecours&) = delete;

  // Asks for the copy to hold texte; returns at once. Nothing is written when
  // it is the text asked last.
  void Ecrire(std::string texte);
  // The copy already holds texte (a copy taken back).
  void Adopter(std::string texte);
  // Removes the copy. Waits for a write under way; none asked earlier lands
  // after this returns.
  void Oublier();
  // Waits until the text asked last is written or has failed.
  void Attendre();
  // The failure of the last write that failed since the last call; nothing
  // when every write since succeeded.
  std::optional<ErreurES> PrendreEchec();

 private:
  void Boucle();

  const std::filesystem::path fichier_;
  OperationsFichier& operations_;
  std::mutex verrou_;
  std::condition_variable signal_;
  std::string voulu_;         // the text asked last; empty: none
  unsigned long tour_ = 0;    // counts the asks and the removals
  unsigned long ecrit_ = 0;   // the ask the thread dealt with last
  bool present_ = false;      // a copy of ours may be on the disk
  bool enCours_ = false;
  bool fin_ = false;
  std::optional<ErreurES> echec_;
  std::thread fil_;
};

}  // namespace quadrillo
