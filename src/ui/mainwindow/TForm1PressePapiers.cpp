// SPDX-License-Identifier: GPL-3.0-or-later
// "Copier la grille" and "Coller une grille": the grid as text on the
// clipboard, the way players exchange problems between programs.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "files/GrilleTexte.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

void TForm1::MenuCopierClick() {
  if (!partie_.CasesCreees()) return;
  auto* donnees = new QMimeData;
  donnees->setText(QString::fromStdString(LigneDeGrille(partie_.tabCase)));
  // A word processor takes the candidate grid; a plain text field the line.
  donnees->setHtml(QStringLiteral("<pre>%1</pre>")
                       .arg(QString::fromStdString(GrilleDeCandidats(partie_.tabCase)).toHtmlEscaped()));
  QGuiApplication::clipboard()->setMimeData(donnees);
}

void TForm1::MenuCollerClick() {
  if (!partie_.CasesCreees()) return;
  const GrilleLue lue = LireGrilleTexte(QGuiApplication::clipboard()->text().toStdString());
  if (!lue.donnees) {
    services_.dialogues->Message(QString::fromStdString(MessageGrilleRefusee(lue)));
    return;
  }
  if (!QuestionAvantDeQuitter()) return;
  // Answered once: the new problem must not ask again.
  partie_.etat.ProblemeModifie = false;
  MenuNouveauClick();
  partie_.CaseActive().Set_Cursor(false);
  for (int n = 0; n < 81; ++n) {
    const char c = (*lue.donnees)[static_cast<std::size_t>(n)];
    if (c == '0') continue;
    TCase& cellule = partie_.Case(n);
    cellule.SetAfficher(std::string(1, c));
    cellule.fonctionAfficher();
  }
  partie_.CaseActive().Set_Cursor(true);
  partie_.etat.ProblemeModifie = true;
  ControlerSolutions();
}

}  // namespace quadrillo
