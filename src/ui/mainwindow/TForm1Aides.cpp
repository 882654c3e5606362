// SPDX-License-Identifier: GPL-3.0-or-later
// The "Jeu" commands: each aid does its work in the core and hands back what
// the player must read.

#include "aids/Candidats.h"
#include "aids/Couleurs.h"
#include "aids/MessagesAides.h"
#include "aids/Verifications.h"
#include "dialogs/TForm2.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

void TForm1::Annoncer(const std::optional<std::string>& message) {
  if (message && !message->empty()) services_.dialogues->Message(QString::fromStdString(*message));
}

// Until the cells exist the command does nothing and says nothing; the other commands here keep
// the same guard.
void TForm1::MenuEvidentClick() {
  if (partie_.CasesCreees()) Annoncer(CalculerLesEvidents(partie_));
}

void TForm1::MenuTVPClick() {
  if (partie_.CasesCreees()) Annoncer(CalculerLesTVP(partie_));
}

void TForm1::MenuInfoSequentielClick() {
  if (partie_.CasesCreees()) Annoncer(InfoSequentiel(partie_));
}

void TForm1::MenuVerifTermineClick() {
  if (partie_.CasesCreees()) Annoncer(VerifierFinDePartie(partie_));
}

// The qualified name reaches the core function; unqualified, it would find this method instead.
// tuples_ is a member, so what it holds lasts from one call to the next.
void TForm1::NTuples(int sens) {
  if (partie_.CasesCreees()) Annoncer(quadrillo::NTuples(partie_, sens, tuples_, AfficherCouleurs));
}

void TForm1::MenuChiffreClick(int chiffre) {
  // The core takes the digit as a character: 7 becomes '7'. This holds only for a single digit.
  if (partie_.CasesCreees()) Annoncer(MettreUnChiffreEnEvidence(partie_, static_cast<char>('0' + chiffre)));
}

void TForm1::MenuHighlightPlusClick() {
  if (!partie_.CasesCreees()) return;
  // Checked before the dialog opens, so the player isn't asked to choose digits in vain.
  if (AucunCandidat(partie_)) {
    Annoncer(messSurbrillanceSansCandidats);
    return;
  }
  TForm2 d(this);
  d.Tag = HighLightPlusieurs;
  // Unless the dialog is accepted, its choices are dropped and no highlighting is requested.
  if (services_.dialogues->Executer(d) != QDialog::Accepted) return;
  MettrePlusieursChiffresEnEvidence(partie_, d.ChiffresASelectionner, d.ChiffresDoiventEtreSeuls);
}

}  // namespace quadrillo
