// SPDX-License-Identifier: GPL-3.0-or-later
// The "Fichier" commands of the main window: each gathers the player's
// answers, has the game make the transition, and shows what it left.

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <utility>

#include "aids/Verifications.h"
#include "dialogs/TForm2.h"
#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "files/FichierProbleme.h"
#include "mainwindow/MessagesFenetre.h"
#include "mainwindow/TForm1.h"
#include "program/TextesFichiers.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

const QString Oui = QStringLiteral("Oui");
const QString Non = QStringLiteral("Non");
const QString Annuler = QStringLiteral("Annuler");
const QString FiltreSudoku = QStringLiteral("Fichiers sudoku (*.sdq)");

// File names are held as UTF-8 text; these cross to and from Qt without
// losing an accent on any platform.
std::string TexteDeQt(const QString& s) { return TexteDeChemin(VersChemin(s)); }

std::optional<fs::path> Chemin(const std::string& texte) { return CheminSiValide(texte); }


// A name the platform cannot convert is reported as the system would.
ErreurES NomInconvertible() { return ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence)); }

QString Texte(const ErreurES& erreur) { return QString::fromStdString(erreur.texte); }

// Why the file cannot be opened, before anything changes: missing, not a
// regular file (a FIFO would hang the window, a device fill the memory) or
// too big. The open dialog, the command line and the recent files agree.
std::optional<QString> RefusDOuverture(const std::string& texte) {
  const auto p = Chemin(texte);
  if (!p) return Texte(NomInconvertible());
  std::error_code ec;
  const fs::file_status etat = fs::status(*p, ec);
  if (!fs::exists(etat) || fs::is_directory(etat)) return messFichierNonTrouve;
  if (const auto refus = VerifierFichierALire(*p)) return Texte(ErreurDe(refus));
  return std::nullopt;
}

OperationsFichier& OperationsDe(const Services& services) {
  return services.operations ? *services.operations : OperationsStandard();
}

}  // namespace

void TForm1::ActiverMenusProbleme(bool actifs) {
  MenuEdition->menuAction()->setEnabled(actifs);
  MenuJeu->menuAction()->setEnabled(actifs);
  MenuReprise->menuAction()->setEnabled(actifs);
}

void TForm1::AfficherJeu() {
  const EtatProgramme& e = partie_.etat;
  ActiverMenusProbleme(jeu_.Jouable());
  setWindowTitle(e.NomProbleme.empty() ? QStringLiteral("Quadrillo") : QString::fromStdString(PrefixeTitre + e.NomProbleme));
  CptSdqi->setText(QString::number(jeu_.NbInstantanes()));
  CptSdqi->adjustSize();
  AfficherMRU();
  MenuEditionClick();
  // A word about the last save would speak of a game no longer on screen.
  LblStatut->clear();
}

bool TForm1::Signaler(const IssueJeu& issue) {
  // A store that stays unwritable would say it at every opening.
  if (issue.recentsNonEnregistres && !std::exchange(reglagesNonEnregistresDit_, true))
    services_.dialogues->Message(messPreferencesNonEnregistrees);
  switch (issue.fin) {
    case IssueJeu::Fin::Fait:
      return true;
    case IssueJeu::Fin::Refuse:
    case IssueJeu::Fin::Echec:
      services_.dialogues->Message(QString::fromStdString(issue.message));
      break;
    case IssueJeu::Fin::MaxInstantanes:
      services_.dialogues->Message(messMaxInstantanes);
      break;
    case IssueJeu::Fin::NonEnregistre:
      services_.dialogues->Message(messNonEnregistre);
      break;
    case IssueJeu::Fin::Abandonne:
      break;
  }
  return false;
}

void TForm1::DireEnregistrement(const IssueJeu& issue) {
  const QString nom = QString::fromStdString(partie_.etat.NomProbleme);
  QString texte;
  if (issue.probleme && issue.instantane > 0)
    texte = QStringLiteral("Problème « %1 » et cliché n°%2 enregistrés").arg(nom).arg(issue.instantane);
  else if (issue.probleme)
    texte = QStringLiteral("Problème « %1 » enregistré").arg(nom);
  else
    texte = QStringLiteral("Cliché n°%1 enregistré").arg(issue.instantane);
  LblStatut->setText(texte);
}

QuestionsFenetre TForm1::Questions(const std::string& NomPropose) {
  return QuestionsFenetre(*services_.dialogues, [this, NomPropose] { return DemanderNomFichier(NomPropose); });
}

