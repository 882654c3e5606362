// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock between running programs, on a lock file beside the file it guards.
// Where the system has flock, the lock is an advisory lock on that file,
// which stays in place: the kernel lets it go when its holder ends, so no
// lock is ever stale, and anything but a regular file under its name is
// refused. Elsewhere the lock is the file itself, created exclusively: it
// holds the number of the process that took it, so a lock left by a program
// that ended (killed, or a crash) is taken over. Such a lock is a copy's
// only when it is a regular file naming a running copy of this program,
// dated neither too long ago nor in the future: anything else under its
// name (a link, a folder left empty, a process that is not ours) is taken
// over at once. No operation throws.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#if !defined(_WIN32) && __has_include(<sys/file.h>)
#define QUADRILLO_VERROU_CONSULTATIF 1
#endif

namespace quadrillo {

class VerrouFichier {
 public:
  explicit VerrouFichier(std::filesystem::path chemin);
  ~VerrouFichier();
  VerrouFichier(const VerrouFichier&) = delete;
  VerrouFichier& operator=(const VerrouFichier&) = delete;

  // Waits at most attente for the copy holding it; a stale lock is removed
  // first. False when the time ran out (Occupe() then says so) or at once
  // when the folder, or what stands under the lock's name, refuses it.
  bool Prendre(std::chrono::milliseconds attente = std::chrono::seconds(5));
  // Lets the lock go: the advisory lock is released, its file kept open for
  // the next Prendre; the exclusive lock file is removed when still ours.
  void Rendre();
  bool Tenu() const { return tenu_; }
  // After a failed Prendre: whether a running copy kept it, rather than the
  // folder refusing it.
  bool Occupe() const { return occupe_; }

  static constexpr std::chrono::seconds PerimeApres{60};

  // Called between the look that found the lock stale and its removal: the
  // moment another copy may take it over. Tests act there as that copy.
  std::function<void()> AvantDeRetirer;

 private:
  enum class Creation { Faite, Existe, Refusee };
  // What stands under the lock's name, as Prendre judged it.
  struct Constat {
    bool absent = false;
    bool perime = false;
    bool ordinaire = false;  // a regular file: contenu is what it held
    bool dossier = false;
    std::string contenu;
  };

  Creation Creer();
  Constat Examiner() const;
  bool RetirerPerime(const Constat& vu);
  // Whether the file under the lock's name is still the one we made (or,
  // advisory, the one we opened).
  bool EncoreLeNotre() const;
  Creation Ouvrir();
  void Fermer();

  std::filesystem::path chemin_;
  std::string contenu_;  // process number and a tag of this holder
  bool tenu_ = false;
  bool occupe_ = false;
  // While held (advisory: from the first Prendre to the end), the lock file
  // stays open: its device and number then tell it from any other, without
  // reading it.
  int fd_ = -1;
  std::uint64_t peripherique_ = 0, numero_ = 0;
};

}  // namespace quadrillo
