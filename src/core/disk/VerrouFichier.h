// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock between running programs: a lock file created exclusively beside
// the file it guards. It holds the number of the process that took it, so a
// lock left by a program that ended (killed, or a crash) is taken over. No
// operation throws.

#include <chrono>
#include <filesystem>
#include <string>

namespace quadrillo {

class VerrouFichier {
 public:
  explicit VerrouFichier(std::filesystem::path chemin);
  ~VerrouFichier();
  VerrouFichier(const VerrouFichier&) = delete;
  VerrouFichier& operator=(const VerrouFichier&) = delete;

  // Waits at most attente for the program holding it. A lock whose program
  // has ended, or older than PerimeApres (no write takes that long), is
  // removed first. False when the time ran out or the folder refuses it.
  bool Prendre(std::chrono::milliseconds attente = std::chrono::seconds(5));
  // Removes the lock file, when it is still ours.
  void Rendre();
  bool Tenu() const { return tenu_; }

  static constexpr std::chrono::seconds PerimeApres{60};

 private:
  bool Creer();
  bool Perime(std::string& contenu) const;
  void RetirerPerime(const std::string& contenu);

  std::filesystem::path chemin_;
  std::string contenu_;  // process number and a tag of this holder
  bool tenu_ = false;
};

}  // namespace quadrillo
