// SPDX-License-Identifier: GPL-3.0-or-later
// The lock where the system offers flock: an advisory lock on a file that
// stays in place. The kernel lets it go when its holder ends, however it
// ends, so no lock is ever stale.
#include "disk/VerrouFichier.h"

#ifdef QUADRILLO_VERROU_CONSULTATIF

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace quadrillo {

VerrouFichier::VerrouFichier(std::filesystem::path chemin) : chemin_(std::move(chemin)) {}

VerrouFichier::~VerrouFichier() {
  Rendre();
  Fermer();
}

void VerrouFichier::Fermer() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Opens the lock file, made when missing. O_NONBLOCK: a FIFO or a device
// under its name must not stop us before its type is seen.
VerrouFichier::Creation VerrouFichier::Ouvrir() {
  const int fd = ::open(chemin_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return Creation::Refusee;
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(fd);
    return Creation::Refusee;
  }
  fd_ = fd;
  peripherique_ = static_cast<std::uint64_t>(etat.st_dev);
  numero_ = static_cast<std::uint64_t>(etat.st_ino);
  return Creation::Faite;
}

bool VerrouFichier::EncoreLeNotre() const {
  struct stat etat {};
  return ::lstat(chemin_.c_str(), &etat) == 0 && static_cast<std::uint64_t>(etat.st_dev) == peripherique_ &&
         static_cast<std::uint64_t>(etat.st_ino) == numero_;
}

bool VerrouFichier::Prendre(std::chrono::milliseconds attente) {
  if (tenu_) return true;
  occupe_ = false;
  const auto limite = std::chrono::steady_clock::now() + attente;
  // A name that no longer designates the file we locked (the folder made
  // again, the file replaced) is opened again at once; a few times, so
  // that a name changing under us keeps us waiting, not spinning.
  int reouvertures = 0;
  for (;;) {
    if (fd_ < 0 && Ouvrir() != Creation::Faite) return false;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      if (EncoreLeNotre()) {
        tenu_ = true;
        return true;
      }
      ::flock(fd_, LOCK_UN);
      Fermer();
      if (++reouvertures <= 8) continue;
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      return false;  // a file system that cannot lock
    }
    if (std::chrono::steady_clock::now() >= limite) {
      occupe_ = true;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void VerrouFichier::Rendre() {
  if (!tenu_) return;
  tenu_ = false;
  // The file stays, and so does its descriptor: the next write only locks.
  ::flock(fd_, LOCK_UN);
}

}  // namespace quadrillo

#endif
