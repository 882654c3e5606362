// SPDX-License-Identifier: GPL-3.0-or-later
// The saves of the game: the first one, the one that ends a correction, the
// one of a problem playable before it had a file, and the snapshots.

#include <algorithm>

#include "aids/ControleSaisie.h"
#include "aids/Verifications.h"
#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "files/FichierProbleme.h"
#include "game/Jeu.h"
#include "game/NomsProbleme.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

IssueJeu Echec(const ErreurES& erreur) { return {IssueJeu::Fin::Echec, erreur.texte}; }

ErreurES NomInconvertible() { return ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence)); }

// The problem file of the givens alone, with the comment after them.
std::string TexteDesDonnees(const TabCases& tabCase, const std::string& commentaire) {
  std::string texte;
  for (const auto& c : tabCase) {
    texte += c->GetFixe() ? LigneDeCase(c->GetAfficher(), {}, true) : std::string();
    texte += FinDeLigne;
  }
  return commentaire.empty() ? texte : TexteAvecCommentaire(texte, commentaire);
}

// Makes exactly the cells of fixes givens, each redrawn (its colours kept);
// gives back which were givens before.
std::array<bool, 81> PoserDonnees(Partie& partie, const std::array<bool, 81>& fixes) {
  std::array<bool, 81> avant{};
  partie.CaseActive().Set_Cursor(false);
  for (std::size_t n = 0; n < fixes.size(); ++n) {
    TCase& c = *partie.tabCase[n];
    avant[n] = c.GetFixe();
    c.SetFixe(fixes[n]);
    c.fonctionAfficher();
  }
  partie.CaseActive().Set_Cursor(true);
  return avant;
}

}  // namespace

IssueJeu Jeu::Ecrire(const std::string& commentaire) {
  const ResultatFichier r = EnregistrerFichier(partie_, magasin_, operations_, commentaire);
  if (!r.Reussi()) return Echec(r.erreur);
  IssueJeu issue;
  issue.recentsNonEnregistres = r.recentsNonEnregistres;
  return issue;
}

IssueJeu Jeu::Enregistrer(QuestionsJeu& questions) {
  if (!partie_.CasesCreees()) return {IssueJeu::Fin::Abandonne, {}};
  switch (Etape()) {
    case EtapeJeu::Saisie:
    case EtapeJeu::Correction:
      return PremierEnregistrement(questions);
    case EtapeJeu::Jouable: {
      const auto chemin = questions.CheminDuProbleme();
      if (!chemin) return {IssueJeu::Fin::Abandonne, {}};
      return EnregistrerJouable(*chemin);
    }
    case EtapeJeu::Enregistre:
      break;
  }
  return EnregistrerInstantane();
}

IssueJeu Jeu::PremierEnregistrement(QuestionsJeu& questions) {
  EtatProgramme& e = partie_.etat;
  if (const auto refus = CntlAvantEnregistrement(partie_)) return {IssueJeu::Fin::Refuse, *refus};
  if (!SolutionsAcceptees(questions)) return {IssueJeu::Fin::Abandonne, {}};
  const NomsProbleme avant = NomsProbleme::De(partie_);
  if (e.NomFichierDeBase.empty()) {
    const auto chemin = questions.CheminDuProbleme();
    if (!chemin) return {IssueJeu::Fin::Abandonne, {}};
    Nommer(*chemin);
  }
  e.NomFichierATraiter = e.NomFichierDeBase;

  std::array<bool, 81> fixes{};
  for (std::size_t n = 0; n < fixes.size(); ++n) fixes[n] = partie_.tabCase[n]->GetAfficher().size() == 1;
  const std::array<bool, 81> avantFixes = PoserDonnees(partie_, fixes);
  // The comment in memory (typed before this first save, or kept through a
  // correction) goes with the problem file, in the same write.
  IssueJeu issue = Ecrire(e.MemoireMemo);
  if (!issue.Reussi()) {
    // Nothing was written: the grid and the names go back to entry or correction.
    PoserDonnees(partie_, avantFixes);
    avant.Remettre(partie_);
    return issue;
  }
  // The journal told how the problem was typed, not how the game went: its
  // entries would take givens back.
  OublierJournal();
  grilleAcceptee_.reset();
  issue.probleme = true;
  return issue;
}

IssueJeu Jeu::EcrireProbleme(const std::string& chemin) {
  if (Etape() != EtapeJeu::Jouable) return {IssueJeu::Fin::Abandonne, {}};
  // Nobody chose to replace anything: a file of that name stays as it is.
  return EnregistrerJouable(chemin, true);
}

IssueJeu Jeu::EnregistrerJouable(const std::string& chemin, bool creer) {
  EtatProgramme& e = partie_.etat;
  const auto fichier = CheminSiValide(chemin);
  if (!fichier) return Echec(NomInconvertible());
  const NomsProbleme avant = NomsProbleme::De(partie_);
  Nommer(chemin);
  const std::string texte = TexteDesDonnees(partie_.tabCase, e.MemoireMemo);
  if (const ErreurES erreur = creer ? CreerFichierSur(*fichier, texte, operations_)
                                    : EcrireFichierSur(*fichier, texte, operations_)) {
    avant.Remettre(partie_);
    return Echec(erreur);
  }
  const bool recents = MettreAJourFichiersRecents(partie_, magasin_);
  grilleAcceptee_.reset();
  const bool partieEnCours = std::any_of(partie_.tabCase.begin(), partie_.tabCase.end(), [](const auto& c) {
    return !c->GetFixe() && (!c->GetAfficher().empty() || !c->GetIgnorer().empty());
  });
  IssueJeu issue;
  if (!partieEnCours) {
    e.ProblemeModifie = false;
  } else {
    // The problem file holds the problem; the game played on it so far is
    // its first snapshot. Should that write fail, the problem keeps its file
    // and the game stays modified for the next save.
    issue = EnregistrerInstantane();
  }
  issue.probleme = true;
  issue.recentsNonEnregistres = !recents;
  return issue;
}

IssueJeu Jeu::EnregistrerInstantane() {
  const ResultatInstantane r = quadrillo::EnregistrerInstantane(partie_, magasin_, DossierDuProbleme(), operations_);
  if (r.plein) return {IssueJeu::Fin::MaxInstantanes, {}};
  if (!r.Reussi()) return Echec(r.erreur);
  IssueJeu issue;
  issue.instantane = r.numero;
  return issue;
}

}  // namespace quadrillo
