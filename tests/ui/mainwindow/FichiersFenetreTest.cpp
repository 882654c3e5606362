// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>

#include "aids/MessagesAides.h"
#include "aids/Verifications.h"
#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;
using Noms = std::vector<std::string>;

// These constants are the headings of the prompts. The recorded prompts in montres read
// "heading|text", as in kEcraser + "|Voulez-vous l'écraser ?", so a changed heading in the program
// breaks the scripted answers too.
const QString kModifie = QStringLiteral("Le problème a été modifié");
const QString kEcraser = QStringLiteral("Un fichier de ce nom existe déjà");
const QString kRenommage = QStringLiteral("Renommage du problème");
const QString kCorriger = QStringLiteral("Corriger le problème");
const QString kFermeture = QStringLiteral("Fermeture du problème");
const QString kNonTrouve = QStringLiteral("Fichier non trouvé");
// Answers are button positions, counted from 0. The tests pass -1 for a box closed without
// choosing a button.
constexpr int kOui = 0, kNon = 1, kAnnuler = 2;
// The count of solutions of an entered problem, and "Enregistrer quand même".
const QString kVerification = QStringLiteral("Vérification du problème");
// Same position as kOui, but it answers kVerification, where button 0 keeps the problem as typed.
constexpr int kGarder = 0;

// Area inside a cell where the big digit is looked for by colour: a given must show
// DfltCouleurFixe there and no DfltCouleurGrand.
const QRect kGrandChiffre(14, 2, 24, 40);

