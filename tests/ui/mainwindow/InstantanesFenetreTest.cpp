// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;
using Noms = std::vector<std::string>;

const QString kNonEnregistre = QStringLiteral("Le problème n'a pas été enregistré");

// A problem opened with snapshots 1..n on disk, snapshot k holding the digit
// k in cell k.
void AvecInstantanes(FenetreFichiers& f, int n, const std::string& probleme = kProbleme) {
  // The snapshots are written before the problem is opened, so that the opening finds and counts
  // them. The digit k in cell k lets a test recognise which snapshot is on screen, whatever its
  // file is called. Cells 0 and 80 hold the problem's givens.
  for (int k = 1; k <= n; ++k)
    f.Ecrire(NomInstantane("pb", k), Lignes({{0, "5i"}, {k, std::to_string(k)}, {80, "7i"}}));
  f.OuvrirProbleme("pb.sdq", probleme);
}

TEST(PrendreUnInstantane, SansProblemePuisJusquaNeuf) {
  FenetreFichiers f;
  // The three commands all need a problem with a file, and without one they give the same message.
  for (QAction* a : {f.form->MenuCreerInstantane, f.form->MenuOuvrirInstantane, f.form->MenuSupprInstantane}) {
    f.dialogues.AttendreMessage(kNonEnregistre);
    a->trigger();
  }
  // fic.txt is in the folder from the start, so this list means that nothing was written.
  EXPECT_EQ(NomsDans(f.Problemes()), Noms{"fic.txt"});

  f.OuvrirProbleme("Défi n°1.sdq");
  for (int k = 1; k <= 9; ++k) {
    f.Taper(k, std::to_string(k));
    f.dialogues.AttendreMessage(QStringLiteral("Le cliché a pris le n° %1").arg(k));
    f.form->MenuCreerInstantane->trigger();
    // The snapshot is the grid as it is on screen, including the digit just typed.
    EXPECT_EQ(f.Lire(NomInstantane("Défi n°1", k)), TexteGrille(f.P().tabCase));
    EXPECT_EQ(f.Compteur(), QString::number(k));
    // Taking a snapshot counts as saving the game.
    EXPECT_FALSE(f.E().ProblemeModifie);
  }
  // One more change after the ninth snapshot, so that an overwritten file would show a 1 in cell
  // 20.
  f.Taper(20, "1");
  f.dialogues.AttendreMessage("Nombre maxi d'instantanés atteint");
  f.form->MenuCreerInstantane->trigger();
  EXPECT_EQ(f.Lire(NomInstantane("Défi n°1", 9)), Lignes({{0, "5i"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"},
                                                             {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"},
                                                             {80, "7i"}}));
  // The refused snapshot saved nothing, so the game keeps its modified mark.
  EXPECT_TRUE(f.E().ProblemeModifie);
  // The progress went into the snapshots: the problem file still has its first content.
  EXPECT_EQ(f.Lire("Défi n°1.sdq"), kProbleme);
}

TEST(RedemarrerDepuisUnInstantane, LeDeuxPuisUnNouveauPrendLeQuatre) {
  FenetreFichiers f;
  // The line added after the grid is the problem's comment. The snapshots are written without one.
  AvecInstantanes(f, 3, kProbleme + "note\r\n");
  f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("pb_2"));
  f.form->MenuOuvrirInstantane->trigger();
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_2.sdqi"));
  // Two names are kept apart: the problem remains pb.sdq, which numbers new snapshots, while the
  // file being worked on is pb_2.sdqi.
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_EQ(f.E().NomFichierATraiter, f.Texte("pb_2.sdqi"));
  // The comment comes from the problem file, as the snapshot has none.
  EXPECT_EQ(f.E().MemoireMemo, "note\r\n");
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : pb");
  EXPECT_EQ(f.Compteur(), "3");
  EXPECT_EQ(f.P().reglages.MRU[0], f.Texte("pb.sdq"));
  EXPECT_TRUE(f.P().reglages.MRU[1].empty());  // a snapshot is no recent file

  f.Taper(30, "8");
  f.dialogues.AttendreMessage("Le cliché a pris le n° 4");
  f.form->MenuCreerInstantane->trigger();
  // The number follows the count of snapshots, 3 + 1, and not the one restarted from, which would
  // have overwritten pb_3.
  EXPECT_EQ(f.Lire("pb_4.sdqi"), TexteGrille(f.P().tabCase));
  EXPECT_EQ(f.Lire("pb_2.sdqi"), Lignes({{0, "5i"}, {2, "2"}, {80, "7i"}}));
}

TEST(RedemarrerDepuisUnInstantane, AnnuleOuSansInstantaneRienNeChange) {
  FenetreFichiers f;
  AvecInstantanes(f, 2);
  f.dialogues.AttendreDialogue(QDialog::Rejected);
  f.form->MenuOuvrirInstantane->trigger();
  EXPECT_EQ(TexteGrille(f.P().tabCase), kProbleme);
  EXPECT_EQ(f.E().NomFichierATraiter, f.Texte("pb.sdq"));

  // Without a snapshot there is nothing to list: both commands say so.
  FenetreFichiers g;
  g.OuvrirProbleme("seul.sdq");
  // One message for each of the two commands below; no list dialog is scripted because none may
  // open.
  g.dialogues.AttendreMessage("Ce problème n'a pas encore d'instantané.")
      .AttendreMessage("Ce problème n'a pas encore d'instantané.");
  g.form->MenuOuvrirInstantane->trigger();
  g.form->MenuSupprInstantane->trigger();
  EXPECT_EQ(g.E().NomFichierATraiter, g.Texte("seul.sdq"));
}

const QString kModifie = QStringLiteral("Le problème a été modifié");
const QString kMaximum = QStringLiteral("Nombre maxi d'instantanés atteint");
constexpr int kOui = 0, kNon = 1, kAnnuler = 2;

// The save question comes once the snapshot is chosen: a choice given up
// saves nothing.
TEST(RedemarrerDepuisUnInstantane, LaQuestionVientApresLeChoix) {
  FenetreFichiers f;
  AvecInstantanes(f, 2);
  f.Taper(30, "8");
  // The grid with its unsaved digit, compared below both with the screen and with the snapshot
  // that saves it.
  const std::string modifiee = TexteGrille(f.P().tabCase);

  // No save question is scripted here: giving up the choice must end the command before it.
  f.dialogues.AttendreDialogue(QDialog::Rejected);
  f.form->MenuOuvrirInstantane->trigger();
  // Cancelling the save question gives up the restart too, so the game stays and no third snapshot
  // appears.
  f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("pb_2")).AttendreQuestion(kModifie, kAnnuler);
  f.form->MenuOuvrirInstantane->trigger();
  EXPECT_EQ(TexteGrille(f.P().tabCase), modifiee);
  EXPECT_FALSE(f.Existe("pb_3.sdqi"));

  // "Oui" saves the current game as number 3 first and then loads number 2. In the other order the
  // unsaved digit would be lost.
  f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("pb_2")).AttendreQuestion(kModifie, kOui);
  f.form->MenuOuvrirInstantane->trigger();
  EXPECT_EQ(f.Lire("pb_3.sdqi"), modifiee);
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_2.sdqi"));
  EXPECT_EQ(f.Compteur(), "3");

  f.Taper(31, "9");
  f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("pb_1")).AttendreQuestion(kModifie, kNon);
  f.form->MenuOuvrirInstantane->trigger();
  // "Non" loads the snapshot without saving, so no fourth file is made.
  EXPECT_FALSE(f.Existe("pb_4.sdqi"));
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_1.sdqi"));
}

