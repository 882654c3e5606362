// SPDX-License-Identifier: GPL-3.0-or-later
// "Nouveau problème au hasard" and the name its first save offers.

#include <QDate>
#include <random>

#include "aids/ControleSaisie.h"
#include "disk/CheminTexte.h"
#include "files/Instantanes.h"
#include "mainwindow/TForm1.h"
#include "puzzles/GenerateurProblemes.h"

namespace quadrillo {

namespace {

const QString titreHasard = QStringLiteral("Nouveau problème au hasard");

}  // namespace

std::string TForm1::HasardEnTexte() const {
  if (!hasard_) return {};
  return std::string(NomDuNiveau(hasard_->niveau)) + ' ' +
         QDate(hasard_->annee, hasard_->mois, hasard_->jour).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

void TForm1::ReprendreHasard(const std::string& texte) {
  hasard_.reset();
  const QStringList mots = QString::fromStdString(texte).split(QLatin1Char(' '));
  const QDate date = QDate::fromString(mots.value(1), QStringLiteral("yyyy-MM-dd"));
  if (mots.size() != 2 || !date.isValid()) return;
  for (Niveau n : {Niveau::Facile, Niveau::Moyen, Niveau::Difficile})
    if (mots[0] == QLatin1String(NomDuNiveau(n))) hasard_ = ProblemeAuHasardEnCours{n, date.year(), date.month(), date.day()};
}

std::string TForm1::NomPropose() const {
  if (!hasard_) return {};
  return NomProposeHasard(hasard_->niveau, hasard_->annee, hasard_->mois, hasard_->jour,
                          DossierProblemes(partie_.etat.DossierDocuments));
}

void TForm1::MenuHasardClick() {
  if (!partie_.CasesCreees()) return;
  const int choix = services_.dialogues->Question(
        titreHasard, QStringLiteral("Quel niveau de difficulté ?"),
        {QStringLiteral("Facile"), QStringLiteral("Moyen"), QStringLiteral("Difficile"), QStringLiteral("Annuler")});
  if (choix < 0 || choix > 2) return;
  if (!QuestionAvantDeQuitter()) return;

  if (!graines_) {
    // A seed from the command line makes the same problems again, in the same order.
    graines_ = services_.graine ? *services_.graine : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  }
  const Niveau niveau = static_cast<Niveau>(choix);
  PoserProblemeAuHasard(niveau, ProblemeAuHasard(niveau, (*graines_)++));
}

void TForm1::PoserProblemeAuHasard(Niveau niveau, const ValeursGrille& probleme) {
  QuestionsFenetre questions = Questions({});
  jeu_.PoserProbleme(CasesDeValeurs(probleme, true), questions);
  OublierSecours();
  const QDate aujourdhui = QDate::currentDate();
  hasard_ = ProblemeAuHasardEnCours{niveau, aujourdhui.year(), aujourdhui.month(), aujourdhui.day()};
  // As an import does: in the problems folder at once, so that it is in the
  // recent files. Should that fail, the first save asks the name.
  const std::string nom = NomPropose() + ExtProbleme;
  const IssueJeu issue =
        jeu_.EcrireProbleme(TexteDeChemin(DossierProblemes(partie_.etat.DossierDocuments) / CheminDeTexte(nom)));
  AfficherJeu();
  if (Signaler(issue)) DireEnregistrement(issue);
}

}  // namespace quadrillo