// The walk of a new player through every file command, files read back whole.
TEST(FichiersFenetre, ParcoursDuJoueur) {
  // One window serves the whole walk, so each stage starts from the files, the counter and the
  // grid left by the one before. Inserting a step shifts the snapshot numbers expected further
  // down.
  FenetreFichiers f;
  TForm1& w = *f.form;
  Partie& p = f.P();

  f.Taper(0, "5");
  f.Taper(40, "3");
  f.Taper(80, "7");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  f.dialogues.AttendreEnregistrement(f.Fichier("Défi été"));  // the extension comes by default
  w.MenuEnregistrer->trigger();
  // The suffix "i" marks a given; a digit without it was typed by the player. The first save turns
  // the three typed digits into givens.
  const std::string probleme = Lignes({{0, "5i"}, {40, "3i"}, {80, "7i"}});
  EXPECT_EQ(f.Lire("Défi été.sdq"), probleme);
  EXPECT_EQ(w.windowTitle(), "Sudoku : Défi été");
  EXPECT_EQ(f.Compteur(), "0");
  EXPECT_TRUE(f.MenusActifs());
  EXPECT_FALSE(f.E().ProblemeModifie);
  EXPECT_TRUE(p.Case(40).GetFixe());
  EXPECT_TRUE(f.Contient(40, kGrandChiffre, DfltCouleurFixe));
  EXPECT_FALSE(f.Contient(40, kGrandChiffre, DfltCouleurGrand));
  EXPECT_EQ(p.etat.CaseActive, 1);  // the first cell that is not a given

  // Snapshot i holds the digits 1 to i in cells 1 to i, so the three files differ and can be told
  // apart after the renumbering below.
  for (int i = 1; i <= 3; ++i) {
    f.Taper(i, std::to_string(i));
    f.EnregistrerInstantane("Défi été", i);
  }
  EXPECT_EQ(f.Compteur(), "3");
  // Snapshots go to files of their own; the problem file must stay byte for byte what the first
  // save wrote.
  EXPECT_EQ(f.Lire("Défi été.sdq"), probleme);
  const std::string deux = f.Lire("Défi été_2.sdqi");
  EXPECT_EQ(deux, Lignes({{0, "5i"}, {1, "1"}, {2, "2"}, {40, "3i"}, {80, "7i"}}));

  // This 9 exists only to make the grid differ from the last snapshot, so that opening another one
  // raises the question. "Non" then drops it.
  f.Taper(10, "9");
  // The snapshot is picked before the question about the changes is asked, hence the order of the
  // two scripted prompts.
  f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("Défi été_2")).AttendreQuestion(kModifie, kNon);
  w.MenuOuvrirInstantane->trigger();
  EXPECT_EQ(TexteGrille(p.tabCase), deux);
  // An opened snapshot replaces the grid but not the base file: the game still belongs to the
  // .sdq, and later snapshots are numbered under its name.
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("Défi été.sdq"));
  EXPECT_EQ(f.E().NomProbleme, "Défi été");
  // The grid comes from snapshot 2, yet the new one is numbered after the last existing one: 3
  // exists, so it takes 4.
  f.dialogues.AttendreMessage("Le cliché a pris le n° 4");
  w.MenuCreerInstantane->trigger();
  EXPECT_EQ(f.Lire("Défi été_4.sdqi"), deux);
  EXPECT_EQ(f.Compteur(), "4");
  // Without this digit snapshot 5 would equal snapshot 4, and the check on the renumbering could
  // not tell which of them survived.
  f.Taper(4, "4");
  f.dialogues.AttendreMessage("Le cliché a pris le n° 5");
  w.MenuCreerInstantane->trigger();

  // Read before the deletion, because the surviving files are renamed to close the gaps. With 2
  // and 4 gone, 1 stays, 3 becomes 2 and 5 becomes 3.
  const std::string un = f.Lire("Défi été_1.sdqi");
  const std::string trois = f.Lire("Défi été_3.sdqi");
  const std::string cinq = f.Lire("Défi été_5.sdqi");
  f.dialogues.AttendreDialogue(QDialog::Accepted, CocherInstantanes({"Défi été_2", "Défi été_4"}));
  w.MenuSupprInstantane->trigger();
  // fic.txt is not part of the problem and has to survive the deletion and the renumbering.
  EXPECT_EQ(NomsDans(f.Problemes()),
            (Noms{"Défi été.sdq", "Défi été_1.sdqi", "Défi été_2.sdqi", "Défi été_3.sdqi", "fic.txt"}));
  EXPECT_EQ(f.Lire("Défi été_1.sdqi"), un);
  EXPECT_EQ(f.Lire("Défi été_2.sdqi"), trois);
  EXPECT_EQ(f.Lire("Défi été_3.sdqi"), cinq);
  EXPECT_EQ(f.Compteur(), "3");

  // Correcting drops the snapshots and goes back to the givens, now editable. The digit in cell 1
  // came from a snapshot, so it disappears, while the 5 in cell 0 stays but is no longer fixed.
  f.dialogues.AttendreQuestion(kCorriger, kOui);
  w.MenuCorriger->trigger();
  EXPECT_EQ(NomsDans(f.Problemes()), (Noms{"Défi été.sdq", "fic.txt"}));
  EXPECT_EQ(f.Compteur(), "0");
  EXPECT_FALSE(f.MenusActifs());
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_FALSE(p.Case(0).GetFixe());
  EXPECT_EQ(p.Case(1).GetAfficher(), "");
  f.Taper(20, "8");
  f.dialogues.AttendreQuestion(kVerification, kGarder);
  w.MenuEnregistrer->trigger();  // no name asked: the problem file is rewritten
  const std::string corrige = Lignes({{0, "5i"}, {20, "8i"}, {40, "3i"}, {80, "7i"}});
  EXPECT_EQ(f.Lire("Défi été.sdq"), corrige);
  EXPECT_TRUE(f.MenusActifs());

  f.dialogues.AttendreDialogue(QDialog::Accepted, TaperCommentaire("Très difficile\nvu à la télé"));
  w.MenuCommentaire->trigger();
  // The comment follows the grid in the file. Its line breaks become CR LF, and an empty line
  // closes it.
  const std::string commente = corrige + "Très difficile\r\nvu à la télé\r\n\r\n";
  EXPECT_EQ(f.Lire("Défi été.sdq"), commente);

  // The answer says whether the old files go: "Non" leaves "Défi été" beside the copy, while the
  // "Oui" further down removes "Copie" once "Final" is written.
  f.dialogues.AttendreQuestion(kRenommage, kNon).AttendreEnregistrement(f.Fichier("Copie.sdq"));
  w.MenuEnregSous->trigger();
  EXPECT_EQ(f.Lire("Copie.sdq"), commente);
  EXPECT_EQ(f.Lire("Défi été.sdq"), commente);
  EXPECT_EQ(w.windowTitle(), "Sudoku : Copie");
  f.dialogues.AttendreQuestion(kRenommage, kOui).AttendreEnregistrement(f.Fichier("Final.sdq"));
  w.MenuEnregSous->trigger();
  EXPECT_EQ(NomsDans(f.Problemes()), (Noms{"Défi été.sdq", "Final.sdq", "fic.txt"}));
  EXPECT_EQ(f.Lire("Final.sdq"), commente);

  w.MenuNouveau->trigger();
  // Saving under another name does not enter the recent files, so the first entry is still the
  // name the problem had before both renamings.
  EXPECT_EQ(w.MenuMRU[0]->text(), "Défi été");
  w.MenuMRU[0]->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("Défi été.sdq"));
  EXPECT_EQ(f.E().MemoireMemo, "Très difficile\r\nvu à la télé\r\n\r\n");
  EXPECT_EQ(TexteGrille(p.tabCase), corrige);

  f.Taper(1, "6");
  f.dialogues.AttendreQuestion(kFermeture, kOui);
  // With "Oui" the close is refused at first, the game is saved, and the window goes away later
  // from the event loop. That is why close() returns false and the test has to wait for the window
  // to be hidden.
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }));
  EXPECT_EQ(f.Lire("Défi été_1.sdqi"), Lignes({{0, "5i"}, {1, "6"}, {20, "8i"}, {40, "3i"}, {80, "7i"}}));
}

TEST(PremierEnregistrement, CinqEtSeptDeviennentDesDonnees) {
  FenetreFichiers f;
  f.Taper(12, "5");
  f.Taper(70, "7");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{12, "5i"}, {70, "7i"}}));
  // The first save writes the problem file itself, not a snapshot, so the counter stays at 0.
  EXPECT_EQ(f.Compteur(), "0");
  EXPECT_TRUE(f.MenusActifs());
  // The recent file must be in the settings in memory and in the store as well, or it would be
  // lost when the program ends.
  EXPECT_EQ(f.P().reglages.MRU[0], f.Texte("pb.sdq"));
  EXPECT_EQ(f.magasin->LireChaine(CleQuadrillo, "MRU0"), f.Texte("pb.sdq"));
  EXPECT_TRUE(f.form->MenuMRU[0]->isVisible());
  EXPECT_EQ(f.form->MenuMRU[0]->text(), "pb");
  // Joining an empty name to the path adds the trailing separator, which the stored folder
  // carries.
  EXPECT_EQ(f.P().reglages.CheminProblemes, TexteDeChemin(f.Problemes() / ""));
}