bool TForm1::ContinuerSansEnregistrer(const QString& suite) {
  // "Non" takes Return: a slip of the key must not cost the game.
  return services_.dialogues->QuestionParDefaut(
               messMaxInstantanes,
               QStringLiteral("La partie ne peut pas être enregistrée dans un nouvel instantané.\n") + suite,
               {Oui, Non}, 1) == 0;
}

bool TForm1::QuestionAvantDeQuitter() {
  if (!partie_.etat.ProblemeModifie) return true;
  // "Oui" would end on the limit and leave the player nowhere.
  if (jeu_.InstantanesAuMaximum()) return ContinuerSansEnregistrer(QStringLiteral("Continuer sans l'enregistrer ?"));
  switch (services_.dialogues->Question(QStringLiteral("Le problème a été modifié"),
                                        QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                                        {Oui, Non, Annuler})) {
    case 0:
      // A save that did not happen must not cost the player the grid.
      return Enregistrer().has_value();
    case 1:
      return true;
    default:
      return false;
  }
}

std::optional<std::string> TForm1::DemanderNomFichier(const std::string& NomPropose) {
  const fs::path dossier = DossierProblemes(partie_.etat.DossierDocuments);
  QString depart = DeChemin(dossier / "");
  if (!NomPropose.empty()) {
    if (const auto nom = Chemin(NomPropose)) depart = DeChemin(dossier / *nom);
  }
  for (;;) {
    const QString titre = QStringLiteral("Enregistrer la grille sous :");
    const QString choisi = services_.dialogues->FichierAEnregistrer(titre, depart, FiltreSudoku);
    if (choisi.isEmpty()) return std::nullopt;
    const std::string chemin = AvecExtensionParDefaut(TexteDeQt(choisi), ExtProbleme);
    const auto p = Chemin(chemin);
    std::error_code ec;
    if (!p || !fs::exists(fs::symlink_status(*p, ec))) return chemin;
    // Only a plain "Oui" overwrites: a box closed without an answer asks again.
    if (services_.dialogues->Question(QStringLiteral("Un fichier de ce nom existe déjà"),
                                      QStringLiteral("Voulez-vous l'écraser ?"), {Oui, Non}) == 0)
      return chemin;
  }
}

bool TForm1::OuvrirProbleme(const std::string& chemin) {
  const IssueJeu issue = jeu_.Ouvrir(chemin);
  AfficherJeu();
  if (!Signaler(issue)) return false;
  // The game on screen is the file's: no copy of another may outlive it.
  hasard_.reset();
  OublierSecours();
  ProposerReprise();
  return true;
}

void TForm1::ProposerReprise() {
  const auto dernier = jeu_.InstantaneAReprendre();
  if (!dernier) return;
  const QString date =
        dernier->date ? QDateTime::fromSecsSinceEpoch(*dernier->date).toString(QStringLiteral(" 'du' dd/MM/yyyy HH:mm"))
                      : QString();
  const QString texte = QStringLiteral("Reprendre la partie au cliché n°%1%2 ?").arg(*dernier->numero).arg(date);
  // "Oui" takes Return: the player most often comes back to go on.
  if (services_.dialogues->QuestionParDefaut(QStringLiteral("Reprendre la partie"), texte, {Oui, Non}, 0) != 0) return;
  const IssueJeu issue = jeu_.OuvrirInstantane(dernier->nom);
  AfficherJeu();
  Signaler(issue);
}

void TForm1::MenuNouveauClick() {
  if (!partie_.CasesCreees() || !QuestionAvantDeQuitter()) return;
  jeu_.Nouveau();
  hasard_.reset();
  OublierSecours();
  AfficherJeu();
}

void TForm1::MenuOuvrirClick() {
  if (!partie_.CasesCreees()) return;
  EtatProgramme& e = partie_.etat;
  std::string chemin;
  if (!e.LigneCommande.empty()) {
    // Opened once, at start: every later opening asks.
    chemin = e.LigneCommande;
    e.LigneCommande.clear();
    if (const auto p = Chemin(chemin)) {
      std::error_code ec;
      const fs::path absolu = fs::absolute(*p, ec);
      if (!ec) chemin = TexteDeChemin(absolu);
    }
  } else {
    const std::string& dernier = partie_.reglages.CheminProblemes;
    const QString dossier =
          dernier.empty() ? DeChemin(DossierProblemes(e.DossierDocuments) / "") : DeTexteDeChemin(dernier);
    const QString choisi =
          services_.dialogues->FichierAOuvrir(QStringLiteral("Ouvrir un problème"), dossier, FiltreSudoku);
    if (choisi.isEmpty()) return;
    chemin = TexteDeQt(choisi);
  }
  if (const auto refus = RefusDOuverture(chemin)) {
    services_.dialogues->Message(*refus);
    return;
  }
  // Asked once the file is chosen: a cancelled choice must not have saved
  // the game as a snapshot nobody wanted.
  if (!QuestionAvantDeQuitter()) return;
  OuvrirProbleme(chemin);
}