// At nine snapshots "Oui" to the save question would end on the limit: the
// player is told and asked whether to go on without saving, "Non" by default.
TEST(RedemarrerDepuisUnInstantane, AuMaximumContinuerSansEnregistrer) {
  FenetreFichiers f;
  f.Ecrire("autre.sdq", Lignes({{5, "9i"}}));
  f.dialogues.AttendreOuverture(f.Fichier("autre.sdq"));
  f.form->MenuOuvrir->trigger();  // autre goes second in the recent files
  AvecInstantanes(f, 9);
  f.Taper(30, "8");
  const std::string modifiee = TexteGrille(f.P().tabCase);
  // Two ways to leave the game in progress, a snapshot and a recent file. Both must go through the
  // same question about the limit.
  const std::function<void(int)> commandes[] = {
      [&](int reponse) {
        f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("pb_3")).AttendreQuestion(kMaximum, reponse);
        f.form->MenuOuvrirInstantane->trigger();
      },
      [&](int reponse) {
        f.dialogues.AttendreQuestion(kMaximum, reponse);
        f.form->MenuMRU[1]->trigger();
      }};
  for (const auto& commande : commandes) {
    // A box closed without an answer counts as "Non": the game stays on screen, still modified.
    for (int reponse : {kNon, -1}) {
      commande(reponse);
      EXPECT_EQ(TexteGrille(f.P().tabCase), modifiee);
      EXPECT_TRUE(f.E().ProblemeModifie);
      EXPECT_EQ(f.dialogues.parDefaut.back(), kNon);
    }
    EXPECT_EQ(f.dialogues.montres.back(), kMaximum +
                                              "|La partie ne peut pas être enregistrée dans un nouvel instantané.\n"
                                              "Continuer sans l'enregistrer ?");
  }
  commandes[0](kOui);
  EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_3.sdqi"));
  // Modified again, as the snapshot just loaded would otherwise be left without a question.
  f.Taper(30, "8");
  // Entry 1 is still autre.sdq, because opening a snapshot does not change the recent files.
  commandes[1](kOui);
  EXPECT_EQ(TexteGrille(f.P().tabCase), Lignes({{5, "9i"}}));
  // Nine snapshots, pb.sdq, autre.sdq and fic.txt make 12.
  EXPECT_EQ(NomsDans(f.Problemes()).size(), 12u);  // nothing more was written
}

