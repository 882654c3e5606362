// SPDX-License-Identifier: GPL-3.0-or-later
// "Nouveau problème au hasard" and the name its first save offers.

#include <QDate>
#include <QMenuBar>
#include <random>

#include "aids/ControleSaisie.h"
#include "disk/CheminTexte.h"
#include "files/FormatGrille.h"
#include "files/Instantanes.h"
#include "mainwindow/EvaluationProbleme.h"
#include "mainwindow/GenerationHasard.h"
#include "mainwindow/TForm1.h"
#include "puzzles/GenerateurProblemes.h"

namespace quadrillo {

namespace {

const QString titreHasard = QStringLiteral("Nouveau problème au hasard");

}  // namespace

QString MessageHorsDelai(const DefinitionNiveau& niveau) {
  return QStringLiteral("Aucun problème « %1 » n'a été trouvé dans le temps imparti : réessayez, ou choisissez un autre niveau.")
        .arg(QString::fromUtf8(niveau.nom));
}

std::string TForm1::HasardEnTexte() const {
  if (!hasard_) return {};
  return std::string(hasard_->niveau->nom) + ' ' +
         QDate(hasard_->annee, hasard_->mois, hasard_->jour).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

void TForm1::ReprendreHasard(const std::string& texte) {
  hasard_.reset();
  // A level's name may hold spaces ("Très difficile"): the date is the last word.
  const QString t = QString::fromStdString(texte);
  const qsizetype espace = t.lastIndexOf(QLatin1Char(' '));
  const QDate date = QDate::fromString(t.mid(espace + 1), QStringLiteral("yyyy-MM-dd"));
  if (espace < 0 || !date.isValid()) return;
  if (const DefinitionNiveau* n = NiveauNomme(services_.niveaux, t.left(espace).toStdString()))
    hasard_ = ProblemeAuHasardEnCours{n, date.year(), date.month(), date.day()};
}

std::string TForm1::NomPropose() const {
  if (!hasard_) return {};
  return NomProposeHasard(*hasard_->niveau, hasard_->annee, hasard_->mois, hasard_->jour,
                          DossierProblemes(partie_.etat.DossierDocuments));
}

QProgressDialog* TForm1::BoiteGeneration() const { return generation_ ? generation_->Boite() : nullptr; }

void TForm1::MenuHasardClick() {
  if (!partie_.CasesCreees() || generation_) return;
  const auto niveaux = services_.niveaux;
  QStringList boutons;
  for (const DefinitionNiveau& n : niveaux) boutons << QString::fromUtf8(n.nom);
  boutons << QStringLiteral("Annuler");
  const int choix = services_.dialogues->Question(titreHasard, QStringLiteral("Quel niveau de difficulté ?"), boutons);
  if (choix < 0 || choix >= static_cast<int>(niveaux.size())) return;
  if (!QuestionAvantDeQuitter()) return;
  if (!graines_) {
    // A seed from the command line makes the same problems again, in the same order.
    graines_ = services_.graine ? *services_.graine : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  }
  const DefinitionNiveau& niveau = niveaux[static_cast<size_t>(choix)];
  menuBar()->setEnabled(false);
  centralWidget()->setEnabled(false);
  generation_ = std::make_unique<GenerationHasard>(this, niveau, niveaux, (*graines_)++, services_.delaiHasard);
  connect(generation_.get(), &GenerationHasard::Termine, this,
          [this, &niveau](const ProblemeGenere& r) { RecevoirProbleme(niveau, r); });
}

void TForm1::RecevoirProbleme(const DefinitionNiveau& niveau, const ProblemeGenere& resultat) {
  // It is emitting this very signal: deleted once it has returned.
  generation_.release()->deleteLater();
  menuBar()->setEnabled(true);
  centralWidget()->setEnabled(true);
  if (resultat.issue == ProblemeGenere::Issue::HorsDelai)
    services_.dialogues->Message(MessageHorsDelai(niveau));
  if (resultat.issue != ProblemeGenere::Issue::Fait) return;
  PoserProblemeAuHasard(niveau, resultat.grille, TexteDeLaNote(resultat.note));
}

void TForm1::PoserProblemeAuHasard(const DefinitionNiveau& niveau, const ValeursGrille& probleme, const QString& note) {
  QuestionsFenetre questions = Questions({});
  jeu_.PoserProbleme(CasesDeValeurs(probleme, true), questions);
  // Its rating is its comment, written with it.
  partie_.etat.MemoireMemo = note.toStdString() + FinDeLigne;
  OublierSecours();
  const QDate aujourdhui = QDate::currentDate();
  hasard_ = ProblemeAuHasardEnCours{&niveau, aujourdhui.year(), aujourdhui.month(), aujourdhui.day()};
  // As an import does: in the problems folder at once, so that it is in the
  // recent files. Should that fail, the first save asks the name.
  const std::string nom = NomPropose() + ExtProbleme;
  const IssueJeu issue =
        jeu_.EcrireProbleme(TexteDeChemin(DossierProblemes(partie_.etat.DossierDocuments) / CheminDeTexte(nom)));
  AfficherJeu();
  setWindowTitle(windowTitle() + QStringLiteral(" - ") + note);
  if (Signaler(issue)) DireEnregistrement(issue);
}

}  // namespace quadrillo
