// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Jeu.h"

#include <algorithm>

#include "aids/ControleSaisie.h"
#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "files/FichierProbleme.h"
#include "game/NomsProbleme.h"
#include "program/TextesFichiers.h"

namespace quadrillo {

namespace fs = std::filesystem;

// Carries out the transitions that replace, check, correct or rename the problem held in partie_.
// No state is stored: Etape deduces it from the correction flag, the file name and the given
// cells, so a transition moves the game by changing those. Grids that come without a problem file
// go through OublierProbleme, then PoserGrille; files go through Lire. grilleAcceptee_ remembers
// the values kept against the count of solutions, until a new grid or a refusal drops it. The
// objects passed here are kept by reference or pointer and must outlive the Jeu.
Jeu::Jeu(Partie& partie, MagasinReglages& magasin, JournalDefaire* journal, OperationsFichier* operations)
    : partie_(partie), magasin_(magasin), journal_(journal),
      operations_(operations ? *operations : OperationsStandard()) {}

EtapeJeu Jeu::Etape() const {
  const EtatProgramme& e = partie_.etat;
  // Tested before the file name, because a problem being corrected still has one and would
  // otherwise pass for Enregistre.
  if (e.CorrectionDemandee) return EtapeJeu::Correction;
  if (!e.NomFichierDeBase.empty()) return EtapeJeu::Enregistre;
  // The search below follows the pointers of tabCase, so the cells must exist first.
  if (!partie_.CasesCreees()) return EtapeJeu::Saisie;
  const bool donnees = std::any_of(partie_.tabCase.begin(), partie_.tabCase.end(),
                                   [](const auto& c) { return c->GetFixe(); });
  return donnees ? EtapeJeu::Jouable : EtapeJeu::Saisie;
}

bool Jeu::Jouable() const {
  const EtapeJeu etape = Etape();
  return etape == EtapeJeu::Jouable || etape == EtapeJeu::Enregistre;
}

fs::path Jeu::DossierDuProbleme() const {
  const auto p = CheminSiValide(partie_.etat.NomFichierDeBase);
  const fs::path dossier = p ? p->parent_path() : fs::path();
  // A bare file name such as "a.sdqi" has an empty parent path, which becomes the current folder.
  return dossier.empty() ? fs::path(".") : dossier;
}

int Jeu::NbInstantanes() const {
  const EtatProgramme& e = partie_.etat;
  return e.NomProbleme.empty() ? 0 : CompterInstantanes(DossierDuProbleme(), e.NomProbleme);
}

std::optional<int> Jeu::ProchainInstantane() const {
  if (Etape() != EtapeJeu::Enregistre) return std::nullopt;
  return NumeroNouvelInstantane(DossierDuProbleme(), partie_.etat.NomProbleme);
}

// ProchainInstantane gives nothing in two cases, another state or no free number; testing the
// state first leaves the second.
bool Jeu::InstantanesAuMaximum() const { return Etape() == EtapeJeu::Enregistre && !ProchainInstantane(); }

std::vector<InstantaneListe> Jeu::Instantanes() const {
  const std::string& nom = partie_.etat.NomProbleme;
  if (nom.empty()) return {};
  return ListerInstantanes(DossierDuProbleme(), nom);
}

std::optional<InstantaneListe> Jeu::InstantaneAReprendre() const {
  const auto probleme = CheminSiValide(partie_.etat.NomFichierDeBase);
  if (!probleme) return std::nullopt;
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function.
  return quadrillo::InstantaneAReprendre(DossierDuProbleme(), Instantanes(), *probleme);
}

void Jeu::OublierJournal() {
  if (journal_) journal_->Vider();
}

// Leaves the grid and ProblemeModifie alone: callers set them afterwards, in that order. With no
// file name and no correction, Etape then depends on the givens alone.
void Jeu::OublierProbleme() {
  EtatProgramme& e = partie_.etat;
  e.NomFichierDeBase.clear();
  e.NomFichierATraiter.clear();
  e.NomProbleme.clear();
  e.MemoireMemo.clear();
  e.CorrectionDemandee = false;
  grilleAcceptee_.reset();
  OublierJournal();
}

void Jeu::Nouveau() {
  OublierProbleme();
  PoserGrille(partie_, CasesGrille{});
  partie_.etat.ProblemeModifie = false;
}

IssueJeu Jeu::Lire(const std::string& fichier) {
  EtatProgramme& e = partie_.etat;
  const std::string avant = e.NomFichierATraiter;
  // OuvrirFichier is given no path, so the file to read is passed through the state, and the
  // former name is put back if the reading fails.
  e.NomFichierATraiter = fichier;
  const ResultatFichier r = OuvrirFichier(partie_, magasin_);
  if (!r.Reussi()) {
    e.NomFichierATraiter = avant;
    return {IssueJeu::Fin::Echec, r.erreur.texte};
  }
  // A file read ends any correction: its next save is a snapshot again.
  e.CorrectionDemandee = false;
  grilleAcceptee_.reset();
  OublierJournal();
  IssueJeu issue;
  issue.recentsNonEnregistres = r.recentsNonEnregistres;
  return issue;
}

IssueJeu Jeu::Ouvrir(const std::string& chemin) {
  // Taken before Nommer. Lire alone could not undo a failure, since the name it saves is already
  // the new one.
  const NomsProbleme avant = NomsProbleme::De(partie_);
  Nommer(chemin);
  const IssueJeu issue = Lire(chemin);
  if (!issue.Reussi()) avant.Remettre(partie_);
  return issue;
}

IssueJeu Jeu::OuvrirInstantane(const std::string& nom) {
  if (Etape() != EtapeJeu::Enregistre) return {IssueJeu::Fin::NonEnregistre, {}};
  const auto fichier = CheminSiValide(nom + ExtInstantane);
  if (!fichier) return {IssueJeu::Fin::Echec, ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence)).texte};
  // Called without Nommer, so the problem keeps its own file as its base and the next save is
  // again a snapshot beside it.
  return Lire(TexteDeChemin(DossierDuProbleme() / *fichier));
}