TEST(RedemarrerDepuisUnInstantane, InstantaneIllisibleDitLErreur) {
  FenetreFichiers f;
  AvecInstantanes(f, 1);
  // The script picks the snapshot and then deletes its file while the dialog is still open, so the
  // reading that follows must fail.
  f.dialogues.AttendreDialogue(QDialog::Accepted, [&](QDialog& d) {
    ChoisirInstantane("pb_1")(d);
    // Gone between the choice and the reading.
    fs::remove(f.Chemin("pb_1.sdqi"));
  });
  // The text comes from the system, so none is given here.
  f.dialogues.AttendreMessage({});
  f.form->MenuOuvrirInstantane->trigger();
  // The failed reading leaves the grid and the current file name as they were.
  EXPECT_EQ(TexteGrille(f.P().tabCase), kProbleme);
  EXPECT_EQ(f.E().NomFichierATraiter, f.Texte("pb.sdq"));
}

TEST(SupprimerUnInstantane, DeuxEtQuatreSurCinq) {
  FenetreFichiers f;
  AvecInstantanes(f, 5);
  // Read before the deletion, since the contents are what tells the files apart once they are
  // renumbered.
  const std::string un = f.Lire("pb_1.sdqi"), trois = f.Lire("pb_3.sdqi"), cinq = f.Lire("pb_5.sdqi");
  // Ticked in descending order, which must not affect the result.
  f.dialogues.AttendreDialogue(QDialog::Accepted, CocherInstantanes({"pb_4", "pb_2"}));
  f.form->MenuSupprInstantane->trigger();
  EXPECT_EQ(NomsDans(f.Problemes()), (Noms{"fic.txt", "pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pb_3.sdqi"}));
  EXPECT_EQ(f.Lire("pb_1.sdqi"), un);
  // The survivors 1, 3 and 5 close the gaps in their order and become 1, 2 and 3, so the old 3 is
  // found under 2 and the old 5 under 3.
  EXPECT_EQ(f.Lire("pb_2.sdqi"), trois);
  EXPECT_EQ(f.Lire("pb_3.sdqi"), cinq);
  EXPECT_EQ(f.Compteur(), "3");
  // The next snapshot follows them.
  f.Taper(40, "1");
  f.dialogues.AttendreMessage("Le cliché a pris le n° 4");
  f.form->MenuCreerInstantane->trigger();
}

TEST(SupprimerUnInstantane, ToutOuRien) {
  FenetreFichiers f;
  AvecInstantanes(f, 3);
  // A refused dialog deletes nothing.
  f.dialogues.AttendreDialogue(QDialog::Rejected);
  f.form->MenuSupprInstantane->trigger();
  EXPECT_EQ(f.Compteur(), "3");
  EXPECT_TRUE(f.Existe("pb_3.sdqi"));
  f.dialogues.AttendreDialogue(QDialog::Accepted, CocherInstantanes({"pb_1", "pb_2", "pb_3"}));
  f.form->MenuSupprInstantane->trigger();
  EXPECT_EQ(NomsDans(f.Problemes()), (Noms{"fic.txt", "pb.sdq"}));
  EXPECT_EQ(f.Compteur(), "0");
}

TEST(SupprimerUnInstantane, NumeroQuiNestPasUnChiffre) {
  FenetreFichiers f;
  f.Ecrire("pb_x.sdqi", "lettre");
  AvecInstantanes(f, 3);
  // Three numbered snapshots and pb_x: the counter takes any snapshot name of the problem.
  EXPECT_EQ(f.Compteur(), "4");
  f.dialogues.AttendreDialogue(QDialog::Accepted, CocherInstantanes({"pb_1"}));
  f.form->MenuSupprInstantane->trigger();
  // With pb_1 gone, 2 and 3 move down to 1 and 2. pb_x has no number to change and keeps its name.
  EXPECT_EQ(NomsDans(f.Problemes()), (Noms{"fic.txt", "pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pb_x.sdqi"}));
  EXPECT_EQ(f.Lire("pb_x.sdqi"), "lettre");
  EXPECT_EQ(f.Compteur(), "3");
  // The stray name counts, so the next number is past it, and nothing is overwritten.
  f.Taper(40, "1");
  // Three files are counted, so the new one is number 4, although no pb_3 exists at this moment.
  f.dialogues.AttendreMessage("Le cliché a pris le n° 4");
  f.form->MenuCreerInstantane->trigger();
  EXPECT_EQ(f.Lire("pb_x.sdqi"), "lettre");
  f.dialogues.AttendreDialogue(QDialog::Accepted, CocherInstantanes({"pb_x"}));
  f.form->MenuSupprInstantane->trigger();
  EXPECT_FALSE(f.Existe("pb_x.sdqi"));
  EXPECT_EQ(f.Compteur(), "3");
  // Removing pb_x leaves 1, 2 and 4, and the renumbering brings 4 down to 3.
  EXPECT_TRUE(f.Existe("pb_3.sdqi"));
}

}  // namespace
}  // namespace quadrillo::test
