// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/FichierSur.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <set>

#include "disk/Processus.h"

#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

// errno as the failed call left it; some C libraries fail without setting it.
std::error_code DernierErrno() {
  const int e = errno;
  return e != 0 ? std::error_code(e, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

#ifdef _WIN32
std::FILE* Ouvrir(const fs::path& chemin, bool ecriture, bool ajout = false) {
  errno = 0;
  // NOTE: the narrow fopen would read the path in the ANSI code page.
  std::FILE* f = nullptr;
  const wchar_t* mode = ecriture ? (ajout ? L"ab" : L"wb") : L"rb";
  const errno_t e = _wfopen_s(&f, chemin.c_str(), mode);
  if (e != 0) {
    errno = e;
    return nullptr;
  }
  return f;
}
#endif

struct FermerFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Pushes the written bytes to the disk, so that the rename never publishes a
// file whose content is still only in memory.
std::error_code Synchroniser(int fd) {
  errno = 0;
#ifdef _WIN32
  if (_commit(fd) == 0) return {};
#else
  if (fsync(fd) == 0) return {};
#endif
  const std::error_code ec = DernierErrno();
  // Some file systems cannot sync at all; the data is then as safe as they allow.
  if (ec == std::errc::invalid_argument || ec == std::errc::not_supported ||
      ec == std::errc::operation_not_supported || ec == std::errc::function_not_supported)
    return {};
  return ec;
}

#ifndef _WIN32
// Every byte, whatever a signal or a short write cuts off.
std::error_code EcrireOctets(int fd, std::string_view octets) {
  while (!octets.empty()) {
    errno = 0;
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return DernierErrno();
    octets.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}
#endif

constexpr const char* DebutTemporaire = ".qd-";
constexpr const char* FinTemporaire = ".tmp";
constexpr size_t LongueurTemporaire = 4 + 8 + 1 + 8 + 4;  // ".qd-" pid "-" tag ".tmp"

// A short name in the target's folder: a long target name must not make the
// temporary name too long for the folder.
fs::path NomTemporaire(const fs::path& cible) {
  static std::atomic<unsigned> compteur{0};
  const auto t = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const unsigned long long v = (t * 2654435761ULL) ^ (static_cast<unsigned long long>(++compteur) << 40);
  char nom[32];
  std::snprintf(nom, sizeof nom, "%s%08x-%08llx%s", DebutTemporaire, static_cast<unsigned>(NumeroDeProcessus()),
                (v ^ (v >> 32)) & 0xFFFFFFFFULL, FinTemporaire);
  return cible.parent_path() / nom;
}

// The process that made a temporary file of ours, read from its name.
std::uint32_t ProcessusDuTemporaire(const std::string& nom) {
  return static_cast<std::uint32_t>(std::stoul(nom.substr(4, 8), nullptr, 16));
}

// Removes the temporary files of ours that no write will ever finish: their
// program has ended (killed in the middle of a write). One of a running
// program may be a write under way, unless it is a day old (a reused number).
void NettoyerTemporaires(const fs::path& dossier) {
  std::error_code ec;
  const fs::path d = dossier.empty() ? fs::path(".") : dossier;
  // Once per folder and run: the listing grows with the folder (thousands of
  // problems) while our own writes never leave a temporary file behind.
  {
    static std::mutex verrou;
    static std::set<fs::path> nettoyes;
    static fs::path dernier;  // the folder of the last write, as given: the usual case
    const std::lock_guard<std::mutex> garde(verrou);
    if (d.is_absolute() && d == dernier) return;
    const bool nouveau = nettoyes.insert(fs::absolute(d, ec).lexically_normal()).second;
    if (d.is_absolute()) dernier = d;
    if (!nouveau) return;
  }
  const std::uint32_t moi = NumeroDeProcessus();
  fs::directory_iterator it(d, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string nom;
    try {
      nom = it->path().filename().string();
    } catch (const std::exception&) {
      continue;  // a name the platform cannot convert is none of ours
    }
    if (!EstNomTemporaire(nom)) continue;
    std::error_code ecFichier;
    if (!it->is_regular_file(ecFichier)) continue;
    const std::uint32_t auteur = ProcessusDuTemporaire(nom);
    bool abandonne = auteur == moi || !ProcessusVivant(auteur);
    if (!abandonne) {
      const auto date = fs::last_write_time(it->path(), ecFichier);
      abandonne = !ecFichier && fs::file_time_type::clock::now() - date > std::chrono::hours(24);
    }
    // Our writes follow one another: one of ours found here is not under way.
    if (abandonne) fs::remove(it->path(), ecFichier);
  }
}

// Refuses a file that cannot be written to (read-only), as a rewrite would.
// Only a regular file gets this far. NOTE: on POSIX the rights are asked,
// not tried: nothing is opened, so a FIFO put in its place meanwhile cannot
// hold us, and a device is never touched.
std::error_code VerifierEcrivable(const fs::path& chemin) {
#ifdef _WIN32
  std::FILE* f = Ouvrir(chemin, true, true);
  if (!f) return DernierErrno();
  std::fclose(f);
  return {};
#else
  errno = 0;
  if (::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0) return DernierErrno();
  return {};
#endif
}

// Anything but a regular file or a folder under the name is never opened
// for writing: a FIFO would freeze the program, a device swallow the bytes.
std::error_code VerifierRemplacable(const fs::path& chemin, const fs::file_status& etat) {
  if (fs::is_directory(etat)) return std::make_error_code(std::errc::is_a_directory);
  if (!fs::is_regular_file(etat)) return make_error_code(RefusLecture::PasUnFichierARemplacer);
  return VerifierEcrivable(chemin);
}

}  // namespace

std::error_code OperationsFichier::EcrireTout(const fs::path& chemin, std::string_view octets, Ecriture& ecriture) {
  ecriture.empreinte.reset();
  errno = 0;
#ifdef _WIN32
  int fd = -1;
  const int facon = _O_WRONLY | _O_CREAT | _O_BINARY | (ecriture.exclusive ? _O_EXCL : _O_TRUNC);
  const errno_t e = _wsopen_s(&fd, chemin.c_str(), facon, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (e != 0) return std::error_code(e, std::generic_category());
  std::FILE* f = _fdopen(fd, "wb");
  if (!f) {
    const std::error_code ec = DernierErrno();
    _close(fd);
    return ec;
  }
  std::error_code ec;
  errno = 0;
  if (!octets.empty() && std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) ec = DernierErrno();
  errno = 0;
  if (!ec && std::fflush(f) != 0) ec = DernierErrno();
  if (!ec) ec = Synchroniser(_fileno(f));
  errno = 0;
  // A network or full disk may only report the failure here.
  if (std::fclose(f) != 0 && !ec) ec = DernierErrno();
  std::error_code ignore;
  if (!ec && ecriture.droits) fs::permissions(chemin, *ecriture.droits, fs::perm_options::replace, ignore);
  return ec;
#else
  const auto droits = static_cast<mode_t>(ecriture.droits ? static_cast<unsigned>(*ecriture.droits) & 07777u : 0666u);
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (ecriture.exclusive ? O_EXCL : O_TRUNC), droits);
  if (fd < 0) return DernierErrno();
  std::error_code ec = EcrireOctets(fd, octets);
  if (!ec) ec = Synchroniser(fd);
  struct stat etat {};
  if (!ec && ::fstat(fd, &etat) == 0) {
    // The rename keeps this very file, its size and its date: no look at
    // the new name is needed afterwards.
    ecriture.empreinte = EmpreinteDeEtat(etat);
    // The rights asked were created through the umask; a change of rights
    // leaves the size and the date as they are.
    if (ecriture.droits && (etat.st_mode & 07777) != droits) ::fchmod(fd, droits);
  } else if (!ec && ecriture.droits) {
    ::fchmod(fd, droits);
  }
  errno = 0;
  // A network or full disk may only report the failure here.
  if (::close(fd) != 0 && !ec) ec = DernierErrno();
  if (ec) ecriture.empreinte.reset();
  return ec;
#endif
}

std::error_code OperationsFichier::EcrireTout(const fs::path& chemin, std::string_view octets) {
  Ecriture ecriture;
  return EcrireTout(chemin, octets, ecriture);
}

std::error_code OperationsFichier::Renommer(const fs::path& de, const fs::path& vers) {
  std::error_code ec;
  fs::rename(de, vers, ec);
  return ec;
}

namespace {

// Reserves the name for a file system without hard links: the reservation
// is empty until the rename over it, and only ever ours.
std::error_code Reserver(const fs::path& chemin) {
  errno = 0;
#ifdef _WIN32
  int fd = -1;
  const errno_t e = _wsopen_s(&fd, chemin.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO,
                              _S_IREAD | _S_IWRITE);
  if (e != 0) return std::error_code(e, std::generic_category());
  _close(fd);
#else
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return DernierErrno();
  ::close(fd);
#endif
  return {};
}

}  // namespace

std::error_code OperationsFichier::Publier(const fs::path& de, const fs::path& vers) {
  std::error_code ec;
  // A hard link is made whole or not at all, and never over another name.
  fs::create_hard_link(de, vers, ec);
  if (!ec) {
    fs::remove(de, ec);
    return {};
  }
  if (ec == std::errc::file_exists) return ec;
  if (const auto refus = Reserver(vers)) return refus;
  if (const auto echec = Renommer(de, vers)) {
    std::error_code ignore;
    fs::remove(vers, ignore);
    return echec;
  }
  return {};
}

OperationsFichier& OperationsStandard() {
  static OperationsFichier standard;
  return standard;
}

namespace {

// Opens for reading only what can be read whole: a regular file of a sane
// size. NOTE: on POSIX, opening a FIFO for reading waits for a writer, and
// reading /dev/zero never ends: open without waiting, then look at what
// was opened.
std::FILE* OuvrirEnLecture(const fs::path& chemin, std::error_code& ec) {
#ifdef _WIN32
  std::FILE* f = Ouvrir(chemin, false);
  if (!f) {
    ec = DernierErrno();
    return nullptr;
  }
  struct _stat64 etat {};
  const bool lu = _fstat64(_fileno(f), &etat) == 0;
  const bool ordinaire = lu && (etat.st_mode & _S_IFMT) == _S_IFREG;
#else
  errno = 0;
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    ec = DernierErrno();
    return nullptr;
  }
  struct stat etat {};
  const bool lu = ::fstat(fd, &etat) == 0;
  const bool ordinaire = lu && S_ISREG(etat.st_mode);
  std::FILE* f = ordinaire ? ::fdopen(fd, "rb") : nullptr;
  if (!f) {
    ec = ordinaire ? DernierErrno() : make_error_code(RefusLecture::PasUnFichierOrdinaire);
    ::close(fd);
    return nullptr;
  }
#endif
  if (!ordinaire || static_cast<std::uintmax_t>(etat.st_size) > TailleMaxFichier) {
    ec = ordinaire ? make_error_code(RefusLecture::TropVolumineux) : make_error_code(RefusLecture::PasUnFichierOrdinaire);
    std::fclose(f);
    return nullptr;
  }
  return f;
}

}  // namespace

std::error_code VerifierFichierALire(const fs::path& chemin) {
  std::error_code ec;
  const fs::file_status etat = fs::status(chemin, ec);
  if (ec) return ec;
  if (!fs::is_regular_file(etat)) return make_error_code(RefusLecture::PasUnFichierOrdinaire);
  const std::uintmax_t taille = fs::file_size(chemin, ec);
  if (ec) return ec;
  if (taille > TailleMaxFichier) return make_error_code(RefusLecture::TropVolumineux);
  return {};
}

bool EstNomTemporaire(const std::string& nom) {
  if (nom.size() != LongueurTemporaire || nom.compare(0, 4, DebutTemporaire) != 0 ||
      nom.compare(LongueurTemporaire - 4, 4, FinTemporaire) != 0 || nom[12] != '-')
    return false;
  for (size_t i = 4; i < LongueurTemporaire - 4; ++i)
    if (i != 12 && !std::isxdigit(static_cast<unsigned char>(nom[i]))) return false;
  return true;
}

ErreurES LireFichierEntier(const fs::path& chemin, std::string& octets) {
  try {
    std::error_code ec;
    const std::unique_ptr<std::FILE, FermerFichier> fichier(OuvrirEnLecture(chemin, ec));
    std::FILE* f = fichier.get();
    if (!f) return ErreurDe(ec);
    std::string lu;
    char tampon[16384];
    for (;;) {
      errno = 0;
      const size_t n = std::fread(tampon, 1, sizeof tampon, f);
      lu.append(tampon, n);
      // A file that grows while it is read stops at the same bound.
      if (lu.size() > TailleMaxFichier) return ErreurDe(make_error_code(RefusLecture::TropVolumineux));
      if (n < sizeof tampon) {
        if (std::ferror(f)) ec = DernierErrno();
        break;
      }
    }
    if (ec) return ErreurDe(ec);
    octets = std::move(lu);
    return {};
  } catch (const std::bad_alloc&) {
    return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  }
}

namespace {

ErreurES Ecrire(const fs::path& lien, std::string_view octets, OperationsFichier& operations, bool creer,
                std::optional<EmpreinteFichier>* ecrit = nullptr) {
  std::error_code ec;
  fs::path chemin = lien;
  fs::file_status etat = fs::symlink_status(lien, ec);
  if (!creer && fs::is_symlink(etat)) {
    // Through a link, as a direct rewrite would go: the link itself stays.
    const fs::path cible = fs::canonical(lien, ec);
    if (!ec) chemin = cible;
    etat = fs::status(chemin, ec);
  }
  const bool existe = fs::exists(etat);
  if (existe && creer) return ErreurDe(std::make_error_code(std::errc::file_exists));
  if (existe) {
    if (const auto refus = VerifierRemplacable(chemin, etat)) return ErreurDe(refus);
  }
  NettoyerTemporaires(chemin.parent_path());
  Ecriture ecriture;
  // Never a name that is already there: it may be someone's file.
  ecriture.exclusive = true;
  if (existe) ecriture.droits = etat.permissions();
  fs::path temp;
  std::error_code echec;
  for (int essai = 0; essai < 16; ++essai) {
    temp = NomTemporaire(chemin);
    echec = operations.EcrireTout(temp, octets, ecriture);
    if (echec != std::errc::file_exists) break;
  }
  std::error_code ignore;
  if (echec) {
    if (echec != std::errc::file_exists) fs::remove(temp, ignore);
    return ErreurDe(echec);
  }
  if (const auto refus = creer ? operations.Publier(temp, chemin) : operations.Renommer(temp, chemin)) {
    fs::remove(temp, ignore);
    return ErreurDe(refus);
  }
  if (ecrit) *ecrit = ecriture.empreinte ? ecriture.empreinte : EmpreinteDe(chemin);
  return {};
}

}  // namespace

ErreurES EcrireFichierSur(const fs::path& chemin, std::string_view octets, OperationsFichier& operations) {
  try {
    return Ecrire(chemin, octets, operations, false);
  } catch (const std::bad_alloc&) {
    return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  }
}

ErreurES EcrireFichierSur(const fs::path& chemin, std::string_view octets, std::optional<EmpreinteFichier>& ecrit,
                          OperationsFichier& operations) {
  try {
    return Ecrire(chemin, octets, operations, false, &ecrit);
  } catch (const std::bad_alloc&) {
    return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  }
}

ErreurES CreerFichierSur(const fs::path& chemin, std::string_view octets, OperationsFichier& operations) {
  try {
    return Ecrire(chemin, octets, operations, true);
  } catch (const std::bad_alloc&) {
    return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  }
}

}  // namespace quadrillo
