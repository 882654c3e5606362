// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/VerrouFichier.h"

// The lock file's existence is the lock: for systems with no flock.
#ifndef QUADRILLO_VERROU_CONSULTATIF

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <thread>

#include "disk/FichierSur.h"
#include "disk/Processus.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

std::atomic<unsigned> compteur{0};

// A clock set a little back between two copies is no reason to take a lock.
constexpr auto AvanceToleree = std::chrono::seconds(2);
// A lock created but not yet written gives its holder this long: less than
// a write waits, so that a copy killed at that moment stops no other.
constexpr auto DelaiEcriture = std::chrono::seconds(1);

std::string Etiquette() {
  const auto t = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char texte[48];
  std::snprintf(texte, sizeof texte, "%u\n%llx-%x\n", static_cast<unsigned>(NumeroDeProcessus()), t,
                ++compteur);
  return texte;
}

#ifdef O_TMPFILE
// NOTE: Linux can write a file with no name and then give it one, failing
// when the name is taken: the lock never exists empty, so a copy killed
// while taking it leaves none that others must wait for. -1 with ec empty
// when the file system cannot do it.
int CreerEntier(const fs::path& chemin, const std::string& contenu, std::error_code& ec) {
  const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
  int fd = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder that is not there fails here as it would anywhere.
    if (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS)
      ec = std::error_code(errno, std::generic_category());
    return -1;
  }
  bool fait = ::write(fd, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
  if (fait) {
    const std::string nom = "/proc/self/fd/" + std::to_string(fd);
    fait = ::linkat(AT_FDCWD, nom.c_str(), AT_FDCWD, chemin.c_str(), AT_SYMLINK_FOLLOW) == 0;
    if (!fait && errno != ENOENT && errno != EPERM && errno != EXDEV)
      ec = std::error_code(errno, std::generic_category());
  }
  if (!fait) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}
#endif

// Creates the file only when nothing has its name, in one step, with these
// bytes; its descriptor stays open (on POSIX; -2 elsewhere), or -1 and ec
// tells why not.
int CreerExclusif(const fs::path& chemin, const std::string& contenu, std::error_code& ec) {
  errno = 0;
  ec.clear();
#ifdef _WIN32
  int fd = -1;
  const errno_t e = _wsopen_s(&fd, chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO,
                              _S_IREAD | _S_IWRITE);
  if (e != 0) {
    ec = std::error_code(e, std::generic_category());
    return -1;
  }
  const bool ecrit = _write(fd, contenu.data(), static_cast<unsigned>(contenu.size())) ==
                     static_cast<int>(contenu.size());
  _close(fd);
  fd = -2;
#else
#ifdef O_TMPFILE
  if (const int fd = CreerEntier(chemin, contenu, ec); fd >= 0) return fd;
  if (ec) return -1;
#endif
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    ec = std::error_code(errno, std::generic_category());
    return -1;
  }
  const bool ecrit = ::write(fd, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
#endif
  // Half a lock is still a lock: it is ours, and Rendre removes it.
  (void)ecrit;
  ec.clear();
  return fd;
}

std::string Lire(const fs::path& chemin) {
  std::string contenu;
  if (LireFichierEntier(chemin, contenu)) contenu.clear();
  return contenu;
}

// The process number on the lock's first line; false when there is none.
bool LireNumero(const std::string& contenu, std::uint32_t& numero) {
  const char* fin = contenu.data() + contenu.size();
  const auto [p, err] = std::from_chars(contenu.data(), fin, numero);
  return err == std::errc() && p != contenu.data() && p != fin && *p == '\n';
}

bool EstOrdinaire(const fs::path& chemin) {
  std::error_code ec;
  return fs::symlink_status(chemin, ec).type() == fs::file_type::regular;
}

}  // namespace

VerrouFichier::VerrouFichier(fs::path chemin) : chemin_(std::move(chemin)) {}

VerrouFichier::~VerrouFichier() { Rendre(); }

VerrouFichier::Creation VerrouFichier::Creer() {
  contenu_ = Etiquette();
  std::error_code ec;
  const int fd = CreerExclusif(chemin_, contenu_, ec);
  if (fd != -1) {
    tenu_ = true;
#ifndef _WIN32
    // The open file keeps its number for as long as we hold it: no other
    // file under the lock's name can have it.
    struct stat etat {};
    if (::fstat(fd, &etat) == 0) {
      fd_ = fd;
      peripherique_ = static_cast<std::uint64_t>(etat.st_dev);
      numero_ = static_cast<std::uint64_t>(etat.st_ino);
    } else {
      ::close(fd);
    }
#endif
    return Creation::Faite;
  }
  if (ec == std::errc::file_exists) return Creation::Existe;
#ifdef _WIN32
  // NOTE: Windows refuses to create a file whose removal is still pending.
  if (ec == std::errc::permission_denied) return Creation::Existe;
#endif
  return Creation::Refusee;
}