std::optional<int> TForm1::Enregistrer() {
  if (!partie_.CasesCreees()) return std::nullopt;
  QuestionsFenetre questions = Questions(NomPropose());
  const IssueJeu issue = jeu_.Enregistrer(questions);
  AfficherJeu();
  if (!Signaler(issue)) return std::nullopt;
  // Saved: a crash from now on must not offer the game back as unsaved.
  OublierSecours();
  DireEnregistrement(issue);
  return issue.instantane;
}

void TForm1::MenuEnregistrerClick() {
  const bool fait = Enregistrer().has_value();
  EtatProgramme& e = partie_.etat;
  if (!e.FermetureDemandee) return;
  // An abandoned save ends the close request too: a later save must not close the window.
  e.FermetureDemandee = false;
  // NOTE: called from inside the close request, where Qt ignores a nested close().
  if (fait) QTimer::singleShot(0, this, [this] { close(); });
}

void TForm1::MenuCorrigerClick() {
  if (!partie_.CasesCreees() || jeu_.Etape() == EtapeJeu::Correction) return;
  if (jeu_.Etape() != EtapeJeu::Enregistre) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  // The unsaved moves and the snapshots go for good: the player confirms
  // both in one question, "Non" by default.
  const int n = jeu_.NbInstantanes();
  QStringList pertes;
  if (partie_.etat.ProblemeModifie) pertes << QStringLiteral("effacera les coups non enregistrés");
  if (n > 0)
    pertes << (n == 1 ? QStringLiteral("supprimera son instantané")
                      : QStringLiteral("supprimera ses %1 instantanés").arg(n));
  if (!pertes.isEmpty()) {
    const QString texte = QStringLiteral("Corriger le problème %1. Continuer ?").arg(pertes.join(QStringLiteral(" et ")));
    if (services_.dialogues->QuestionParDefaut(QStringLiteral("Corriger le problème"), texte, {Oui, Non}, 1) != 0)
      return;
  }
  const IssueJeu issue = jeu_.Corriger();
  OublierSecours();
  AfficherJeu();
  Signaler(issue);
}

void TForm1::MenuEnregSousClick() {
  if (partie_.etat.NomFichierDeBase.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  const bool supprimer = services_.dialogues->Question(QStringLiteral("Renommage du problème"),
                                                       QStringLiteral("Renommer avec suppression de l'ancien ?"),
                                                       {Oui, Non}) == 0;
  const auto chemin = DemanderNomFichier({});
  if (!chemin) return;
  const IssueJeu issue = jeu_.Renommer(*chemin, supprimer);
  AfficherJeu();
  Signaler(issue);
}

void TForm1::MenuCommentaireClick() {
  EtatProgramme& e = partie_.etat;
  TForm2 dialogue(this);
  dialogue.Tag = Commentaire;
  dialogue.SetMemo(QString::fromStdString(e.MemoireMemo));
  if (services_.dialogues->Executer(dialogue) != QDialog::Accepted) return;
  e.MemoireMemo = dialogue.GetMemo().toStdString();
  // Without a problem file the comment waits in memory for the first save.
  if (e.MemoireMemo.empty() || e.NomFichierDeBase.empty()) return;
  const auto p = Chemin(e.NomFichierDeBase);
  const ErreurES erreur = p ? EcrireCommentaire(*p, e.MemoireMemo, OperationsDe(services_)) : NomInconvertible();
  if (erreur) services_.dialogues->Message(Texte(erreur));
}

void TForm1::MenuMRUClick(int k) {
  if (!partie_.CasesCreees() || k < 0 || k >= NbMRU) return;
  // Taken before the question: saving a new problem moves the list.
  const std::string chemin = partie_.reglages.MRU[k];
  if (const auto refus = RefusDOuverture(chemin)) {
    services_.dialogues->Message(*refus);
    return;
  }
  if (!QuestionAvantDeQuitter()) return;
  OuvrirProbleme(chemin);
}

}  // namespace quadrillo
