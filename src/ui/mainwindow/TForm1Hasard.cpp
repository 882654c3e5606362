// SPDX-License-Identifier: GPL-3.0-or-later
// "Nouveau problème au hasard", and the count of solutions that checks a
// problem as it is entered, pasted or imported.

#include <QDate>
#include <QMenuBar>
#include <random>

#include "aids/ControleSaisie.h"
#include "mainwindow/GenerationHasard.h"
#include "mainwindow/TForm1.h"
#include "puzzles/GenerateurProblemes.h"

namespace quadrillo {

namespace {

const QString titreVerification = QStringLiteral("Vérification du problème");
const QString titreHasard = QStringLiteral("Nouveau problème au hasard");

}  // namespace

bool TForm1::ControlerSolutions() {
  const auto avis = ControlerLesSolutions(partie_);
  if (!avis) return true;
  const ValeursGrille valeurs = ValeursDesCases(partie_);
  // Kept once already: the save that follows a paste does not ask again.
  if (grilleAcceptee_ == valeurs) return true;
  // "Corriger la saisie" takes Return: keeping a faulty problem must be a choice.
  const bool garder = services_.dialogues->QuestionParDefaut(
                            titreVerification, QString::fromStdString(*avis),
                            {QStringLiteral("Enregistrer quand même"), QStringLiteral("Corriger la saisie")}, 1) == 0;
  if (garder) {
    grilleAcceptee_ = valeurs;
    return true;
  }
  grilleAcceptee_.reset();
  // Givens an import fixed could not be corrected: every value is typed again.
  partie_.CaseActive().Set_Cursor(false);
  for (auto& c : partie_.tabCase) {
    if (!c->GetFixe()) continue;
    c->SetFixe(false);
    c->fonctionAfficher();
  }
  partie_.CaseActive().Set_Cursor(true);
  return false;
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

}  // namespace quadrillo