// The first save, and the save after a correction, turn typed digits into
// givens: nothing of their typing is left to undo.
TEST(PremierEnregistrement, RienANannulerSurLesDonnees) {
  FenetreFichiers f;
  TForm1& w = *f.form;
  // Runs the handler of the Edit menu before reading the two entries, so that their visibility
  // reflects the present grid and not an earlier opening of the menu.
  auto rienAAnnuler = [&] {
    w.MenuEditionClick();
    return !w.MenuDernModif->isVisible() && !w.MenuAnnulToutCase->isVisible();
  };
  f.Taper(60, "6");
  f.Taper(70, "8");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"));
  w.MenuEnregistrer->trigger();
  EXPECT_TRUE(rienAAnnuler());
  // Calls the undo handler directly, past the hidden entry: even then the 8 must stay in its cell.
  w.MenuDernModifClick();
  EXPECT_EQ(f.P().Case(70).GetAfficher(), "8");

  // No question is scripted here: the problem has no snapshot that correcting it could delete.
  w.MenuCorriger->trigger();
  f.Taper(61, "2");
  f.dialogues.AttendreQuestion(kVerification, kGarder);
  w.MenuEnregistrer->trigger();
  EXPECT_TRUE(rienAAnnuler());
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{60, "6i"}, {61, "2i"}, {70, "8i"}}));
}

TEST(PremierEnregistrement, ControlesRefusentSansRienEcrire) {
  FenetreFichiers f;
  // Two digits in one cell are fine as notes but cannot become a given, so the save stops with a
  // message naming the cell.
  f.Taper(10, "12");
  f.dialogues.AttendreMessage(QString::fromStdString(MessageTropDeChiffres(10)));
  f.form->MenuEnregistrer->trigger();
  f.P().Case(10).SetAfficher("1");
  // Cells 10 and 13 both lie in the line of cells 9 to 17, so the two 1s are duplicates. This
  // refusal, like the one before, comes ahead of the solutions question and the file dialog,
  // neither of which is scripted.
  f.Taper(13, "1");
  f.dialogues.AttendreMessage(messDoublons);
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(NomsDans(f.Problemes()), Noms{"fic.txt"});
  EXPECT_TRUE(f.E().NomFichierDeBase.empty());
  EXPECT_FALSE(f.P().Case(10).GetFixe());
  EXPECT_TRUE(f.E().ProblemeModifie);
}

TEST(PremierEnregistrement, EcraserNonRedemandeAnnulerNEcritRien) {
  FenetreFichiers f;
  f.Ecrire("pb.sdq", "ancien");
  f.Taper(0, "4");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  // Both "Non" and a closed box lead back to the file dialog; an empty choice there ends the save.
  // The old file is untouched throughout.
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"))
        .AttendreQuestion(kEcraser, kNon)
        .AttendreEnregistrement(f.Fichier("pb.sdq"))
        .AttendreQuestion(kEcraser, -1)  // closed without an answer: asked again
        .AttendreEnregistrement({});
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("pb.sdq"), "ancien");
  EXPECT_TRUE(f.E().NomFichierDeBase.empty());
  EXPECT_EQ(f.form->windowTitle(), "Quadrillo");
  EXPECT_TRUE(f.dialogues.montres.contains(kEcraser + "|Voulez-vous l'écraser ?"));

  // The grid has not changed since its several solutions were accepted, so that question is not
  // expected a second time.
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq")).AttendreQuestion(kEcraser, kOui);
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{0, "4i"}}));
}

TEST(PremierEnregistrement, EcritureRateeRendLaSaisie) {
  FenetreFichiers f;
  f.Taper(0, "4");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  // The folder "absent" does not exist, so the write fails after the name has been chosen. Name,
  // title, givens and menus must all return to their state before the save, or the player could no
  // longer edit the digits.
  f.dialogues.AttendreEnregistrement(DeChemin(f.Problemes() / "absent" / "pb.sdq")).AttendreMessage({});
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.E().NomFichierDeBase.empty());
  EXPECT_TRUE(f.E().NomProbleme.empty());
  EXPECT_EQ(f.form->windowTitle(), "Quadrillo");
  EXPECT_FALSE(f.P().Case(0).GetFixe());
  EXPECT_FALSE(f.MenusActifs());
  EXPECT_TRUE(f.E().ProblemeModifie);
}

TEST(PremierEnregistrement, CommentaireTapeAvantNestPasPerdu) {
  FenetreFichiers f;
  f.dialogues.AttendreDialogue(QDialog::Accepted, TaperCommentaire("note"));
  f.form->MenuCommentaire->trigger();
  // There is no file yet, so the comment is held in memory. The first save then adds it behind the
  // grid, with the closing empty line.
  EXPECT_EQ(f.E().MemoireMemo, "note\r\n");
  f.Taper(0, "4");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{0, "4i"}}) + "note\r\n\r\n");
}

