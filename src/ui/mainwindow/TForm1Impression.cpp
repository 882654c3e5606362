// SPDX-License-Identifier: GPL-3.0-or-later
// The three "Imprimer" commands of the "Fichier" menu.

#include <QDir>
#include <QPrinter>

#include "mainwindow/TForm1.h"
#include "printing/Impression.h"

namespace quadrillo {

namespace {

// A grid never saved has no name yet.
std::string Titre(const Partie& partie) {
  return partie.etat.NomFichierDeBase.empty() ? "Sans titre" : partie.etat.NomProbleme;
}

GrilleImprimee GrilleDe(Partie& partie) {
  GrilleImprimee g;
  g.titre = Titre(partie);
  if (!partie.CasesCreees()) return g;
  for (int n = 0; n < 81; ++n) {
    const TCase& c = partie.Case(n);
    g.cases[static_cast<size_t>(n)] = {c.GetAfficher(), c.GetFixe(), c.GetIgnorer()};
  }
  return g;
}

// NOTE: Qt's own print dialog proposes its PDF file in the current folder
// (when it lies in the home folder): the problems folder stands as the
// current one while the dialog is open, so a grid printed to a file lands
// beside the problems.
class DossierCourant {
 public:
  explicit DossierCourant(const QString& dossier) : avant_(QDir::currentPath()) { QDir::setCurrent(dossier); }
  ~DossierCourant() { QDir::setCurrent(avant_); }
  DossierCourant(const DossierCourant&) = delete;
  DossierCourant& operator=(const DossierCourant&) = delete;

 private:
  QString avant_;
};

// One page on the printer the player chooses; the player hears of any
// failure, and of nothing else.
void Imprimer(TForm1& form, ModeImpression mode) {
  Partie& partie = form.Modele();
  Dialogues& dialogues = *form.GetServices().dialogues;
  // A problem being typed in has no givens yet: its first save fixes them.
  if (mode == ModeImpression::Origine && form.LeJeu().Etape() == EtapeJeu::Saisie) {
    dialogues.Message(QStringLiteral("Le problème n'a pas encore été enregistré : ses chiffres de départ ne sont "
                                     "fixés qu'au premier enregistrement."));
    return;
  }
  QPrinter imprimante(QPrinter::HighResolution);
  imprimante.setDocName(mode == ModeImpression::Vierge ? QStringLiteral("Grille vierge")
                                                       : QString::fromStdString(Titre(partie)));
  if (const auto erreur = PreparerImprimante(imprimante)) {
    dialogues.Message(*erreur);
    return;
  }
  bool choisie;
  {
    const DossierCourant problemes(DeChemin(DossierProblemes(partie.etat.DossierDocuments)));
    choisie = dialogues.ChoisirImprimante(imprimante);
  }
  if (!choisie) return;
  if (const auto erreur = ImprimerPage(imprimante, GrilleDe(partie), partie.reglages, mode))
    dialogues.Message(*erreur);
}

}  // namespace

void TForm1::MenuImpressionTelQuelClick() { Imprimer(*this, ModeImpression::TelQuel); }
void TForm1::MenuImpressionOrigineClick() { Imprimer(*this, ModeImpression::Origine); }
void TForm1::MenuImpressionViergeClick() { Imprimer(*this, ModeImpression::Vierge); }

}  // namespace quadrillo
