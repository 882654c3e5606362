// SPDX-License-Identifier: GPL-3.0-or-later
// "Coller une grille" with the texts other programs leave on the clipboard,
// and a copy pasted back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "files/FormatGrille.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

void Coller(FenetreDeTest& f, const char* texte) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(texte));
  QTest::keyClick(f.form.get(), Qt::Key_V, Qt::ControlModifier);
}

TEST(CollerGrille, UneGrilleEncadreePuisUneGrilleDeCandidats) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Coller(f,
         "+-------+-------+-------+\n"
         "| 5 3 . | . 7 . | . . . |\n"
         "| 6 . . | 1 9 5 | . . . |\n"
         "| . 9 8 | . . . | . 6 . |\n"
         "+-------+-------+-------+\n"
         "| 8 . . | . 6 . | . . 3 |\n"
         "| 4 . . | 8 . 3 | . . 1 |\n"
         "| 7 . . | . 2 . | . . 6 |\n"
         "+-------+-------+-------+\n"
         "| . 6 . | . . . | 2 8 . |\n"
         "| . . . | 4 1 9 | . . 5 |\n"
         "| . . . | . 8 . | . 7 9 |\n"
         "+-------+-------+-------+\n");
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_EQ(p.Case(2).GetAfficher(), "");
  EXPECT_EQ(p.Case(80).GetAfficher(), "9");
  // One solution: playable at once, its givens fixed.
  EXPECT_TRUE(p.Case(0).GetFixe());
  EXPECT_FALSE(p.Case(2).GetFixe());
  EXPECT_TRUE(f.form->LeJeu().Jouable());

  // The grid pasted has no file yet: the save question comes first. Then
  // the same problem as a candidate grid that marks its givens, after a
  // byte-order mark.
  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  Coller(f,
         "\xEF\xBB\xBF" "5i 3i 124 | .  7i .  | .  .  .\n"
         "6i .  .   | 1i 9i 5i | .  .  .\n"
         ".  9i 8i  | .  .  .  | .  6i .\n"
         "8i .  .   | .  6i .  | .  .  3i\n"
         "4i .  .   | 8i .  3i | .  .  1i\n"
         "7i .  .   | .  2i .  | .  .  6i\n"
         ".  6i .   | .  .  .  | 2i 8i .\n"
         ".  .  .   | 4i 1i 9i | .  .  5i\n"
         ".  .  .   | .  8i .  | 14 7i 9\n");
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_TRUE(p.Case(0).GetFixe());
  EXPECT_EQ(p.Case(2).GetAfficher(), "124");
  EXPECT_FALSE(p.Case(2).GetFixe());
  EXPECT_EQ(p.Case(78).GetAfficher(), "14");
  EXPECT_EQ(p.Case(80).GetAfficher(), "9");
  EXPECT_FALSE(p.Case(80).GetFixe());
  EXPECT_EQ(p.etat.CaseActive, 2);  // the cursor never stands on a given
  EXPECT_TRUE(p.etat.ProblemeModifie);
}

TEST(CollerGrille, CopierPuisCollerRendLaMemeGrille) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Coller(f, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
  ASSERT_TRUE(p.Case(0).GetFixe());
  p.Case(2).SetAfficher("124");
  p.Case(78).SetAfficher("123456789");
  p.Case(77).SetAfficher("6");  // a value of the player's
  std::vector<ContenuCase> avant;
  for (int n = 0; n < 81; ++n) avant.push_back({p.Case(n).GetAfficher(), "", p.Case(n).GetFixe()});
  f.form->MenuCopierClick();

  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  f.form->MenuNouveauClick();
  f.form->MenuCollerClick();
  for (int n = 0; n < 81; ++n)
    EXPECT_EQ((ContenuCase{p.Case(n).GetAfficher(), "", p.Case(n).GetFixe()}), avant[static_cast<std::size_t>(n)]) << n;
  // A plain text field still gets the line.
  EXPECT_EQ(QGuiApplication::clipboard()->text().left(4), QStringLiteral("53.."));
}

// The recovery copy of the game left is removed at once; the next one holds
// the pasted grid.
TEST(CollerGrille, LaCopieDeSecoursDeLaPartieQuitteeDisparait) {
  FenetreDeTest f;
  f.dossierDonnees = f.dossier.chemin / "donnees";
  f.Creer();
  f.Montrer();
  QTest::keyClick(f.form.get(), Qt::Key_9);
  f.form->EntretenirSecours();
  f.form->AttendreSecours();
  const std::filesystem::path copie = f.form->FichierSecours();
  ASSERT_TRUE(std::filesystem::exists(copie));

  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  Coller(f, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
  f.form->AttendreSecours();
  EXPECT_FALSE(std::filesystem::exists(copie));
  f.form->EntretenirSecours();
  f.form->AttendreSecours();
  std::ifstream lu(copie, std::ios::binary);
  std::string ligne;
  std::getline(lu, ligne);
  EXPECT_EQ(ligne.substr(0, 1), "5");
}

}  // namespace
}  // namespace quadrillo::test
