// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of a game in progress: written a few seconds after a
// change while the problem is modified, removed as soon as the game is saved,
// replaced or closed on purpose, offered back at the next start after a crash.
//
// Each running copy of the program holds a numbered slot by a lock file, so
// two copies never share a recovery copy. At start, the copy of every slot
// whose lock is free or stale (its process gone) is offered, its lock held
// meanwhile so that no other start offers it too.

#include <QDir>
#include <QLockFile>
#include <QTimer>

#include <utility>

#include "disk/FichierSur.h"
#include "files/FichierProbleme.h"
#include "files/Secours.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

constexpr int PlacesDeSecours = 32;
constexpr int DelaiSecoursMs = 3000;

const QString messSecoursImpossible =
    QStringLiteral("La copie de secours de la partie n'a pas pu être écrite (%1) : en cas d'arrêt brutal du "
                   "programme, les modifications non enregistrées seraient perdues.");
const QString messReprendre = QStringLiteral("Une partie n'a pas été enregistrée. Voulez-vous la reprendre ?");

fs::path CopieDeLaPlace(const fs::path& dossier, int n) {
  return dossier / VersChemin(QStringLiteral("secours-%1.sdqi").arg(n));
}

std::unique_ptr<QLockFile> VerrouDeLaPlace(const fs::path& dossier, int n) {
  auto verrou = std::make_unique<QLockFile>(DeChemin(dossier) + QStringLiteral("/secours-%1.lock").arg(n));
  // Only a lock whose process is gone is stale: a long game keeps its slot.
  verrou->setStaleLockTime(0);
  return verrou;
}

bool Existe(const fs::path& chemin) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(chemin, ec));
}

}  // namespace

bool TForm1::DemarrerSecours() {
  const fs::path& dossier = services_.dossierDonnees;
  if (dossier.empty() || !QDir().mkpath(DeChemin(dossier))) return false;
  int place = 0;
  for (int n = 1; n <= PlacesDeSecours && !verrouSecours_; ++n) {
    auto verrou = VerrouDeLaPlace(dossier, n);
    if (verrou->tryLock(0)) {
      verrouSecours_ = std::move(verrou);
      fichierSecours_ = CopieDeLaPlace(dossier, n);
      place = n;
    }
  }
  if (!verrouSecours_) return false;
  ecrivainSecours_ = std::make_unique<EcrivainSecours>(
      fichierSecours_, services_.operations ? *services_.operations : OperationsStandard());

  auto* minuterie = new QTimer(this);
  minuterie->setInterval(DelaiSecoursMs);
  connect(minuterie, &QTimer::timeout, this, [this] { EntretenirSecours(); });
  minuterie->start();

  if (ReprendreSecours(fichierSecours_)) return true;
  for (int n = 1; n <= PlacesDeSecours; ++n) {
    const fs::path copie = CopieDeLaPlace(dossier, n);
    if (n == place || !Existe(copie)) continue;
    // A program that runs holds its slot: its copy is none of ours.
    const auto verrou = VerrouDeLaPlace(dossier, n);
    if (verrou->tryLock(0) && ReprendreSecours(copie)) return true;
  }
  return false;
}

bool TForm1::ReprendreSecours(const fs::path& copie) {
  std::error_code ec;
  std::string texte;
  std::optional<Secours> secours;
  // A link is never followed: what it points to is none of ours.
  if (!Existe(copie)) return false;
  if (OrdinaireOuAbsent(copie) && !LireFichierEntier(copie, texte)) secours = LireSecours(texte);
  // Set aside, never read again nor lost.
  if (!secours) {
    MettreDeCote(copie, "endommage");
    return false;
  }
  switch (services_.dialogues->QuestionParDefaut(QStringLiteral("Partie non enregistrée"), messReprendre,
                                                 {QStringLiteral("Oui"), QStringLiteral("Non")}, 0, true)) {
    case 0:
      break;
    case 1:
      fs::remove(copie, ec);
      return false;
    default:
      // Escape or the close box is no answer: the game is kept aside rather
      // than thrown away by a reflex.
      MettreDeCote(copie, "ecartee");
      return false;
  }
  // The game now belongs to this program's slot.
  if (copie != fichierSecours_) {
    fs::rename(copie, fichierSecours_, ec);
    if (ec && !EcrireSecours(fichierSecours_, texte)) fs::remove(copie, ec);
  }
  ecrivainSecours_->Adopter(texte);
  jeu_.Restaurer(*secours);
  ReprendreHasard(secours->hasard);
  AfficherJeu();
  return true;
}

void TForm1::EntretenirSecours() {
  if (!ecrivainSecours_ || !partie_.CasesCreees()) return;
  // Closed on purpose, the copy already removed: a tick before the loop ends
  // must not bring it back.
  if (!isVisible()) return;
  if (!partie_.etat.ProblemeModifie) {
    ecrivainSecours_->Oublier();
    return;
  }
  // Only the text is made here; the disk is the writer's thread's business.
  ecrivainSecours_->Ecrire(TexteDeSecours(partie_, HasardEnTexte()));
  // A full disk fails at every tick: said once a run.
  const auto echec = ecrivainSecours_->PrendreEchec();
  if (!echec || std::exchange(secoursSignale_, true)) return;
  services_.dialogues->Message(messSecoursImpossible.arg(QString::fromStdString(echec->texte)));
}

void TForm1::OublierSecours() {
  if (ecrivainSecours_) ecrivainSecours_->Oublier();
}

void TForm1::AttendreSecours() {
  if (ecrivainSecours_) ecrivainSecours_->Attendre();
}

}  // namespace quadrillo
