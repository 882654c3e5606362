// SPDX-License-Identifier: GPL-3.0-or-later
// The "Fichier" and "Points de reprise" commands of the main window.

#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "aids/Verifications.h"
#include "dialogs/TForm2.h"
#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "files/FichierProbleme.h"
#include "files/GrilleTexte.h"
#include "files/Instantanes.h"
#include "aids/ControleSaisie.h"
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

QString QtDeTexte(const std::string& texte) {
  const auto p = Chemin(texte);
  return p ? DeChemin(*p) : QString::fromStdString(texte);
}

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

// The file-name state a command restores when it ends without its file.
struct NomsDuProbleme {
  std::string NomFichierDeBase, NomFichierATraiter, NomProbleme, CheminProblemes;
  QString titre;
};

}  // namespace

void TForm1::ActiverMenusProbleme(bool actifs) {
  MenuEdition->menuAction()->setEnabled(actifs);
  MenuJeu->menuAction()->setEnabled(actifs);
  MenuReprise->menuAction()->setEnabled(actifs);
}

bool TForm1::OuvrirFichier() {
  const ResultatFichier r = quadrillo::OuvrirFichier(partie_, *services_.magasin);
  if (!r.Reussi()) {
    services_.dialogues->Message(Texte(r.erreur));
    return false;
  }
  // A file read ends any correction: its next save is a snapshot again.
  partie_.etat.CorrectionDemandee = false;
  // The game on screen is the file's: no copy of another may outlive it.
  OublierSecours();
  if (r.activerMenus) ActiverMenusProbleme(true);
  if (r.titre) setWindowTitle(QString::fromStdString(*r.titre));
  if (r.nbInstantanes) {
    CptSdqi->setText(QString::number(*r.nbInstantanes));
    CptSdqi->adjustSize();
  }
  if (r.fichiersRecentsChanges) AfficherMRU();
  OublierLesModifications();
  return true;
}

bool TForm1::EnregistrerFichier(std::string_view commentaire) {
  const ResultatFichier r =
        quadrillo::EnregistrerFichier(partie_, *services_.magasin, OperationsDe(services_), commentaire);
  if (!r.Reussi()) {
    services_.dialogues->Message(Texte(r.erreur));
    return false;
  }
  // Saved: a crash from now on must not offer the game back as unsaved.
  OublierSecours();
  if (r.activerMenus) ActiverMenusProbleme(true);
  if (r.fichiersRecentsChanges) AfficherMRU();
  return true;
}

fs::path TForm1::DossierDuProbleme() const {
  const auto p = Chemin(partie_.etat.NomFichierDeBase);
  const fs::path dossier = p ? p->parent_path() : fs::path();
  return dossier.empty() ? fs::path(".") : dossier;
}

void TForm1::AfficherNbInstantanes() {
  const EtatProgramme& e = partie_.etat;
  const int n = e.NomProbleme.empty() ? 0 : CompterInstantanes(DossierDuProbleme(), e.NomProbleme);
  CptSdqi->setText(QString::number(n));
  CptSdqi->adjustSize();
}