void Jeu::PoserSaisie(const CasesGrille& cases) {
  OublierProbleme();
  CasesGrille saisie = cases;
  // One cell left as a given would make Etape answer Jouable instead of Saisie.
  for (ContenuCase& c : saisie) c.fixe = false;
  PoserGrille(partie_, saisie);
  partie_.etat.ProblemeModifie = true;
}

IssueJeu Jeu::PoserProbleme(const CasesGrille& cases, QuestionsJeu& questions) {
  OublierProbleme();
  CasesGrille probleme = cases;
  const bool marquees = std::any_of(probleme.begin(), probleme.end(), [](const ContenuCase& c) { return c.fixe; });
  for (ContenuCase& c : probleme) {
    // With no cell marked, a cell showing "5" becomes a given and one showing "37" does not. A
    // single mark is enough to turn this off, and unmarked digits then stay the player's entries.
    if (!marquees) c.fixe = c.afficher.size() == 1;
    if (c.fixe) c.ignorer.clear();
  }
  PoserGrille(partie_, probleme);
  partie_.etat.ProblemeModifie = true;
  // The count works on partie_, so the grid has to be in place first. After a refusal it stays
  // there, its givens already freed by SolutionsAcceptees.
  if (!SolutionsAcceptees(questions)) return {IssueJeu::Fin::Abandonne, {}};
  return {};
}

void Jeu::Restaurer(const Secours& secours) {
  // Has to come first: run afterwards, it would wipe the names, the comment and the correction
  // flag just restored.
  OublierProbleme();
  RestaurerSecours(partie_, secours);
}

bool Jeu::SolutionsAcceptees(QuestionsJeu& questions) {
  const auto avis = ControlerLesSolutions(partie_);
  if (!avis) return true;
  const ValeursGrille valeurs = ValeursDesCases(partie_);
  // The values themselves are compared, so changing a digit brings the question back, while an
  // empty grilleAcceptee_ equals nothing.
  if (grilleAcceptee_ == valeurs) return true;
  if (questions.GarderMalgre(*avis)) {
    grilleAcceptee_ = valeurs;
    return true;
  }
  grilleAcceptee_.reset();
  // Givens that came with the grid could not be corrected: every value is
  // typed again.
  partie_.CaseActive().Set_Cursor(false);
  for (auto& c : partie_.tabCase) {
    if (!c->GetFixe()) continue;
    // The digit stays in the cell; what goes is its standing as a given, hence the redraw.
    c->SetFixe(false);
    c->fonctionAfficher();
  }
  partie_.CaseActive().Set_Cursor(true);
  return false;
}

IssueJeu Jeu::Corriger() {
  EtatProgramme& e = partie_.etat;
  if (e.NomFichierDeBase.empty()) return {IssueJeu::Fin::NonEnregistre, {}};
  // Correcting again would clear the givens being typed: they are not givens yet.
  if (e.CorrectionDemandee) return {};
  e.CorrectionDemandee = true;
  // The deletion uses the problem's names as they stand, and nothing below brings the snapshots
  // back.
  SupprimerTousLesInstantanes(DossierDuProbleme(), e.NomProbleme);
  CasesGrille donnees;
  // The givens are collected before PoserGrille overwrites the cells. A given 7 is carried over as
  // an ordinary 7, while a 3 typed by the player leaves an empty cell.
  for (std::size_t n = 0; n < donnees.size(); ++n)
    if (partie_.tabCase[n]->GetFixe()) donnees[n].afficher = partie_.tabCase[n]->GetAfficher();
  PoserGrille(partie_, donnees);
  e.ProblemeModifie = false;
  // The file last read may have been a snapshot, which has just been deleted.
  e.NomFichierATraiter = e.NomFichierDeBase;
  // Back to the givens alone: the game's entries would put its digits back.
  OublierJournal();
  return {};
}

void Jeu::Nommer(const std::string& chemin) {
  EtatProgramme& e = partie_.etat;
  e.NomFichierDeBase = chemin;
  e.NomFichierATraiter = chemin;
  e.NomProbleme = ExtractNomProbleme(chemin);
  // A path that cannot be converted still sets the three names but leaves CheminProblemes as it
  // was.
  if (const auto p = CheminSiValide(chemin)) partie_.reglages.CheminProblemes = DossierDe(*p);
}

IssueJeu Jeu::Renommer(const std::string& chemin, bool supprimer) {
  EtatProgramme& e = partie_.etat;
  if (e.NomFichierDeBase.empty()) return {IssueJeu::Fin::NonEnregistre, {}};
  const NomsProbleme avant = NomsProbleme::De(partie_);
  const auto ancien = CheminSiValide(avant.NomFichierDeBase);
  const auto nouveau = CheminSiValide(chemin);
  // Holds the answer for a path that cannot be converted: RenommerProbleme is then not called and
  // this error is returned.
  ErreurES erreur = ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence));
  if (ancien && nouveau)
    erreur = RenommerProbleme(*ancien, avant.NomProbleme, *nouveau, ExtractNomProbleme(chemin), supprimer);
  // The problem file was not copied: the problem stays under its old name.
  if (erreur) return {IssueJeu::Fin::Echec, erreur.texte};
  // The names change only after the files have, so a failure above needs no roll-back.
  Nommer(chemin);
  return {};
}

}  // namespace quadrillo
