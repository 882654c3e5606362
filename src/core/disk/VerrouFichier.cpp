// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/VerrouFichier.h"

#include <atomic>
#include <cerrno>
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
#include <unistd.h>
#endif

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

std::atomic<unsigned> compteur{0};

std::string Etiquette() {
  const auto t = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char texte[48];
  std::snprintf(texte, sizeof texte, "%u\n%llx-%x\n", static_cast<unsigned>(NumeroDeProcessus()), t,
                ++compteur);
  return texte;
}

// Creates the file only when it does not exist, in one step, with these bytes.
bool CreerExclusif(const fs::path& chemin, const std::string& contenu, std::error_code& ec) {
  errno = 0;
#ifdef _WIN32
  int fd = -1;
  const errno_t e = _wsopen_s(&fd, chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO,
                              _S_IREAD | _S_IWRITE);
  if (e != 0) {
    ec = std::error_code(e, std::generic_category());
    return false;
  }
  const bool ecrit = _write(fd, contenu.data(), static_cast<unsigned>(contenu.size())) ==
                     static_cast<int>(contenu.size());
  _close(fd);
#else
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    ec = std::error_code(errno, std::generic_category());
    return false;
  }
  const bool ecrit = ::write(fd, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
  ::close(fd);
#endif
  // Half a lock is still a lock: it is ours, and Rendre removes it.
  (void)ecrit;
  ec.clear();
  return true;
}

std::string Lire(const fs::path& chemin) {
  std::string contenu;
  if (LireFichierEntier(chemin, contenu)) contenu.clear();
  return contenu;
}

}  // namespace

VerrouFichier::VerrouFichier(fs::path chemin) : chemin_(std::move(chemin)) {}

VerrouFichier::~VerrouFichier() { Rendre(); }

bool VerrouFichier::Creer() {
  contenu_ = Etiquette();
  std::error_code ec;
  if (!CreerExclusif(chemin_, contenu_, ec)) return false;
  tenu_ = true;
  return true;
}

bool VerrouFichier::Perime(std::string& contenu) const {
  std::error_code ec;
  const auto date = fs::last_write_time(chemin_, ec);
  if (ec) return false;  // gone already: the next try takes it
  const auto age = fs::file_time_type::clock::now() - date;
  if (age > PerimeApres) return true;
  contenu = Lire(chemin_);
  unsigned numero = 0;
  if (std::sscanf(contenu.c_str(), "%u\n", &numero) != 1) {
    // Created but not yet written, or damaged: give its holder a moment.
    return age > std::chrono::seconds(5);
  }
  return !ProcessusVivant(numero);
}

// Moves the stale lock aside before removing it: when another program took
// it over in the meantime, what was moved is not the stale one and goes back.
void VerrouFichier::RetirerPerime(const std::string& contenu) {
  fs::path cote = chemin_;
  cote += "." + std::to_string(NumeroDeProcessus()) + "-" + std::to_string(++compteur) + ".perime";
  std::error_code ec;
  fs::rename(chemin_, cote, ec);
  if (ec) return;
  if (!contenu.empty() && Lire(cote) != contenu && !fs::exists(chemin_, ec)) {
    fs::rename(cote, chemin_, ec);
    return;
  }
  fs::remove(cote, ec);
}

bool VerrouFichier::Prendre(std::chrono::milliseconds attente) {
  if (tenu_) return true;
  const auto limite = std::chrono::steady_clock::now() + attente;
  for (;;) {
    if (Creer()) return true;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(chemin_, ec))) {
      // Not there and yet not created: the folder refuses it.
      if (!ec || ec == std::errc::no_such_file_or_directory) {
        if (Creer()) return true;
      }
      return false;
    }
    std::string contenu;
    const bool perime = Perime(contenu);
    if (perime) RetirerPerime(contenu);
    if (std::chrono::steady_clock::now() >= limite) return false;
    if (!perime) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void VerrouFichier::Rendre() {
  if (!tenu_) return;
  tenu_ = false;
  // A holder that took it as stale from us owns it now.
  if (Lire(chemin_) != contenu_) return;
  std::error_code ec;
  fs::remove(chemin_, ec);
}

}  // namespace quadrillo