bool TForm1::InstantanesAuMaximum() const {
  const EtatProgramme& e = partie_.etat;
  return !e.NomFichierDeBase.empty() && !e.CorrectionDemandee &&
         !NumeroNouvelInstantane(DossierDuProbleme(), e.NomProbleme);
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
  if (InstantanesAuMaximum()) return ContinuerSansEnregistrer(QStringLiteral("Continuer sans l'enregistrer ?"));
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

bool TForm1::DemanderNomFichier(const std::string& NomPropose) {
  const fs::path dossier = DossierProblemes(partie_.etat.DossierDocuments);
  QString depart = DeChemin(dossier / "");
  if (!NomPropose.empty()) {
    if (const auto nom = Chemin(NomPropose)) depart = DeChemin(dossier / *nom);
  }
  std::string chemin;
  for (;;) {
    const QString titre = QStringLiteral("Enregistrer la grille sous :");
    const QString choisi = services_.dialogues->FichierAEnregistrer(titre, depart, FiltreSudoku);
    if (choisi.isEmpty()) return false;
    chemin = AvecExtensionParDefaut(TexteDeQt(choisi), ExtProbleme);
    const auto p = Chemin(chemin);
    std::error_code ec;
    if (!p || !fs::exists(fs::symlink_status(*p, ec))) break;
    // Only a plain "Oui" overwrites: a box closed without an answer asks again.
    if (services_.dialogues->Question(QStringLiteral("Un fichier de ce nom existe déjà"),
                                      QStringLiteral("Voulez-vous l'écraser ?"), {Oui, Non}) == 0)
      break;
  }
  EtatProgramme& e = partie_.etat;
  e.NomFichierDeBase = chemin;
  e.NomFichierATraiter = chemin;
  e.NomProbleme = ExtractNomProbleme(chemin);
  if (const auto p = Chemin(chemin)) partie_.reglages.CheminProblemes = DossierDe(*p);
  setWindowTitle(QString::fromStdString(PrefixeTitre + e.NomProbleme));
  return true;
}

bool TForm1::OuvrirProbleme(const std::string& chemin) {
  EtatProgramme& e = partie_.etat;
  const NomsDuProbleme avant{e.NomFichierDeBase, e.NomFichierATraiter, e.NomProbleme, {}, {}};
  e.NomFichierDeBase = chemin;
  e.NomFichierATraiter = chemin;
  e.NomProbleme = ExtractNomProbleme(chemin);
  if (OuvrirFichier()) return true;
  e.NomFichierDeBase = avant.NomFichierDeBase;
  e.NomFichierATraiter = avant.NomFichierATraiter;
  e.NomProbleme = avant.NomProbleme;
  return false;
}

void TForm1::OublierLeProbleme() {
  EtatProgramme& e = partie_.etat;
  e.NomFichierDeBase.clear();
  e.NomFichierATraiter.clear();
  e.NomProbleme.clear();
  e.MemoireMemo.clear();
  e.CorrectionDemandee = false;
  hasard_.reset();
  setWindowTitle(QStringLiteral("Quadrillo"));
  ActiverMenusProbleme(false);
  CptSdqi->setText(QStringLiteral("0"));
  CptSdqi->adjustSize();
  OublierLesModifications();
}

void TForm1::MenuNouveauClick() {
  if (!partie_.CasesCreees() || !QuestionAvantDeQuitter()) return;
  EtatProgramme& e = partie_.etat;
  OublierLeProbleme();
  partie_.CaseActive().Set_Cursor(false);
  for (int n = 0; n < 81; ++n) {
    TCase& c = partie_.Case(n);
    c.SetIgnorer("");
    c.SetFixe(false);
    c.SetAfficher("");
    c.fonctionAfficher();
  }
  e.CaseActive = 0;
  partie_.Case(0).Set_Coordonnees(0, 0);
  partie_.Case(0).Set_Cursor(true);
  e.ProblemeModifie = false;
  OublierSecours();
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
          dernier.empty() ? DeChemin(DossierProblemes(e.DossierDocuments) / "") : QtDeTexte(dernier);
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
  EtatProgramme& e = partie_.etat;
  if (e.NomFichierDeBase.empty() && !e.CorrectionDemandee && DonneesFixees(partie_.tabCase))
    return EnregistrerProblemeJouable();
  if (e.NomFichierDeBase.empty() || e.CorrectionDemandee) {
    if (const auto refus = CntlAvantEnregistrement(partie_)) {
      services_.dialogues->Message(QString::fromStdString(*refus));
      return std::nullopt;
    }
    if (!ControlerSolutions(ValeursDesCases(partie_), messEnregistrerQuandMeme)) return std::nullopt;
    const NomsDuProbleme avant{e.NomFichierDeBase, e.NomFichierATraiter, e.NomProbleme,
                               partie_.reglages.CheminProblemes, windowTitle()};
    if (e.NomFichierDeBase.empty() && !DemanderNomFichier(NomPropose())) return std::nullopt;
    e.NomFichierATraiter = e.NomFichierDeBase;

    std::array<bool, 81> fixes{};
    partie_.CaseActive().Set_Cursor(false);
    for (int n = 0; n < 81; ++n) {
      TCase& c = partie_.Case(n);
      fixes[n] = c.GetFixe();
      c.SetFixe(c.GetAfficher().size() == 1);
      c.fonctionAfficher();
    }
    // The comment in memory (typed before this first save, or kept through a
    // correction) goes with the problem file, in the same write.
    if (!EnregistrerFichier(e.MemoireMemo)) {
      // Nothing was written: the grid and the names go back to entry or correction.
      for (int n = 0; n < 81; ++n) {
        partie_.Case(n).SetFixe(fixes[n]);
        partie_.Case(n).fonctionAfficher();
      }
      partie_.CaseActive().Set_Cursor(true);
      e.NomFichierDeBase = avant.NomFichierDeBase;
      e.NomFichierATraiter = avant.NomFichierATraiter;
      e.NomProbleme = avant.NomProbleme;
      partie_.reglages.CheminProblemes = avant.CheminProblemes;
      setWindowTitle(avant.titre);
      return std::nullopt;
    }
    // The journal told how the problem was typed, not how the game went:
    // its entries would take givens back.
    OublierLesModifications();
    AfficherNbInstantanes();
    return 0;
  }

  const auto numero = NumeroNouvelInstantane(DossierDuProbleme(), e.NomProbleme);
  if (!numero) {
    services_.dialogues->Message(messMaxInstantanes);
    return std::nullopt;
  }
  const auto nom = Chemin(NomInstantane(e.NomProbleme, *numero));
  if (!nom) {
    services_.dialogues->Message(Texte(NomInconvertible()));
    return std::nullopt;
  }
  const std::string traiterAvant = e.NomFichierATraiter;
  e.NomFichierATraiter = TexteDeChemin(DossierDuProbleme() / *nom);
  if (!EnregistrerFichier()) {
    e.NomFichierATraiter = traiterAvant;
    return std::nullopt;
  }
  AfficherNbInstantanes();
  return *numero;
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
  if (!partie_.CasesCreees()) return;
  EtatProgramme& e = partie_.etat;
  if (e.NomFichierDeBase.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  // Correcting again would clear the givens being typed: they are not givens yet.
  if (e.CorrectionDemandee) return;
  // The unsaved moves and the snapshots go for good: the player confirms
  // both in one question, "Non" by default.
  const int n = CompterInstantanes(DossierDuProbleme(), e.NomProbleme);
  QStringList pertes;
  if (e.ProblemeModifie) pertes << QStringLiteral("effacera les coups non enregistrés");
  if (n > 0)
    pertes << (n == 1 ? QStringLiteral("supprimera son instantané")
                      : QStringLiteral("supprimera ses %1 instantanés").arg(n));
  if (!pertes.isEmpty()) {
    const QString texte = QStringLiteral("Corriger le problème %1. Continuer ?").arg(pertes.join(QStringLiteral(" et ")));
    if (services_.dialogues->QuestionParDefaut(QStringLiteral("Corriger le problème"), texte, {Oui, Non}, 1) != 0)
      return;
  }
  e.CorrectionDemandee = true;
  SupprimerTousLesInstantanes(DossierDuProbleme(), e.NomProbleme);
  partie_.CaseActive().Set_Cursor(false);
  for (int n = 0; n < 81; ++n) {
    TCase& c = partie_.Case(n);
    if (c.GetFixe()) {
      c.SetFixe(false);
    } else {
      c.SetIgnorer("");
      c.SetAfficher("");
    }
    c.fonctionAfficher();
  }
  e.ProblemeModifie = false;
  OublierSecours();
  e.NomFichierATraiter = e.NomFichierDeBase;
  // Back to the givens alone: the game's entries would put its digits back.
  OublierLesModifications();
  ActiverMenusProbleme(false);
  partie_.CaseActive().Set_Coordonnees(0, 0);
  partie_.CaseActive().Set_Cursor(true);
  AfficherNbInstantanes();
}

void TForm1::MenuEnregSousClick() {
  EtatProgramme& e = partie_.etat;
  if (e.NomFichierDeBase.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  const bool supprimer = services_.dialogues->Question(QStringLiteral("Renommage du problème"),
                                                       QStringLiteral("Renommer avec suppression de l'ancien ?"),
                                                       {Oui, Non}) == 0;
  const NomsDuProbleme avant{e.NomFichierDeBase, e.NomFichierATraiter, e.NomProbleme,
                             partie_.reglages.CheminProblemes, windowTitle()};
  if (!DemanderNomFichier({})) return;
  const auto ancien = Chemin(avant.NomFichierDeBase);
  const auto nouveau = Chemin(e.NomFichierDeBase);
  ErreurES erreur;
  if (ancien && nouveau)
    erreur = RenommerProbleme(*ancien, ExtractNomProbleme(avant.NomFichierDeBase), *nouveau, e.NomProbleme, supprimer);
  else
    erreur = NomInconvertible();
  if (erreur) {
    // The problem file was not copied: the problem stays under its old name.
    services_.dialogues->Message(Texte(erreur));
    e.NomFichierDeBase = avant.NomFichierDeBase;
    e.NomFichierATraiter = avant.NomFichierATraiter;
    e.NomProbleme = avant.NomProbleme;
    partie_.reglages.CheminProblemes = avant.CheminProblemes;
    setWindowTitle(avant.titre);
    return;
  }
  AfficherNbInstantanes();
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

void TForm1::MenuCreerInstantaneClick() {
  if (!partie_.CasesCreees()) return;
  const EtatProgramme& e = partie_.etat;
  if (e.NomProbleme.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  if (!NumeroNouvelInstantane(DossierDuProbleme(), e.NomProbleme)) {
    services_.dialogues->Message(messMaxInstantanes);
    return;
  }
  const auto numero = Enregistrer();
  if (numero && *numero > 0) services_.dialogues->Message(QStringLiteral("Le cliché a pris le n° %1").arg(*numero));
}

void TForm1::MenuOuvrirInstantaneClick() {
  if (!partie_.CasesCreees()) return;
  EtatProgramme& e = partie_.etat;
  if (e.NomProbleme.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  if (CompterInstantanes(DossierDuProbleme(), e.NomProbleme) == 0) {
    services_.dialogues->Message(messAucunInstantane);
    return;
  }
  TForm2 dialogue(this);
  dialogue.Tag = ChoixInstantane;
  dialogue.SetNomProbleme(QString::fromStdString(e.NomProbleme));
  dialogue.SetFichierDeBase(QtDeTexte(e.NomFichierDeBase));
  if (services_.dialogues->Executer(dialogue) != QDialog::Accepted) return;
  const QString nom = dialogue.GetFichierAOuvrir();
  if (nom.isEmpty()) return;
  // Asked once the snapshot is chosen: a choice given up saves nothing.
  if (!QuestionAvantDeQuitter()) return;
  const std::string traiterAvant = e.NomFichierATraiter;
  e.NomFichierATraiter = TexteDeChemin(DossierDuProbleme() / VersChemin(nom + QString::fromLatin1(ExtInstantane)));
  if (!OuvrirFichier()) e.NomFichierATraiter = traiterAvant;
}

void TForm1::MenuSupprInstantaneClick() {
  const EtatProgramme& e = partie_.etat;
  if (e.NomProbleme.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  if (CompterInstantanes(DossierDuProbleme(), e.NomProbleme) == 0) {
    services_.dialogues->Message(messAucunInstantane);
    return;
  }
  TForm2 dialogue(this);
  dialogue.Tag = SupprInstantane;
  dialogue.SetNomProbleme(QString::fromStdString(e.NomProbleme));
  dialogue.SetFichierDeBase(QtDeTexte(e.NomFichierDeBase));
  if (services_.dialogues->Executer(dialogue) != QDialog::Accepted) return;
  std::vector<std::string> noms;
  for (const QString& nom : dialogue.FicsASuppr) noms.push_back(TexteDeQt(nom));
  const ErreurES erreur = SupprimerInstantanes(DossierDuProbleme(), e.NomProbleme, noms);
  AfficherNbInstantanes();
  if (erreur) services_.dialogues->Message(Texte(erreur));
}

}  // namespace quadrillo