TEST(Enregistrement, InstantanesJusquauMaximum) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq");
  for (int i = 1; i <= 9; ++i) {
    // A new digit each time makes the grid differ from the previous snapshot.
    f.Taper(i, std::to_string(i));
    f.EnregistrerInstantane("pb", i);
    EXPECT_EQ(f.Compteur(), QString::number(i));
  }
  EXPECT_EQ(f.Lire("pb.sdq"), kProbleme);
  f.Taper(20, "1");
  f.dialogues.AttendreMessage("Nombre maxi d'instantanés atteint");
  f.form->MenuEnregistrer->trigger();
  // The refused save must leave the grid marked as modified, so that closing or replacing it still
  // asks.
  EXPECT_TRUE(f.E().ProblemeModifie);
  // Nine snapshots, pb.sdq and fic.txt make 11: the refused save added no file.
  EXPECT_EQ(NomsDans(f.Problemes()).size(), 11u);
}

TEST(Enregistrement, NumeroLibreSansEcraserUnFichier) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq");
  // pb_1 deleted by hand: one counted, and pb_2 must not be overwritten.
  f.Ecrire("pb_2.sdqi", "garde");
  f.Taper(1, "1");
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("pb_2.sdqi"), "garde");
  // One snapshot is counted, which points to number 2; that file exists, so the next number, 3, is
  // used. The gap at 1 stays.
  EXPECT_EQ(f.Lire("pb_3.sdqi"), TexteGrille(f.P().tabCase));
  // The counter gives the number of snapshot files, here 2, not the highest number, which is 3.
  EXPECT_EQ(f.Compteur(), "2");
}

TEST(Ouvrir, DialogueFichierNonTrouveEtCommentaire) {
  FenetreFichiers f;
  f.dialogues.AttendreOuverture(f.Fichier("absent.sdq")).AttendreMessage(kNonTrouve);
  f.form->MenuOuvrir->trigger();
  EXPECT_TRUE(f.E().NomFichierDeBase.empty());
  f.dialogues.AttendreOuverture({});
  f.form->MenuOuvrir->trigger();
  EXPECT_TRUE(f.E().NomFichierDeBase.empty());
  // With no folder used yet the dialog starts in Sudokus/Problemes, on .sdq files.
  const QString depart = DeChemin(f.documents() / "Sudokus" / "Problemes" / "");
  // A recorded file dialog reads "title|starting folder|filter".
  EXPECT_EQ(f.dialogues.dialoguesFichiers.back(), "Ouvrir un problème|" + depart + "|Fichiers sudoku (*.sdq)");

  // Written before the problem is opened, so that the opening has a snapshot to count.
  f.Ecrire("pb_1.sdqi", kProbleme);
  f.OuvrirProbleme("pb.sdq", kProbleme + "un\r\ndeux\r\ntrois\r\n");
  EXPECT_EQ(f.E().NomFichierATraiter, f.Texte("pb.sdq"));
  EXPECT_EQ(f.E().NomProbleme, "pb");
  EXPECT_EQ(f.E().MemoireMemo, "un\r\ndeux\r\ntrois\r\n");
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : pb");
  EXPECT_EQ(f.Compteur(), "1");
  EXPECT_TRUE(f.MenusActifs());
  EXPECT_TRUE(f.P().Case(0).GetFixe());
}

TEST(Ouvrir, UnDossierNestPasUnFichier) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq");
  // The path exists and has the right extension, so testing for existence alone would accept it.
  // The refusal must also leave the open problem in place.
  fs::create_directories(f.Chemin("dossier.sdq"));
  f.dialogues.AttendreOuverture(f.Fichier("dossier.sdq")).AttendreMessage(kNonTrouve);
  f.form->MenuOuvrir->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : pb");
}

TEST(Ouvrir, LigneDeCommandeUneSeuleFoisSansDialogue) {
  FenetreDeTest f;
  const fs::path pb = DossierProblemes(f.documents()) / "pb.sdq";
  EcrireOctets(pb, kProbleme);
  // The window made by the fixture is destroyed first, as the command line is given to a window
  // when it is created.
  f.form.reset();
  f.Creer({DeChemin(pb)});
  f.Montrer();
  const EtatProgramme& e = f.form->Modele().etat;
  EXPECT_EQ(e.NomFichierDeBase, TexteDeChemin(pb));
  // The argument is cleared once used. Otherwise the next "Ouvrir" could take it again instead of
  // showing the dialog, which the cancelled dialog below checks.
  EXPECT_TRUE(e.LigneCommande.empty());
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : pb");
  EXPECT_TRUE(f.form->Modele().Case(0).GetFixe());
  f.dialogues.AttendreOuverture({});
  f.form->MenuOuvrir->trigger();
  EXPECT_EQ(e.NomFichierDeBase, TexteDeChemin(pb));
}

