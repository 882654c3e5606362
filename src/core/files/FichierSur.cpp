#include "files/FichierSur.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

#ifdef _WIN32
#include <io.h>
#else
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

std::FILE* Ouvrir(const fs::path& chemin, bool ecriture, bool ajout = false) {
  errno = 0;
#ifdef _WIN32
  // NOTE: the narrow fopen would read the path in the ANSI code page.
  std::FILE* f = nullptr;
  const wchar_t* mode = ecriture ? (ajout ? L"ab" : L"wb") : L"rb";
  const errno_t e = _wfopen_s(&f, chemin.c_str(), mode);
  if (e != 0) {
    errno = e;
    return nullptr;
  }
  return f;
#else
  return std::fopen(chemin.c_str(), ecriture ? (ajout ? "ab" : "wb") : "rb");
#endif
}

struct FermerFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Pushes the written bytes to the disk, so that the rename never publishes a
// file whose content is still only in memory.
std::error_code Synchroniser(std::FILE* f) {
  errno = 0;
#ifdef _WIN32
  if (_commit(_fileno(f)) == 0) return {};
#else
  if (fsync(fileno(f)) == 0) return {};
#endif
  const std::error_code ec = DernierErrno();
  // Some file systems cannot sync at all; the data is then as safe as they allow.
  if (ec == std::errc::invalid_argument || ec == std::errc::not_supported ||
      ec == std::errc::operation_not_supported || ec == std::errc::function_not_supported)
    return {};
  return ec;
}

fs::path NomTemporaire(const fs::path& cible) {
  static std::atomic<unsigned> compteur{0};
  const auto t = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const unsigned long long v = (t * 2654435761ULL) ^ (static_cast<unsigned long long>(++compteur) << 40);
  char suffixe[24];
  std::snprintf(suffixe, sizeof suffixe, ".%08llx.tmp", v & 0xFFFFFFFFULL);
  fs::path temp = cible;
  temp += suffixe;
  return temp;
}

// Opening for append writes nothing and keeps the content, but fails as a
// rewrite would on a read-only file or a folder.
std::error_code VerifierEcrivable(const fs::path& chemin) {
  std::FILE* f = Ouvrir(chemin, true, true);
  if (!f) return DernierErrno();
  std::fclose(f);
  return {};
}

}  // namespace

ErreurES ErreurDe(std::error_code code) {
  ErreurES e;
  e.code = code;
  if (code) {
    try {
      e.texte = code.message();
    } catch (const std::exception&) {
      e.texte = "?";
    }
  }
  return e;
}

std::error_code OperationsFichier::EcrireTout(const fs::path& chemin, std::string_view octets) {
  std::FILE* f = Ouvrir(chemin, true);
  if (!f) return DernierErrno();
  std::error_code ec;
  errno = 0;
  if (!octets.empty() && std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) ec = DernierErrno();
  errno = 0;
  if (!ec && std::fflush(f) != 0) ec = DernierErrno();
  if (!ec) ec = Synchroniser(f);
  errno = 0;
  // A network or full disk may only report the failure here.
  if (std::fclose(f) != 0 && !ec) ec = DernierErrno();
  return ec;
}

std::error_code OperationsFichier::Renommer(const fs::path& de, const fs::path& vers) {
  std::error_code ec;
  fs::rename(de, vers, ec);
  return ec;
}

OperationsFichier& OperationsStandard() {
  static OperationsFichier standard;
  return standard;
}

ErreurES LireFichierEntier(const fs::path& chemin, std::string& octets) {
  try {
    const std::unique_ptr<std::FILE, FermerFichier> fichier(Ouvrir(chemin, false));
    std::FILE* f = fichier.get();
    if (!f) return ErreurDe(DernierErrno());
    std::string lu;
    std::error_code ec;
    char tampon[16384];
    for (;;) {
      errno = 0;
      const size_t n = std::fread(tampon, 1, sizeof tampon, f);
      lu.append(tampon, n);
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

ErreurES Ecrire(const fs::path& lien, std::string_view octets, OperationsFichier& operations) {
  std::error_code ec;
  // Through a link, as a direct rewrite would go: the link itself stays.
  fs::path chemin = lien;
  if (fs::is_symlink(fs::symlink_status(lien, ec))) {
    const fs::path cible = fs::canonical(lien, ec);
    if (!ec) chemin = cible;
  }
  const fs::file_status etat = fs::status(chemin, ec);
  const bool existe = fs::exists(etat);
  if (existe) {
    if (const auto refus = VerifierEcrivable(chemin)) return ErreurDe(refus);
  }
  fs::path temp;
  // Never reuse a name that is already there: it may be someone's file.
  for (int essai = 0; essai < 16; ++essai) {
    temp = NomTemporaire(chemin);
    if (!fs::exists(fs::symlink_status(temp, ec))) break;
  }
  std::error_code ignore;
  if (const auto echec = operations.EcrireTout(temp, octets)) {
    fs::remove(temp, ignore);
    return ErreurDe(echec);
  }
  if (existe) fs::permissions(temp, etat.permissions(), fs::perm_options::replace, ignore);
  if (const auto echec = operations.Renommer(temp, chemin)) {
    fs::remove(temp, ignore);
    return ErreurDe(echec);
  }
  return {};
}

}  // namespace

ErreurES EcrireFichierSur(const fs::path& chemin, std::string_view octets, OperationsFichier& operations) {
  try {
    return Ecrire(chemin, octets, operations);
  } catch (const std::bad_alloc&) {
    return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  }
}

}  // namespace quadrillo
