// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of a game in progress: written a few seconds after a
// change while the problem is modified, removed once the game is saved,
// replaced or closed on purpose, offered back at the next start after a crash.
//
// Each running copy of the program holds a numbered slot by a lock file, so
// two copies never share a recovery copy and a crashed one's slot (its lock
// left by a process that no longer runs) is taken, with its copy, by the next
// start.

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QTimer>

#include "files/FichierProbleme.h"
#include "disk/FichierSur.h"
#include "files/Secours.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace {

constexpr int PlacesDeSecours = 32;
constexpr int DelaiSecoursMs = 3000;

const QString messReprendre = QStringLiteral("Une partie n'a pas été enregistrée. Voulez-vous la reprendre ?");

}  // namespace

bool TForm1::DemarrerSecours() {
  if (services_.dossierDonnees.empty()) return false;
  const QString dossier = DeChemin(services_.dossierDonnees);
  if (!QDir().mkpath(dossier)) return false;
  for (int n = 1; n <= PlacesDeSecours && !verrouSecours_; ++n) {
    auto verrou = std::make_unique<QLockFile>(dossier + QStringLiteral("/secours-%1.lock").arg(n));
    // Only a lock whose process is gone is stale: a long game keeps its slot.
    verrou->setStaleLockTime(0);
    if (verrou->tryLock(0)) {
      verrouSecours_ = std::move(verrou);
      fichierSecours_ = services_.dossierDonnees / VersChemin(QStringLiteral("secours-%1.sdqi").arg(n));
    }
  }
  if (!verrouSecours_) return false;

  auto* minuterie = new QTimer(this);
  minuterie->setInterval(DelaiSecoursMs);
  connect(minuterie, &QTimer::timeout, this, [this] { EntretenirSecours(); });
  minuterie->start();

  std::error_code ec;
  if (!std::filesystem::exists(fichierSecours_, ec)) return false;
  std::string texte;
  const ErreurES erreur = LireFichierEntier(fichierSecours_, texte);
  const auto secours = erreur ? std::nullopt : LireSecours(texte);
  // Set aside, never read again nor lost.
  auto mettreDeCote = [this, &ec](const QString& raison) {
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    std::filesystem::path aCote = fichierSecours_;
    aCote.replace_extension(VersChemin(QStringLiteral(".%1-%2.sdqi").arg(raison, date)));
    std::filesystem::rename(fichierSecours_, aCote, ec);
  };
  if (!secours) {
    mettreDeCote(QStringLiteral("endommage"));
    return false;
  }
  switch (services_.dialogues->Question(QStringLiteral("Partie non enregistrée"), messReprendre,
                                        {QStringLiteral("Oui"), QStringLiteral("Non")})) {
    case 0:
      break;
    case 1:
      std::filesystem::remove(fichierSecours_, ec);
      return false;
    default:
      // Escape or the close box is no answer: the game is kept aside rather
      // than thrown away by a reflex.
      mettreDeCote(QStringLiteral("ecartee"));
      return false;
  }
  RestaurerSecours(partie_, *secours);
  OublierLesModifications();
  const EtatProgramme& e = partie_.etat;
  setWindowTitle(e.NomProbleme.empty() ? QStringLiteral("Quadrillo")
                                       : QString::fromStdString(PrefixeTitre + e.NomProbleme));
  // A problem being entered or corrected has its game menus off until saved.
  ActiverMenusProbleme(!e.NomFichierDeBase.empty() && !e.CorrectionDemandee);
  AfficherNbInstantanes();
  texteSecours_ = texte;
  return true;
}

void TForm1::EntretenirSecours() {
  if (!verrouSecours_ || !partie_.CasesCreees()) return;
  std::error_code ec;
  if (!partie_.etat.ProblemeModifie) {
    if (!texteSecours_.empty()) std::filesystem::remove(fichierSecours_, ec);
    texteSecours_.clear();
    return;
  }
  std::string texte = TexteDeSecours(partie_);
  if (texte == texteSecours_) return;
  // A copy that cannot be written is tried again at the next tick; the game
  // itself is never touched by it.
  if (!EcrireFichierSur(fichierSecours_, texte)) texteSecours_ = std::move(texte);
}

void TForm1::OublierSecours() {
  if (!verrouSecours_) return;
  std::error_code ec;
  std::filesystem::remove(fichierSecours_, ec);
  texteSecours_.clear();
}

}  // namespace quadrillo