// Checked as the open dialog's choice is.
TEST(Ouvrir, LigneDeCommandeAbsenteFichierNonTrouve) {
  FenetreDeTest f;
  f.form.reset();
  // Scripted before the window exists, since the message comes up while it is being created and
  // shown, with no command from the test.
  f.dialogues.AttendreMessage(kNonTrouve);
  f.Creer({DeChemin(f.documents() / "absent.sdq")});
  // The message box comes after the first paint, never inside it.
  f.dialogues.aChaqueInvite = [&] {
    EXPECT_FALSE(f.form->Modele().etat.PremierAffichage);
    EXPECT_FALSE(f.form->centralWidget()->testAttribute(Qt::WA_WState_InPaintEvent));
  };
  f.Montrer();
  EXPECT_TRUE(f.form->Modele().etat.NomFichierDeBase.empty());
  EXPECT_EQ(f.form->windowTitle(), "Quadrillo");
}

// The commands that replace a modified grid ask first.
struct CasRemplacement {
  // Also becomes the suffix of the test name, where googletest accepts letters, digits and
  // underscores: hence "Recent" without an accent.
  const char* nom;
  std::function<void(FenetreFichiers&)> choisir;   // the prompts before the question: what replaces the grid
  std::function<void(FenetreFichiers&)> annoncer;  // the prompts after the question, when it goes on
  // Triggers the command. It runs its prompts before returning, so whatever they need must already
  // be scripted.
  std::function<void(FenetreFichiers&)> lancer;
  // The expected grid as text, in the form Lignes and TexteGrille give, so digits and given marks
  // are compared together.
  std::function<std::string(FenetreFichiers&)> attendu;  // the grid after it
};

// Holds no state: the window and its files are made afresh inside the test for each command.
class RemplacerUneGrilleModifiee : public ::testing::TestWithParam<CasRemplacement> {};

TEST_P(RemplacerUneGrilleModifiee, AnnulerNonOui) {
  const CasRemplacement& c = GetParam();
  FenetreFichiers f;
  // The lone 9 in cell 5 tells this problem apart from pb, whatever command brings it in.
  f.Ecrire("autre.sdq", Lignes({{5, "9i"}}));
  f.Ecrire("pb.sdq", kProbleme);
  f.dialogues.AttendreOuverture(f.Fichier("autre.sdq"));
  f.form->MenuOuvrir->trigger();  // autre goes second in the recent files
  f.OuvrirProbleme("pb.sdq");
  f.Taper(1, "2");
  const std::string modifiee = TexteGrille(f.P().tabCase);

  // Prompts are scripted in the order they appear, so the file choice has to be queued again
  // before each question, even when the answer then abandons the command.
  c.choisir(f);
  f.dialogues.AttendreQuestion(kModifie, kAnnuler);
  c.lancer(f);
  EXPECT_EQ(TexteGrille(f.P().tabCase), modifiee);
  EXPECT_TRUE(f.E().ProblemeModifie);
  c.choisir(f);
  f.dialogues.AttendreQuestion(kModifie, -1);
  c.lancer(f);
  EXPECT_EQ(TexteGrille(f.P().tabCase), modifiee);
  EXPECT_EQ(f.dialogues.montres.back(), kModifie + "|Voulez-vous enregistrer les modifications ?");

  c.choisir(f);
  f.dialogues.AttendreQuestion(kModifie, kOui);
  c.annoncer(f);
  c.lancer(f);
  EXPECT_EQ(f.Lire("pb_1.sdqi"), modifiee);  // "Oui" took a snapshot first
  EXPECT_EQ(TexteGrille(f.P().tabCase), c.attendu(f)) << c.nom;
  EXPECT_FALSE(f.E().ProblemeModifie);

  // Puts pb back on top of the recent files and "autre" second, which the "Recent" case relies on.
  // The grid is unmodified here, so opening raises no question.
  f.OuvrirProbleme("pb.sdq");
  f.Taper(1, "3");
  c.choisir(f);
  f.dialogues.AttendreQuestion(kModifie, kNon);
  c.annoncer(f);
  c.lancer(f);
  // pb_1 remains from the "Oui" round, so a snapshot wrongly taken on "Non" would be pb_2.
  EXPECT_FALSE(f.Existe("pb_2.sdqi"));
  EXPECT_EQ(TexteGrille(f.P().tabCase), c.attendu(f)) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
      Commandes, RemplacerUneGrilleModifiee,
      ::testing::Values(
            CasRemplacement{"Nouveau", [](FenetreFichiers&) {}, [](FenetreFichiers&) {},
                            [](FenetreFichiers& f) { f.form->MenuNouveau->trigger(); },
                            [](FenetreFichiers&) { return Lignes({}); }},
            // The file is chosen before the question: a cancelled choice saves nothing.
            CasRemplacement{"Ouvrir",
                            [](FenetreFichiers& f) { f.dialogues.AttendreOuverture(f.Fichier("autre.sdq")); },
                            [](FenetreFichiers&) {},
                            [](FenetreFichiers& f) { f.form->MenuOuvrir->trigger(); },
                            [](FenetreFichiers&) { return Lignes({{5, "9i"}}); }},
            CasRemplacement{"Recent", [](FenetreFichiers&) {}, [](FenetreFichiers&) {},
                            [](FenetreFichiers& f) { f.form->MenuMRU[1]->trigger(); },
                            [](FenetreFichiers&) { return Lignes({{5, "9i"}}); }}),
      [](const auto& info) { return std::string(info.param.nom); });

