// SPDX-License-Identifier: GPL-3.0-or-later
// "Jeu" > "Évaluer le problème": the level of the problem on the grid, by the
// hardest technique it needs.

#include "aids/ControleSaisie.h"
#include "mainwindow/EvaluationProbleme.h"
#include "mainwindow/TForm1.h"
#include "techniques/TableTechniques.h"

namespace quadrillo {

QString TexteDeLaNote(const NoteProbleme& note) {
  using V = NoteProbleme::Verdict;
  switch (note.verdict) {
    case V::SansSolution: return QString::fromUtf8(messAucuneSolution);
    case V::PlusieursSolutions: return QString::fromUtf8(messPlusieursSolutions);
    case V::AuDela: return QStringLiteral("Niveau : au-delà des techniques de Quadrillo");
    case V::Note: break;
  }
  QString texte = QStringLiteral("Niveau : ") + QString::fromUtf8(note.niveau->nom);
  if (note.technique >= 0)
    texte += QStringLiteral(" (%1)").arg(QString::fromUtf8(TableDesTechniques()[static_cast<size_t>(note.technique)].nom));
  return texte;
}

ValeursGrille ValeursDuProbleme(const Partie& partie) {
  // A saved problem is its givens; one still being entered, every value on the grid.
  ValeursGrille givens{};
  bool fixes = false;
  const ValeursGrille valeurs = ValeursDesCases(partie);
  for (int n = 0; n < 81; ++n)
    if (partie.tabCase[static_cast<size_t>(n)]->GetFixe()) givens[static_cast<size_t>(n)] = valeurs[static_cast<size_t>(n)], fixes = true;
  return fixes ? givens : valeurs;
}

void TForm1::MenuEvaluerClick() {
  if (!partie_.CasesCreees()) return;
  services_.dialogues->Message(TexteDeLaNote(NoterProbleme(ValeursDuProbleme(partie_), services_.niveaux)));
}

}  // namespace quadrillo
