// SPDX-License-Identifier: GPL-3.0-or-later
// "Jeu" > "Évaluer le problème": the problem on the grid rated by the hardest
// technique it needs, whatever the player has done on it since.

#include <gtest/gtest.h>

#include "aids/ControleSaisie.h"
#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

// A problem file whose givens are the grid's digits.
std::string Fichier(const std::string& grille) {
  std::map<int, std::string> lignes;
  for (int n = 0; n < 81; ++n)
    if (grille[static_cast<size_t>(n)] != '.') lignes[n] = std::string(1, grille[static_cast<size_t>(n)]) + 'i';
  return Lignes(lignes);
}

TEST(EvaluerLeProbleme, LeNiveauDesDonneesDuProbleme) {
  struct Cas {
    const char* nom;
    const char* grille;
    QString message;
  };
  const Cas cas[] = {
      {"facile", ".7..389..5........31..5.78...1...84....4.2....86...5...29.4..61........9..312..5.",
       QStringLiteral("Niveau : Facile (Singleton nu)")},
      {"moyen", "....7653...5...7..9.3..1...29....4.6....8....6.1....95...1..6.4..6...2...1246....",
       QStringLiteral("Niveau : Moyen (Singleton caché)")},
      {"AI Escargot", "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
       QStringLiteral("Niveau : au-delà des techniques de Quadrillo")},
      {"deux données", "5...............................................................................7",
       QString::fromUtf8(messPlusieursSolutions)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreFichiers f;
    f.OuvrirProbleme("pb.sdq", Fichier(c.grille));
    // A value the player typed is not part of the problem.
    for (int n = 0; n < 81; ++n)
      if (c.grille[n] == '.') {
        f.Taper(n, "9");
        break;
      }
    f.dialogues.AttendreMessage(c.message);
    f.form->MenuEvaluer->trigger();
    ASSERT_FALSE(f.dialogues.montres.isEmpty());
    EXPECT_EQ(f.dialogues.montres.last(), c.message);
  }
}

// A problem still being entered is every value on the grid.
TEST(EvaluerLeProbleme, UnProblemeEnCoursDeSaisie) {
  const std::string grille = "....7653...5...7..9.3..1...29....4.6....8....6.1....95...1..6.4..6...2...1246....";
  FenetreFichiers f;
  for (int n = 0; n < 81; ++n)
    if (grille[static_cast<size_t>(n)] != '.') f.Taper(n, std::string(1, grille[static_cast<size_t>(n)]));
  const QString attendu = QStringLiteral("Niveau : Moyen (Singleton caché)");
  f.dialogues.AttendreMessage(attendu);
  f.form->MenuEvaluerClick();
  ASSERT_FALSE(f.dialogues.montres.isEmpty());
  EXPECT_EQ(f.dialogues.montres.last(), attendu);
}

}  // namespace
}  // namespace quadrillo::test