TEST(RemplacerUneGrilleModifiee, SauvegardeRateeGardeLaGrille) {
  FenetreFichiers f;
  f.Taper(0, "4");
  // The grid has no file yet, so "Oui" starts a first save with its own prompts. Cancelling its
  // file dialog must also stop "Nouveau", or the typed 4 would be lost.
  f.dialogues.AttendreQuestion(kModifie, kOui).AttendreQuestion(kVerification, kGarder).AttendreEnregistrement({});
  f.form->MenuNouveau->trigger();
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "4");
  // The open dialog cancelled: no question, and the grid still counts as modified.
  f.dialogues.AttendreOuverture({});
  f.form->MenuOuvrir->trigger();
  EXPECT_TRUE(f.E().ProblemeModifie);
  f.dialogues.AttendreQuestion(kModifie, kAnnuler);
  f.form->MenuNouveau->trigger();
}

TEST(Corriger, SansFichierEtDeuxFois) {
  FenetreFichiers f;
  f.Taper(0, "4");
  f.dialogues.AttendreMessage("Le problème n'a pas été enregistré");
  f.form->MenuCorriger->trigger();
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "4");
  EXPECT_FALSE(f.E().CorrectionDemandee);

  f.Ecrire("pb.sdq", kProbleme);
  // "Non" gives up the typed 4; what follows works on the 5 that pb.sdq holds in cell 0.
  f.dialogues.AttendreOuverture(f.Fichier("pb.sdq")).AttendreQuestion(kModifie, kNon);
  f.form->MenuOuvrir->trigger();
  f.form->MenuCorriger->trigger();
  f.form->MenuCorriger->trigger();  // the givens being typed stay
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "5");
  EXPECT_EQ(f.E().NomFichierATraiter, f.Texte("pb.sdq"));
}

// The snapshots go only once the player says so, "Non" taking Return.
TEST(Corriger, DemandeAvantDeSupprimerLesInstantanes) {
  FenetreFichiers f;
  for (const char* nom : {"pb_1.sdqi", "pb_2.sdqi"}) f.Ecrire(nom, kProbleme);
  f.OuvrirProbleme("pb.sdq", kProbleme);
  f.dialogues.AttendreQuestion(kCorriger, kNon);
  f.form->MenuCorriger->trigger();
  ASSERT_FALSE(f.dialogues.montres.isEmpty());
  EXPECT_EQ(f.dialogues.montres.last().toStdString(),
            "Corriger le problème|Corriger le problème supprimera ses 2 instantanés. Continuer ?");
  EXPECT_EQ(f.dialogues.parDefaut.last(), kNon);
  EXPECT_TRUE(f.Existe("pb_1.sdqi"));
  EXPECT_TRUE(f.Existe("pb_2.sdqi"));
  EXPECT_FALSE(f.E().CorrectionDemandee);
  EXPECT_TRUE(f.P().Case(0).GetFixe());
  EXPECT_EQ(f.Compteur(), "2");

  // Removed on disk while the problem is open: the next question must speak of one snapshot, so
  // the count is taken afresh and not kept from the opening.
  fs::remove(f.Problemes() / "pb_2.sdqi");
  // Closing the box counts as "Non" here, since deleting snapshots cannot be taken back.
  f.dialogues.AttendreQuestion(kCorriger, -1);  // closed without an answer
  f.form->MenuCorriger->trigger();
  EXPECT_EQ(f.dialogues.montres.last().toStdString(),
            "Corriger le problème|Corriger le problème supprimera son instantané. Continuer ?");
  EXPECT_TRUE(f.Existe("pb_1.sdqi"));
  f.dialogues.AttendreQuestion(kCorriger, kOui);
  f.form->MenuCorriger->trigger();
  EXPECT_FALSE(f.Existe("pb_1.sdqi"));
  EXPECT_TRUE(f.E().CorrectionDemandee);
  EXPECT_FALSE(f.P().Case(0).GetFixe());
}

TEST(Corriger, LaCorrectionGardeLeCommentaire) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq", kProbleme + "note\r\n");
  f.form->MenuCorriger->trigger();
  // Cell 80 held a given; the correction made it an ordinary cell, so it can be emptied and must
  // be missing from the rewritten file.
  f.P().Case(80).SetAfficher("");
  f.Taper(79, "6");
  f.dialogues.AttendreQuestion(kVerification, kGarder);  // the few digits typed have several solutions
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{0, "5i"}, {79, "6i"}}) + "note\r\n\r\n");
  EXPECT_FALSE(f.E().CorrectionDemandee);
}

TEST(Corriger, OuvrirUnAutreProblemeFinitLaCorrection) {
  FenetreFichiers f;
  f.Ecrire("autre.sdq", kProbleme);
  f.OuvrirProbleme("pb.sdq");
  f.form->MenuCorriger->trigger();
  // No question about changes is scripted: starting a correction without typing does not make the
  // grid modified.
  f.dialogues.AttendreOuverture(f.Fichier("autre.sdq"));
  f.form->MenuOuvrir->trigger();
  f.Taper(1, "2");
  // If the correction were still on, this save would rewrite autre.sdq with the 2 as a given. It
  // must take a snapshot instead.
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("autre.sdq"), kProbleme);
  EXPECT_TRUE(f.Existe("autre_1.sdqi"));
}

