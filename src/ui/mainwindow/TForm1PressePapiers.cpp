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

// The grid under a type of our own, so that a paste in any copy of the
// program gets back the candidates, the givens and the struck-out digits,
// without fetching the HTML another program may offer.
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
    GrilleLue lue = LireGrilleCopiee(Coupe(donnees->data(TypeGrille)));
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
  donnees->setData(TypeGrille, QByteArray::fromStdString(GrilleCopiee(partie_.tabCase)));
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
  if (std::all_of(lue.donnees->begin(), lue.donnees->end(), [](char c) { return c == '0'; })) {
    // No given: a problem to type in, as after "Nouveau".
    jeu_.PoserSaisie(lue.cases);
  } else {
    // Playable at once when the count takes it; its file is named at its first save.
    QuestionsFenetre questions(*services_.dialogues, {}, messGarderLaGrille);
    jeu_.PoserProbleme(lue.cases, questions);
  }
  hasard_.reset();
  // The game on screen is the pasted one: no copy of the last may outlive it.
  OublierSecours();
  AfficherJeu();
}

}  // namespace quadrillo
