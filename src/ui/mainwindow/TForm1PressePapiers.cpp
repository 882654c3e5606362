// SPDX-License-Identifier: GPL-3.0-or-later
// "Copier la grille" and "Coller une grille": the grid as text on the
// clipboard, the way players exchange problems between programs.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

#include "files/GrilleTexte.h"
#include "mainwindow/MessagesFenetre.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace {

// The candidate grid under a type of our own, so that a paste in any copy of
// the program gets back the candidates and the givens, without fetching the
// HTML another program may offer.
const QString TypeGrille = QStringLiteral("application/x-quadrillo-grille");

// A text cut past the longest grid text to a length still refused, so that
// a huge clipboard is never copied again whole.
std::string Coupe(const QByteArray& texte) {
  return texte.left(static_cast<qsizetype>(LongueurMaxGrilleTexte) + 1).toStdString();
}

// Our own type when it holds a grid, else the plain text (text() also reads
// the "text/plain;charset=utf-8" that some programs offer alone).
GrilleLue GrilleDuPressePapiers() {
  const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
  if (!donnees) return {};
  if (donnees->hasFormat(TypeGrille)) {
    GrilleLue lue = LireGrilleTexte(Coupe(donnees->data(TypeGrille)));
    if (lue.donnees) return lue;
  }
  return LireGrilleTexte(Coupe(donnees->text().left(static_cast<qsizetype>(LongueurMaxGrilleTexte) + 1).toUtf8()));
}

}  // namespace

void TForm1::MenuCopierClick() {
  if (!partie_.CasesCreees()) return;
  auto* donnees = new QMimeData;
  const QString texte = QString::fromStdString(TexteDeLaGrille(partie_.tabCase));
  donnees->setText(texte);
  donnees->setHtml(QStringLiteral("<pre>%1</pre>").arg(texte.toHtmlEscaped()));
  donnees->setData(TypeGrille, QByteArray::fromStdString(GrilleDeCandidats(partie_.tabCase)));
  QGuiApplication::clipboard()->setMimeData(donnees);
}

void TForm1::MenuCollerClick() {
  if (!partie_.CasesCreees()) return;
  const GrilleLue lue = GrilleDuPressePapiers();
  if (!lue.donnees) {
    services_.dialogues->Message(QString::fromStdString(MessageGrilleRefusee(lue)));
    return;
  }
  if (!QuestionAvantDeQuitter()) return;
  // A problem being entered, as after "Nouveau", but each cell set once.
  OublierLeProbleme();
  PoserGrilleLue(partie_, lue.cases);
  partie_.etat.ProblemeModifie = true;
  // The game on screen is the pasted one: no copy of the last may outlive it.
  OublierSecours();
  // An empty grid is a problem to type in: nothing to count or fix yet.
  const ValeursGrille donnees = ValeursDesDonnees(*lue.donnees);
  if (std::all_of(donnees.begin(), donnees.end(), [](std::uint8_t v) { return v == 0; })) return;
  // "Corriger la saisie" leaves every cell open, as in a problem typed in.
  if (!ControlerSolutions(donnees, messGarderLaGrille)) return;
  // Playable at once: only the file's name is left to the first save.
  FixerLesDonnees(partie_, *lue.donnees);
  ActiverMenusProbleme(true);
}

std::optional<int> TForm1::EnregistrerProblemeJouable() {
  EtatProgramme& e = partie_.etat;
  const std::string cheminAvant = partie_.reglages.CheminProblemes;
  if (!DemanderNomFichier(NomPropose())) return std::nullopt;
  // The grid is written as it stands: givens, values and candidates.
  if (!EnregistrerFichier(e.MemoireMemo)) {
    e.NomFichierDeBase.clear();
    e.NomFichierATraiter.clear();
    e.NomProbleme.clear();
    partie_.reglages.CheminProblemes = cheminAvant;
    setWindowTitle(QStringLiteral("Quadrillo"));
    return std::nullopt;
  }
  AfficherNbInstantanes();
  return 0;
}

}  // namespace quadrillo