TEST(Renommer, ProblemeNonEnregistre) {
  FenetreFichiers f;
  f.dialogues.AttendreMessage("Le problème n'a pas été enregistré");
  f.form->MenuEnregSous->trigger();
}

TEST(Renommer, SansEtAvecSuppressionPuisRecentIntrouvable) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq", kProbleme + "note\r\n");
  f.Taper(1, "1");
  f.EnregistrerInstantane("pb", 1);
  f.Taper(2, "2");
  f.EnregistrerInstantane("pb", 2);
  const std::string un = f.Lire("pb_1.sdqi"), deux = f.Lire("pb_2.sdqi");
  // The folder has to exist before the save; the name typed there has no extension and gets .sdq.
  fs::create_directories(f.Chemin("Série à part"));

  f.dialogues.AttendreQuestion(kRenommage, kNon).AttendreEnregistrement(f.Fichier("Série à part/neuf"));
  f.form->MenuEnregSous->trigger();
  // The snapshots follow the problem to its new folder and keep their numbers.
  EXPECT_EQ(NomsDans(f.Chemin("Série à part")), (Noms{"neuf.sdq", "neuf_1.sdqi", "neuf_2.sdqi"}));
  EXPECT_EQ(f.Lire("Série à part/neuf.sdq"), kProbleme + "note\r\n");
  EXPECT_EQ(f.Lire("Série à part/neuf_2.sdqi"), deux);
  EXPECT_TRUE(f.Existe("pb.sdq"));
  EXPECT_TRUE(f.Existe("pb_1.sdqi"));
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("Série à part/neuf.sdq"));
  EXPECT_EQ(f.E().NomProbleme, "neuf");
  // The recent list still names the old file, which "Non" has left on disk.
  EXPECT_EQ(f.P().reglages.MRU[0], f.Texte("pb.sdq"));
  EXPECT_EQ(f.Compteur(), "2");
  // The game goes on under the new name.
  f.Taper(3, "3");
  f.form->MenuEnregistrer->trigger();
  const std::string trois = f.Lire("Série à part/neuf_3.sdqi");
  EXPECT_EQ(trois, TexteGrille(f.P().tabCase));

  f.dialogues.AttendreQuestion(kRenommage, kOui).AttendreEnregistrement(f.Fichier("dernier.sdq"));
  f.form->MenuEnregSous->trigger();
  // "Oui" removes the problem and its three snapshots from the old folder but leaves the folder
  // itself.
  EXPECT_EQ(NomsDans(f.Chemin("Série à part")), Noms{});
  EXPECT_EQ(f.Lire("dernier_1.sdqi"), un);
  EXPECT_EQ(f.Lire("dernier_3.sdqi"), trois);
  EXPECT_EQ(f.Compteur(), "3");

  f.Ecrire("vieux.sdq", kProbleme);
  f.dialogues.AttendreOuverture(f.Fichier("vieux.sdq"));
  f.form->MenuOuvrir->trigger();
  f.dialogues.AttendreQuestion(kRenommage, kOui).AttendreEnregistrement(f.Fichier("jeune.sdq"));
  f.form->MenuEnregSous->trigger();
  // The list keeps "vieux" although "Oui" deleted its file. Choosing it must give the message and
  // leave "jeune" open.
  EXPECT_EQ(f.form->MenuMRU[0]->text(), "vieux");
  f.dialogues.AttendreMessage(kNonTrouve);
  f.form->MenuMRU[0]->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("jeune.sdq"));
}

TEST(Renommer, SurSonPropreNomRienNestDetruit) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq");
  f.Taper(1, "1");
  f.EnregistrerInstantane("pb", 1);
  // Source and target are the same file, and both answers agree to destroy: the old files are to
  // go and the target is to be overwritten. Deleting the old set after the copy would lose the
  // only one.
  f.dialogues.AttendreQuestion(kRenommage, kOui)
        .AttendreEnregistrement(f.Fichier("pb.sdq"))
        .AttendreQuestion(kEcraser, kOui);
  f.form->MenuEnregSous->trigger();
  EXPECT_EQ(f.Lire("pb.sdq"), kProbleme);
  EXPECT_TRUE(f.Existe("pb_1.sdqi"));
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_EQ(f.Compteur(), "1");
}

TEST(Renommer, ProblemeDisparuRienNeChange) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq");
  // The source is gone, so the copy cannot be made. The window must keep the old name and not move
  // to a file that was not written.
  fs::remove(f.Chemin("pb.sdq"));
  f.dialogues.AttendreQuestion(kRenommage, kOui).AttendreEnregistrement(f.Fichier("neuf.sdq")).AttendreMessage({});
  f.form->MenuEnregSous->trigger();
  EXPECT_FALSE(f.Existe("neuf.sdq"));
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : pb");
}

