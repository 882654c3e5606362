// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SecoursDisque.h"

#include <chrono>
#include <cstdio>
#include <new>
#include <utility>

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

// Keeps the recovery copy on the disk. EcrireSecours replaces it through a temporary file,
// MettreDeCote renames an unwanted entry to a dated name beside it, and EcrivainSecours runs the
// writes on one thread. Callers leave their text in voulu_ and raise tour_; Boucle wakes when
// ecrit_ differs from tour_, writes with the lock released, then sets ecrit_ to the ask it took.
// verrou_ guards the text, the counters and the flags, and signal_ wakes both the thread and the
// callers that wait.
std::string DateUTC() {
  using namespace std::chrono;
  const auto maintenant = system_clock::now();
  const auto jour = floor<days>(maintenant);
  const year_month_day date{jour};
  const hh_mm_ss heure{floor<seconds>(maintenant - jour)};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(heure.hours().count()), static_cast<int>(heure.minutes().count()),
                static_cast<int>(heure.seconds().count()));
  return texte;
}

bool Existe(const fs::path& chemin) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link whose target is gone still counts as an
  // entry.
  return fs::exists(fs::symlink_status(chemin, ec));
}

}  // namespace

bool OrdinaireOuAbsent(const fs::path& fichier) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(fichier, ec).type();
  // A status that cannot be read has neither type, so the answer is then false and EcrireSecours
  // refuses to write.
  return type == fs::file_type::not_found || type == fs::file_type::regular;
}

ErreurES EcrireSecours(const fs::path& fichier, std::string_view texte, OperationsFichier& operations) {
  try {
    if (!OrdinaireOuAbsent(fichier)) return ErreurDe(make_error_code(RefusLecture::PasUnFichierOrdinaire));
    fs::path temp = fichier;
    // Added after the whole name, in the same folder, so the rename stays within one file system.
    temp += ".tmp";
    std::error_code ec;
    // Left by a write cut short, or something put in its place: the entry
    // goes, whatever it points to is not opened.
    if (Existe(temp)) fs::remove(temp, ec);
    if (const auto echec = operations.EcrireTout(temp, texte)) {
      fs::remove(temp, ec);
      return ErreurDe(echec);
    }
    // NOTE: a rename replaces the entry it lands on, a link included, and
    // never writes through it.
    if (const auto echec = operations.Renommer(temp, fichier)) {
      fs::remove(temp, ec);
      return ErreurDe(echec);
    }
    return {};
  } catch (const std::bad_alloc&) {
    return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  }
}

bool MettreDeCote(const fs::path& fichier, std::string_view raison) {
  try {
    const std::string debut = fichier.stem().string() + "." + std::string(raison) + "-" + DateUTC();
    // Two entries set aside within the same second share debut: the first takes the plain name,
    // the next gets "-2", and so on up to "-100", after which the method gives up.
    for (int k = 1; k <= 100; ++k) {
      const fs::path aCote =
            fichier.parent_path() / (debut + (k > 1 ? "-" + std::to_string(k) : std::string()) + ".sdqi");
      if (Existe(aCote)) continue;
      std::error_code ec;
      fs::rename(fichier, aCote, ec);
      return !ec;
    }
  } catch (const std::exception&) {
  }
  return false;
}

// The thread starts inside the initialiser list and uses the other members at once, so fil_ must
// stay the last member declared in the class.
EcrivainSecours::EcrivainSecours(fs::path fichier, OperationsFichier& operations)
    : fichier_(std::move(fichier)), operations_(operations), fil_([this] { Boucle(); }) {}

EcrivainSecours::~EcrivainSecours() {
  {
    std::lock_guard<std::mutex> l(verrou_);
    fin_ = true;
  }
  signal_.notify_all();
  fil_.join();
}

void EcrivainSecours::Ecrire(std::string texte) {
  {
    std::lock_guard<std::mutex> l(verrou_);
    if (texte == voulu_) return;
    voulu_ = std::move(texte);
    ++tour_;
  }
  signal_.notify_all();
}

void EcrivainSecours::Adopter(std::string texte) {
  std::lock_guard<std::mutex> l(verrou_);
  voulu_ = std::move(texte);
  ecrit_ = ++tour_;
  present_ = true;
}

void EcrivainSecours::Oublier() {
  std::unique_lock<std::mutex> l(verrou_);
  // Cleared before the wait, which releases the lock: a thread that finishes its write meanwhile
  // finds an empty text and starts no other.
  voulu_.clear();
  signal_.wait(l, [this] { return !enCours_; });
  // Held from here on: the thread cannot start an older write.
  ecrit_ = ++tour_;
  // A file this object neither wrote nor adopted is left where it is.
  if (present_) {
    std::error_code ec;
    fs::remove(fichier_, ec);
    present_ = false;
  }
  l.unlock();
  signal_.notify_all();
}

void EcrivainSecours::Attendre() {
  std::unique_lock<std::mutex> l(verrou_);
  signal_.wait(l, [this] { return ecrit_ == tour_ && !enCours_; });
}

std::optional<ErreurES> EcrivainSecours::PrendreEchec() {
  std::lock_guard<std::mutex> l(verrou_);
  return std::exchange(echec_, std::nullopt);
}

void EcrivainSecours::Boucle() {
  std::unique_lock<std::mutex> l(verrou_);
  for (;;) {
    signal_.wait(l, [this] { return fin_ || ecrit_ != tour_; });
    // With no ask pending, the wait can only have ended through fin_. Testing the counters rather
    // than fin_ lets the last ask be written before the thread stops.
    if (ecrit_ == tour_) return;
    // Asks made during the write raise tour_ further. If 4 and 5 arrive while 3 is written, ecrit_
    // becomes 3 and the next pass writes 5 alone.
    const unsigned long tour = tour_;
    if (voulu_.empty()) {
      ecrit_ = tour;  // removed meanwhile: nothing to write
      signal_.notify_all();
      continue;
    }
    ErreurES erreur;
    try {
      // Copied because Ecrire may replace voulu_ while the lock is released.
      const std::string texte = voulu_;
      enCours_ = true;
      present_ = true;
      l.unlock();
      erreur = EcrireSecours(fichier_, texte, operations_);
      if (erreur.code == RefusLecture::PasUnFichierOrdinaire && MettreDeCote(fichier_, "endommage"))
        erreur = EcrireSecours(fichier_, texte, operations_);
      l.lock();
    } catch (const std::bad_alloc&) {
      // The exception may come from the copy, with the lock held, or after the unlock.
      if (!l.owns_lock()) l.lock();
      erreur = ErreurDe(std::make_error_code(std::errc::not_enough_memory));
    }
    enCours_ = false;
    // Asked again at the next tick, even with the same text.
    if (erreur && tour_ == tour) voulu_.clear();
    if (erreur) echec_ = std::move(erreur);
    // Set after a failure too, otherwise Attendre would not return and the loop would retry
    // without pause.
    ecrit_ = tour;
    signal_.notify_all();
  }
}

}  // namespace quadrillo
