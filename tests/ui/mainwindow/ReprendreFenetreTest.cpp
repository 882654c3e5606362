// SPDX-License-Identifier: GPL-3.0-or-later
// A game reopened resumes where it was left; each save says what it wrote;
// a pasted problem is played, snapshotted and undone at once.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>

#include "support/FichiersFenetre.h"
#include "support/GrilleExemple.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

const QString kReprendre = QStringLiteral("Reprendre la partie");
constexpr int kOui = 0, kNon = 1;

// pb saved with three snapshots, each a step further, then a fresh grid.
void TroisInstantanes(FenetreFichiers& f) {
  f.OuvrirProbleme("pb.sdq");
  for (int k = 1; k <= 3; ++k) {
    f.Taper(k, std::to_string(k));
    f.form->MenuEnregistrer->trigger();
    EXPECT_EQ(f.form->LblStatut->text(), QStringLiteral("Cliché n°%1 enregistré").arg(k));
  }
  f.form->MenuNouveau->trigger();
}

TEST(Reprendre, UnFichierRecentReprendAuDernierCliche) {
  FenetreFichiers f;
  TroisInstantanes(f);
  const QString quand =
        QFileInfo(DeChemin(f.Chemin("pb_3.sdqi"))).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
  f.dialogues.AttendreQuestion(kReprendre, kOui);
  f.form->MenuMRU[0]->trigger();
  EXPECT_EQ(f.dialogues.montres.last(), kReprendre + QStringLiteral("|Reprendre la partie au cliché n°3 du ") +
                                              quand + QStringLiteral(" ?"));
  EXPECT_EQ(f.dialogues.parDefaut.last(), kOui);
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_3.sdqi"));
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_EQ(f.Compteur(), "3");
  EXPECT_FALSE(f.E().ProblemeModifie);

  // The game goes on from there: the next save is snapshot 4, said without a box.
  f.Taper(10, "9");
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.Existe("pb_4.sdqi"));
  EXPECT_EQ(f.form->LblStatut->text(), QStringLiteral("Cliché n°4 enregistré"));
}

TEST(Reprendre, NonMontreLeProblemeSeul) {
  FenetreFichiers f;
  TroisInstantanes(f);
  f.dialogues.AttendreOuverture(f.Fichier("pb.sdq")).AttendreQuestion(kReprendre, kNon);
  f.form->MenuOuvrir->trigger();
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb.sdq"));
  // Without snapshots, nothing is asked.
  f.Ecrire("seul.sdq", kProbleme);
  f.dialogues.AttendreOuverture(f.Fichier("seul.sdq"));
  f.form->MenuOuvrir->trigger();
  EXPECT_EQ(f.E().NomProbleme, "seul");
}

TEST(Reprendre, LeFichierDonneAuDemarrageAussi) {
  FenetreFichiers f;
  TroisInstantanes(f);
  f.form.reset();
  f.dialogues.AttendreQuestion(kReprendre, kOui);
  f.Creer({DeChemin(f.Chemin("pb.sdq"))});
  f.Montrer();
  QTRY_VERIFY(f.form->DemarrageFini());
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_3.sdqi"));
}

// A new problem saved over pb finds pb's snapshots beside it: they are left
// on disk, but never offered to resume; its own snapshot is.
TEST(Reprendre, UnNouveauProblemeSousLeNomNeReprendPasLesAnciensCliches) {
  FenetreFichiers f;
  TroisInstantanes(f);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(ProblemeExemple));
  f.form->MenuCollerClick();
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"))
        .AttendreQuestion(QStringLiteral("Un fichier de ce nom existe déjà"), kOui);
  f.form->MenuEnregistrer->trigger();
  ASSERT_EQ(f.Lire("pb.sdq").substr(0, 6), "5i\r\n3i");
  f.form->MenuNouveau->trigger();

  f.dialogues.montres.clear();
  f.form->MenuMRU[0]->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_FALSE(f.dialogues.montres.join('\n').contains(kReprendre));
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb.sdq"));
  EXPECT_TRUE(f.Existe("pb_3.sdqi"));

  f.Taper(2, "4");
  f.form->MenuEnregistrer->trigger();
  ASSERT_TRUE(f.Existe("pb_4.sdqi"));
  f.form->MenuNouveau->trigger();
  f.dialogues.AttendreQuestion(kReprendre, kOui);
  f.form->MenuMRU[0]->trigger();
  EXPECT_TRUE(
        f.dialogues.montres.last().startsWith(kReprendre + QStringLiteral("|Reprendre la partie au cliché n°4 ")));
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_4.sdqi"));
}

// Pasted with one solution: the aids, a snapshot and undo at once; the
// snapshot asks the file's name first.
TEST(Reprendre, UnProblemeColleSeJoueAussitot) {
  FenetreFichiers f;
  QGuiApplication::clipboard()->setText(QString::fromLatin1(ProblemeExemple));
  f.form->MenuCollerClick();
  EXPECT_TRUE(f.MenusActifs());
  f.dialogues.AttendreMessage(QStringLiteral("Jeu terminé, c'est gagné !"));
  f.form->MenuEvidentClick();
  EXPECT_EQ(f.P().Case(2).GetAfficher(), "4");  // the obvious digits solve this one
  f.form->MenuDernModifClick();
  EXPECT_EQ(f.P().Case(2).GetAfficher(), "");  // and go back as one entry
  f.Taper(2, "4");
  f.form->MenuDernModifClick();
  EXPECT_EQ(f.P().Case(2).GetAfficher(), "");
  f.Taper(2, "4");
  f.dialogues.AttendreEnregistrement(f.Fichier("colle.sdq")).AttendreMessage(QStringLiteral("Le cliché a pris le n° 1"));
  f.form->MenuCreerInstantane->trigger();
  EXPECT_EQ(f.Lire("colle.sdq").substr(0, 10), "5i\r\n3i\r\n\r\n");
  EXPECT_EQ(f.Lire("colle_1.sdqi").substr(0, 11), "5i\r\n3i\r\n4\r\n");
  EXPECT_EQ(f.form->LblStatut->text(), QStringLiteral("Problème « colle » et cliché n°1 enregistrés"));
  EXPECT_FALSE(f.E().ProblemeModifie);
}

}  // namespace
}  // namespace quadrillo::test