TEST(Commentaire, EcritVideOuAnnule) {
  FenetreFichiers f;
  f.OuvrirProbleme("pb.sdq", kProbleme + "ancien\r\n");
  f.Taper(1, "1");
  QString montre;
  // The dialog's initial text is captured in montre: the stored comment is shown without its final
  // line break.
  f.dialogues.AttendreDialogue(QDialog::Accepted, TaperCommentaire("neuf\nété", &montre));
  f.form->MenuCommentaire->trigger();
  EXPECT_EQ(montre, "ancien");
  EXPECT_EQ(f.Lire("pb.sdq"), kProbleme + "neuf\r\nété\r\n\r\n");
  EXPECT_EQ(f.E().MemoireMemo, "neuf\r\nété\r\n");
  EXPECT_TRUE(f.E().ProblemeModifie);  // the grid itself is not written

  f.dialogues.AttendreDialogue(QDialog::Rejected);
  f.form->MenuCommentaire->trigger();
  EXPECT_EQ(f.E().MemoireMemo, "neuf\r\nété\r\n");

  // An empty comment leaves the file: the old one comes back at the next opening.
  f.dialogues.AttendreDialogue(QDialog::Accepted, TaperCommentaire(""));
  f.form->MenuCommentaire->trigger();
  EXPECT_EQ(f.E().MemoireMemo, "");
  EXPECT_EQ(f.Lire("pb.sdq"), kProbleme + "neuf\r\nété\r\n\r\n");
  // The 1 typed at the start has not been saved, since writing a comment does not count as saving
  // the grid; reopening the same problem therefore asks.
  f.dialogues.AttendreQuestion(kModifie, kNon);
  f.form->MenuMRU[0]->trigger();
  // Read back from the file, the comment includes the closing empty line, which the copy in memory
  // lacked just after typing.
  EXPECT_EQ(f.E().MemoireMemo, "neuf\r\nété\r\n\r\n");
}

TEST(Recents, SeptProblemesEtLePlusAncienSort) {
  FenetreFichiers f;
  for (int i = 1; i <= 7; ++i) f.OuvrirProbleme("p" + std::to_string(i) + ".sdq");
  QStringList textes;
  for (QAction* a : f.form->MenuMRU) textes << a->text();
  // Six entries for seven problems: p1, the oldest, has dropped out.
  EXPECT_EQ(textes, (QStringList{"p7", "p6", "p5", "p4", "p3", "p2"}));
  f.form->MenuMRU[3]->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("p4.sdq"));
  EXPECT_EQ(f.P().reglages.MRU[0], f.Texte("p4.sdq"));
  // p4 moves from position 3 to the front, so p7, p6 and p5 slide down by one: p5 lands at 3 and
  // p7 at 1. Nothing is listed twice.
  EXPECT_EQ(f.P().reglages.MRU[3], f.Texte("p5.sdq"));
  EXPECT_EQ(f.form->MenuMRU[1]->text(), "p7");
}

// With nine snapshots the game cannot be saved: the close asks whether to
// quit without it, and keeps the game unless told "Oui".
TEST(Fermeture, AuMaximumDInstantanes) {
  FenetreFichiers f;
  for (int k = 1; k <= 9; ++k) f.Ecrire(NomInstantane("pb", k), kProbleme);
  f.OuvrirProbleme("pb.sdq");
  f.Taper(1, "1");
  for (int reponse : {kNon, -1}) {
    f.dialogues.AttendreQuestion("Nombre maxi d'instantanés atteint", reponse);
    EXPECT_FALSE(f.form->close());
    // "Non" is the default button, so pressing Return keeps the game open.
    EXPECT_EQ(f.dialogues.parDefaut.back(), kNon);
  }
  EXPECT_TRUE(f.dialogues.montres.back().endsWith("Quitter sans l'enregistrer ?"));
  f.dialogues.AttendreQuestion("Nombre maxi d'instantanés atteint", kOui);
  EXPECT_TRUE(f.form->close());
  // Nine snapshots, pb.sdq and fic.txt: quitting without saving wrote nothing.
  EXPECT_EQ(NomsDans(f.Problemes()).size(), 11u);
}

TEST(Fermeture, SansSauverEtSauvegardeAbandonnee) {
  {
    FenetreFichiers f;
    f.OuvrirProbleme("pb.sdq");
    f.Taper(1, "1");
    f.dialogues.AttendreQuestion(kFermeture, kNon);
    // With "Non" there is nothing to save, so the window closes at once, unlike the postponed
    // close after "Oui".
    EXPECT_TRUE(f.form->close());
    EXPECT_EQ(NomsDans(f.Problemes()), (Noms{"fic.txt", "pb.sdq"}));
  }
  FenetreFichiers f;
  f.Taper(0, "4");
  f.dialogues.AttendreQuestion(kFermeture, kOui).AttendreQuestion(kVerification, kGarder).AttendreEnregistrement({});
  EXPECT_FALSE(f.form->close());
  // A close that follows a save comes later, so checking visibility straight after close() would
  // prove nothing.
  Apaiser();
  EXPECT_TRUE(f.form->isVisible());
  // The pending close must be forgotten with the abandoned save, otherwise the next ordinary save
  // would shut the window.
  EXPECT_FALSE(f.E().FermetureDemandee);
  // A later save is only a save.
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"));
  f.form->MenuEnregistrer->trigger();
  Apaiser();
  EXPECT_TRUE(f.form->isVisible());
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{0, "4i"}}));
}

}  // namespace
}  // namespace quadrillo::test
