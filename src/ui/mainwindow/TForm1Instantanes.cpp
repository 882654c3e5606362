// SPDX-License-Identifier: GPL-3.0-or-later
// The "Points de reprise" commands of the main window.

#include "dialogs/TForm2.h"
#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "mainwindow/MessagesFenetre.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

void TForm1::MenuCreerInstantaneClick() {
  if (!partie_.CasesCreees()) return;
  if (!jeu_.Jouable()) {
    services_.dialogues->Message(messNonEnregistre);
    return;
  }
  if (jeu_.InstantanesAuMaximum()) {
    services_.dialogues->Message(messMaxInstantanes);
    return;
  }
  const auto numero = Enregistrer();
  if (numero && *numero > 0) services_.dialogues->Message(QStringLiteral("Le cliché a pris le n° %1").arg(*numero));
}

// The dialog of the problem's snapshots in mode (ChoixInstantane or
// SupprInstantane), made once the problem is known to have some.
bool TForm1::PreparerDialogueInstantanes(TForm2& dialogue, int mode) {
  if (partie_.etat.NomProbleme.empty()) {
    services_.dialogues->Message(messNonEnregistre);
    return false;
  }
  if (jeu_.NbInstantanes() == 0) {
    services_.dialogues->Message(messAucunInstantane);
    return false;
  }
  dialogue.Tag = mode;
  dialogue.SetNomProbleme(QString::fromStdString(partie_.etat.NomProbleme));
  dialogue.SetFichierDeBase(DeTexteDeChemin(partie_.etat.NomFichierDeBase));
  return services_.dialogues->Executer(dialogue) == QDialog::Accepted;
}

void TForm1::MenuOuvrirInstantaneClick() {
  if (!partie_.CasesCreees()) return;
  TForm2 dialogue(this);
  if (!PreparerDialogueInstantanes(dialogue, ChoixInstantane)) return;
  const QString nom = dialogue.GetFichierAOuvrir();
  if (nom.isEmpty()) return;
  // Asked once the snapshot is chosen: a choice given up saves nothing.
  if (!QuestionAvantDeQuitter()) return;
  const IssueJeu issue = jeu_.OuvrirInstantane(TexteDeChemin(VersChemin(nom)));
  AfficherJeu();
  if (Signaler(issue)) OublierSecours();
}

void TForm1::MenuSupprInstantaneClick() {
  TForm2 dialogue(this);
  if (!PreparerDialogueInstantanes(dialogue, SupprInstantane)) return;
  std::vector<std::string> noms;
  for (const QString& nom : dialogue.FicsASuppr) noms.push_back(TexteDeChemin(VersChemin(nom)));
  const ErreurES erreur = SupprimerInstantanes(jeu_.DossierDuProbleme(), partie_.etat.NomProbleme, noms);
  AfficherJeu();
  if (erreur) services_.dialogues->Message(QString::fromStdString(erreur.texte));
}

}  // namespace quadrillo
