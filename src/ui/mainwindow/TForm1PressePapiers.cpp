// SPDX-License-Identifier: GPL-3.0-or-later
// "Copier la grille" and "Coller une grille": the grid as text on the
// clipboard, the way players exchange problems between programs.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "files/GrilleTexte.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace {

// The candidate grid under a type of our own, so that a paste in any copy of
// the program gets back the candidates and the givens that the plain line
// drops, without fetching the HTML another program may offer.
const QString TypeGrille = QStringLiteral("application/x-quadrillo-grille");

// What to read, cut past the longest grid text to a length still refused, so
// that a huge clipboard is never copied again whole.
std::string TexteAColler() {
  const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
  if (!donnees) return {};
  const auto limite = static_cast<qsizetype>(LongueurMaxGrilleTexte) + 1;
  if (donnees->hasFormat(TypeGrille)) return donnees->data(TypeGrille).left(limite).toStdString();
  // NOTE: on X11, text() asks another program for two encodings in turn (a
  // millisecond more per paste); "text/plain" alone comes decoded to UTF-8.
  return donnees->data(QStringLiteral("text/plain")).left(limite).toStdString();
}

}  // namespace

void TForm1::MenuCopierClick() {
  if (!partie_.CasesCreees()) return;
  auto* donnees = new QMimeData;
  const std::string grille = GrilleDeCandidats(partie_.tabCase);
  donnees->setText(QString::fromStdString(LigneDeGrille(partie_.tabCase)));
  // A word processor takes the candidate grid; a plain text field the line.
  donnees->setHtml(QStringLiteral("<pre>%1</pre>").arg(QString::fromStdString(grille).toHtmlEscaped()));
  donnees->setData(TypeGrille, QByteArray::fromStdString(grille));
  QGuiApplication::clipboard()->setMimeData(donnees);
}

void TForm1::MenuCollerClick() {
  if (!partie_.CasesCreees()) return;
  const GrilleLue lue = LireGrilleTexte(TexteAColler());
  if (!lue.donnees) {
    services_.dialogues->Message(QString::fromStdString(MessageGrilleRefusee(lue)));
    return;
  }
  if (!QuestionAvantDeQuitter()) return;
  // Playable at once when the count takes it; its file is named at its first save.
  QuestionsFenetre questions = Questions({});
  jeu_.PoserProbleme(lue.cases, questions);
  hasard_.reset();
  // The game on screen is the pasted one: no copy of the last may outlive it.
  OublierSecours();
  AfficherJeu();
}

}  // namespace quadrillo