VerrouFichier::Constat VerrouFichier::Examiner() const {
  Constat vu;
  std::error_code ec;
  const auto etat = fs::symlink_status(chemin_, ec);
  if (etat.type() == fs::file_type::not_found) {
    vu.absent = true;
    return vu;
  }
  if (ec) return vu;  // cannot be looked at: wait for it, as for a holder
  if (etat.type() != fs::file_type::regular) {
    // No copy makes anything but a regular file: this one was never a lock.
    vu.perime = true;
    vu.dossier = etat.type() == fs::file_type::directory;
    return vu;
  }
  vu.ordinaire = true;
  const auto date = fs::last_write_time(chemin_, ec);
  if (ec) {
    vu.absent = true;  // gone meanwhile: the next try takes it
    return vu;
  }
  const auto age = fs::file_time_type::clock::now() - date;
  vu.contenu = Lire(chemin_);
  std::uint32_t numero = 0;
  if (age > PerimeApres || age < -AvanceToleree)
    vu.perime = true;
  else if (!LireNumero(vu.contenu, numero))
    vu.perime = age > DelaiEcriture;  // created but not yet written, or damaged
  else
    vu.perime = !CopieDuProgrammeVivante(numero);
  return vu;
}

// Moves the stale lock aside before removing it: when another copy took it
// over in the meantime, what was moved is not the stale one and goes back.
// False when it cannot be removed (a folder with files in it).
bool VerrouFichier::RetirerPerime(const Constat& vu) {
  std::error_code ec;
  if (vu.dossier) {
    // Only an empty folder goes: a folder of files is not ours to delete.
    fs::remove(chemin_, ec);
    return !ec || !fs::exists(fs::symlink_status(chemin_, ec));
  }
  fs::path cote = chemin_;
  cote += "." + std::to_string(NumeroDeProcessus()) + "-" + std::to_string(++compteur) + ".perime";
  if (AvantDeRetirer) AvantDeRetirer();
  fs::rename(chemin_, cote, ec);
  if (ec) return true;  // gone already, or taken: the next try tells
  const bool autre =
      EstOrdinaire(cote) != vu.ordinaire || (vu.ordinaire && !vu.contenu.empty() && Lire(cote) != vu.contenu);
  if (autre && !fs::exists(fs::symlink_status(chemin_, ec))) {
    fs::rename(cote, chemin_, ec);
    return true;
  }
  fs::remove(cote, ec);
  return true;
}

bool VerrouFichier::Prendre(std::chrono::milliseconds attente) {
  if (tenu_) return true;
  occupe_ = false;
  const auto limite = std::chrono::steady_clock::now() + attente;
  // A lock that went or was removed is tried again at once, whatever the
  // time left; a few times, so that no odd file keeps us spinning.
  int essaisImmediats = 0;
  for (;;) {
    const Creation c = Creer();
    if (c == Creation::Faite) return true;
    if (c == Creation::Refusee) return false;
    const Constat vu = Examiner();
    if (vu.perime && !RetirerPerime(vu)) return false;
    if ((vu.perime || vu.absent) && ++essaisImmediats <= 8) continue;
    if (std::chrono::steady_clock::now() >= limite) {
      occupe_ = true;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool VerrouFichier::EncoreLeNotre() const {
#ifndef _WIN32
  if (fd_ >= 0) {
    struct stat etat {};
    return ::lstat(chemin_.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) &&
           static_cast<std::uint64_t>(etat.st_dev) == peripherique_ &&
           static_cast<std::uint64_t>(etat.st_ino) == numero_;
  }
#endif
  return EstOrdinaire(chemin_) && Lire(chemin_) == contenu_;
}

void VerrouFichier::Rendre() {
  if (!tenu_) return;
  tenu_ = false;
  // A holder that took it as stale from us owns it now.
  if (EncoreLeNotre()) {
    std::error_code ec;
    fs::remove(chemin_, ec);
  }
#ifndef _WIN32
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
#endif
}

}  // namespace quadrillo

#endif
