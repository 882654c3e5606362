// SPDX-License-Identifier: GPL-3.0-or-later
// The random problem once made: on the grid, with its rating; or the message
// of a level out of reach.

#include <QDate>
#include <QMenuBar>

#include "files/FormatGrille.h"
#include "mainwindow/EvaluationProbleme.h"
#include "mainwindow/GenerationHasard.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

QProgressDialog* TForm1::BoiteGeneration() const { return generation_ ? generation_->Boite() : nullptr; }

void TForm1::RecevoirProbleme(const DefinitionNiveau& niveau, const ProblemeGenere& resultat) {
  // It is emitting this very signal: deleted once it has returned.
  generation_.release()->deleteLater();
  menuBar()->setEnabled(true);
  centralWidget()->setEnabled(true);
  if (resultat.issue == ProblemeGenere::Issue::HorsDelai)
    services_.dialogues->Message(MessageHorsDelai(niveau));
  if (resultat.issue != ProblemeGenere::Issue::Fait) return;
  // The game in progress was answered for when the level was chosen.
  partie_.etat.ProblemeModifie = false;
  MenuNouveauClick();
  const ValeursGrille& g = resultat.grille;
  partie_.CaseActive().Set_Cursor(false);
  for (int n = 0; n < 81; ++n) {
    if (!g[static_cast<size_t>(n)]) continue;
    TCase& c = partie_.Case(n);
    c.SetAfficher(std::string(1, static_cast<char>('0' + g[static_cast<size_t>(n)])));
    c.fonctionAfficher();
  }
  partie_.CaseActive().Set_Cursor(true);
  partie_.etat.ProblemeModifie = true;
  // The rating goes with the problem: in the caption until it is saved, and
  // as its comment, which the first save writes.
  const QString note = TexteDeLaNote(resultat.note);
  setWindowTitle(QStringLiteral("Quadrillo - ") + note);
  partie_.etat.MemoireMemo = note.toStdString() + FinDeLigne;
  const QDate aujourdhui = QDate::currentDate();
  hasard_ = ProblemeAuHasardEnCours{&niveau, aujourdhui.year(), aujourdhui.month(), aujourdhui.day()};
}

}  // namespace quadrillo
