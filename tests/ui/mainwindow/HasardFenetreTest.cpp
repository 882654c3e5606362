// SPDX-License-Identifier: GPL-3.0-or-later
// A problem checked as it is entered, problems made at random, and the end of
// the game that comes with the last value typed.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>

#include "aids/ControleSaisie.h"
#include "aids/MessagesAides.h"
#include "mainwindow/GenerationHasard.h"
#include "puzzles/GenerateurProblemes.h"
#include "support/GrilleExemple.h"
#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

using Noms = std::vector<std::string>;

// The scripted dialogs record a box as its title, a '|' and its text. This title is therefore both
// what AttendreQuestion waits for and the first half of the record the tests compare.
const QString kVerification = QStringLiteral("Vérification du problème");
const QString kHasard = QStringLiteral("Nouveau problème au hasard");
// Answers are button positions: 0 is "Enregistrer quand même", 1 is "Corriger la saisie". A box
// closed without an answer is scripted as -1.
constexpr int kGarder = 0, kCorriger = 1;

constexpr const char* kSolution = SolutionExemple;
constexpr const char* kUnique = ProblemeExemple;

// Types the digits 1 to 9 of grille into the cells of the same index, row by row, and passes over
// any other character. The string is indexed without a length check, so it must hold at least 81
// characters.
void Saisir(FenetreFichiers& f, const std::string& grille) {
  for (int n = 0; n < 81; ++n)
    if (grille[static_cast<size_t>(n)] >= '1' && grille[static_cast<size_t>(n)] <= '9')
      f.Taper(n, std::string(1, grille[static_cast<size_t>(n)]));
}

TEST(VerificationSaisie, AucuneOuPlusieursSolutionsAvantLePremierEnregistrement) {
  struct Cas {
    const char* nom;
    std::string grille;
    const char* message;
  };
  // Both grids come to 81 characters, 1 + 79 + 1 and 18 + 63. In the second the lone 9 is at index
  // 17, which is row 1, column 8, so cell 8 has no digit left.
  const Cas cas[] = {
      {"deux chiffres", "5" + std::string(79, '.') + "7", messPlusieursSolutions},
      // Row 0 lacks only its 9, which column 8 already holds.
      {"sans issue", "12345678.........9" + std::string(63, '.'), messAucuneSolution},
  };
  // A new window for each case, so that the files and recorded dialogs of one cannot satisfy the
  // checks of the next.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreFichiers f;
    Saisir(f, c.grille);
    f.dialogues.AttendreQuestion(kVerification, kCorriger);
    f.form->MenuEnregistrer->trigger();
    // Stops the test here when no box was shown, since last() may not be called on an empty list.
    ASSERT_FALSE(f.dialogues.montres.isEmpty());
    EXPECT_EQ(f.dialogues.montres.last(), kVerification + '|' + QString::fromUtf8(c.message));
    EXPECT_EQ(f.dialogues.boutons.last(), (QStringList{"Enregistrer quand même", "Corriger la saisie"}));
    EXPECT_EQ(f.dialogues.parDefaut.last(), kCorriger);
    // Back to the grid as it was, unsaved.
    EXPECT_EQ(NomsDans(f.Problemes()), Noms{"fic.txt"});
    EXPECT_TRUE(f.E().NomFichierDeBase.empty());
    EXPECT_TRUE(f.E().ProblemeModifie);
    // Typed digits become givens with the save. As this one was given up, cell 0 must still be an
    // ordinary cell showing what was typed.
    EXPECT_FALSE(f.P().Case(0).GetFixe());
    EXPECT_EQ(f.P().Case(0).GetAfficher(), std::string(1, c.grille[0]));

    // A box closed without an answer corrects too.
    f.dialogues.AttendreQuestion(kVerification, -1);
    f.form->MenuEnregistrer->trigger();
    EXPECT_TRUE(f.E().NomFichierDeBase.empty());

    // The answers are scripted in the order they are needed: the question about the solutions
    // comes first, and the file dialog follows once the grid is kept.
    f.dialogues.AttendreQuestion(kVerification, kGarder).AttendreEnregistrement(f.Fichier("pb.sdq"));
    f.form->MenuEnregistrer->trigger();
    EXPECT_TRUE(f.Existe("pb.sdq"));
    EXPECT_TRUE(f.P().Case(0).GetFixe());
  }
}

TEST(VerificationSaisie, UnProblemeASolutionUniqueSEnregistreSansUnMot) {
  FenetreFichiers f;
  Saisir(f, kUnique);
  f.dialogues.AttendreEnregistrement(f.Fichier("pb.sdq"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.Existe("pb.sdq"));
  // The file dialog is recorded in another list, so an empty montres means that no message or
  // question was shown.
  EXPECT_TRUE(f.dialogues.montres.isEmpty());
}

TEST(VerificationSaisie, GrilleColleeVerifieeUneSeuleFois) {
  FenetreFichiers f;
  // One digit and 80 dots make the 81 cells of a grid.
  QGuiApplication::clipboard()->setText(QStringLiteral("5") + QString(80, QLatin1Char('.')));
  // The question is scripted before the paste, because the paste itself checks the grid.
  f.dialogues.AttendreQuestion(kVerification, kGarder);
  f.form->MenuColler->trigger();
  ASSERT_FALSE(f.dialogues.montres.isEmpty());
  EXPECT_EQ(f.dialogues.montres.last(), kVerification + '|' + QString::fromUtf8(messPlusieursSolutions));
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "5");
  // Kept at the paste: its save does not ask again.
  f.dialogues.AttendreEnregistrement(f.Fichier("colle.sdq"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.Existe("colle.sdq"));

  // "Corriger la saisie" leaves the pasted grid unsaved, and its save asks.
  QGuiApplication::clipboard()->setText(QStringLiteral("6") + QString(80, QLatin1Char('.')));
  f.dialogues.AttendreQuestion(kVerification, kCorriger);
  f.form->MenuColler->trigger();
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "6");
  // The paste has let go of colle.sdq: the new grid has no file, although the grid before it had
  // one.
  EXPECT_TRUE(f.E().NomFichierDeBase.empty());
  f.dialogues.AttendreQuestion(kVerification, kCorriger);
  f.form->MenuEnregistrer->trigger();
}

// A window whose random problems come from a known seed.
struct FenetreHasard : FenetreFichiers {
  explicit FenetreHasard(std::uint64_t g, std::span<const DefinitionNiveau> n = NiveauxStandard()) {
    graine = g;
    niveaux = n;
    Recreer();
  }
  void Recreer() {
    form.reset();
    Creer();
    Montrer();
  }
  ValeursGrille Grille() { return ValeursDesCases(P()); }
  // Asks for the level of that button and waits for the problem.
  void Demander(int bouton) {
    dialogues.AttendreQuestion(kHasard, bouton);
    form->MenuHasard->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->GenerationEnCours(); }, 10000));
  }
};

const DefinitionNiveau& Niveau(const char* nom) { return *NiveauNomme(NiveauxStandard(), nom); }

// A generated problem is playable at once and already has its file, under
// the level, the date and the first free number.
TEST(Hasard, LeNiveauDemandeArriveJouableEtDejaEnregistre) {
  FenetreHasard f(42);
  const std::string date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
  const std::string premier = "Hasard-Moyen-" + date + "-1";
  f.Ecrire(premier + ".sdq", "déjà là");
  const std::string propose = "Hasard-Moyen-" + date + "-2";
  f.Demander(1);
  ASSERT_FALSE(f.dialogues.boutons.isEmpty());
  EXPECT_EQ(f.dialogues.boutons.last(),
            (QStringList{"Facile", "Moyen", "Difficile", "Très difficile", "Diabolique", "Annuler"}));
  const ValeursGrille probleme = ProblemeAuHasard(Niveau("Moyen"), 42);
  EXPECT_EQ(f.Grille(), probleme);
  for (int n = 0; n < 81; ++n) EXPECT_EQ(f.P().Case(n).GetFixe(), probleme[static_cast<std::size_t>(n)] != 0) << n;
  EXPECT_TRUE(f.MenusActifs());
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte(propose + ".sdq"));
  EXPECT_EQ(f.P().reglages.MRU[0], f.Texte(propose + ".sdq"));
  EXPECT_EQ(f.Lire(premier + ".sdq"), "déjà là");
  EXPECT_FALSE(f.E().ProblemeModifie);
  // Its rating beside its name, and as its comment in its file.
  EXPECT_EQ(f.form->windowTitle(), QString::fromStdString("Sudoku : " + propose + " - Niveau : Moyen (Singleton caché)"));
  const std::string fichier = f.Lire(propose + ".sdq");
  EXPECT_NE(fichier.find("\r\nNiveau : Moyen (Singleton caché)\r\n"), std::string::npos) << fichier;
  EXPECT_EQ(f.form->LblStatut->text(), QString::fromStdString("Problème « " + propose + " » enregistré"));

  // The aids, undo and the snapshots work at once.
  f.form->MenuTVPClick();
  const int vide = PremiereCaseNonFixe(f.P().tabCase);
  EXPECT_GT(f.P().Case(vide).GetAfficher().size(), 1u);
  f.P().Case(vide).SetAfficher("");
  f.Taper(vide, "4");
  f.form->MenuDernModifClick();
  EXPECT_EQ(f.P().Case(vide).GetAfficher(), "");
  f.dialogues.AttendreMessage(QStringLiteral("Le cliché a pris le n° 1"));
  f.form->MenuCreerInstantane->trigger();
  EXPECT_TRUE(f.Existe(propose + "_1.sdqi"));

  // The next problem takes the next seed; "Nouveau" forgets the proposed name.
  f.Demander(0);
  EXPECT_EQ(f.Grille(), ProblemeAuHasard(Niveau("Facile"), 43));
  EXPECT_TRUE(f.Existe("Hasard-Facile-" + date + "-1.sdq"));
  f.form->MenuNouveau->trigger();
  f.Taper(0, "5");
  f.dialogues.AttendreQuestion(kVerification, kGarder).AttendreEnregistrement({});
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.dialogues.dialoguesFichiers.last().contains(f.Fichier("") + '|'));
}

TEST(Hasard, AnnulerOuFermerLaQuestionNeChangeRien) {
  FenetreHasard f(7);
  f.Taper(0, "5");
  for (int reponse : {5, -1}) {
    f.Demander(reponse);
    EXPECT_EQ(f.P().Case(0).GetAfficher(), "5");
    EXPECT_EQ(f.P().Case(1).GetAfficher(), "");
  }
  // Asked about the game in progress once the level is chosen.
  f.dialogues.AttendreQuestion(kHasard, 2).AttendreQuestion(QStringLiteral("Le problème a été modifié"), 2);
  f.form->MenuHasard->trigger();
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "5");
}

// The menu offers the rows of the table it is given: one row more, one
// button more, and its problem is of that level.
TEST(Hasard, UnNiveauAjouteALaTableEstOffert) {
  static constexpr DefinitionNiveau niveaux[] = {
      {"Facile", 0, NiveauTechnique::Facile},
      {"Corsé", 5, NiveauTechnique::Difficile},
  };
  FenetreHasard f(9, niveaux);
  f.Demander(1);
  EXPECT_EQ(f.dialogues.boutons.last(), (QStringList{"Facile", "Corsé", "Annuler"}));
  EXPECT_EQ(f.Grille(), ProblemeAuHasard(niveaux[1], 9, niveaux));
  const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  // Written at once under the new level's name.
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("Hasard-Corsé-" + date.toStdString() + "-1.sdq"));
  EXPECT_TRUE(f.Existe("Hasard-Corsé-" + date.toStdString() + "-1.sdq"));
}

// A level that no problem reaches: a box offers to stop after a moment, and
// the grid stays as it was; given a short time, it gives up with a message.
TEST(Hasard, UnNiveauHorsDePorteeSAnnuleOuAbandonne) {
  static constexpr DefinitionNiveau niveaux[] = {
      {"Facile", 0, NiveauTechnique::Facile},
      {"Doublon", 1, NiveauTechnique::Facile},
  };
  FenetreHasard f(3, niveaux);
  f.Taper(0, "5");
  f.dialogues.AttendreQuestion(kHasard, 1).AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  f.form->MenuHasard->trigger();
  const auto montres = f.dialogues.montres.size();
  ASSERT_TRUE(f.form->GenerationEnCours());
  EXPECT_EQ(f.form->BoiteGeneration(), nullptr);
  // Keys wait for the problem.
  f.Cliquer(1, 20, 20);
  QTest::keyClick(f.form.get(), Qt::Key_7);
  EXPECT_EQ(f.P().Case(1).GetAfficher(), "");
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.form->BoiteGeneration() != nullptr; }, 5000));
  EXPECT_FALSE(f.form->menuBar()->isEnabled());
  QTest::mouseClick(f.form->BoiteGeneration()->findChild<QPushButton*>(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form->GenerationEnCours(); }, 5000));
  EXPECT_TRUE(f.form->menuBar()->isEnabled());
  EXPECT_EQ(f.P().Case(0).GetAfficher(), "5");
  EXPECT_EQ(f.dialogues.montres.size(), montres);

  f.delaiHasard = std::chrono::milliseconds(100);
  f.Recreer();
  f.dialogues.AttendreQuestion(kHasard, 1).AttendreMessage(MessageHorsDelai(niveaux[1]));
  f.form->MenuHasard->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form->GenerationEnCours(); }, 5000));
  EXPECT_EQ(f.dialogues.montres.last(), MessageHorsDelai(niveaux[1]));
}

TEST(Hasard, LaGraineDeLaLigneDeCommande) {
  QStringList arguments{"--graine", "77", "pb.sdq"};
  std::vector<std::string> bruts{"--graine", "77", "pb.sdq"};
  OptionGraine lue = RetirerGraine(arguments, bruts);
  EXPECT_EQ(lue.graine, 77u);
  EXPECT_TRUE(lue.refus.isEmpty());
  EXPECT_EQ(arguments, QStringList{"pb.sdq"});
  EXPECT_EQ(bruts, std::vector<std::string>{"pb.sdq"});

  // A file name where the number goes: the file stays to be opened, and the
  // player learns what the option expects.
  arguments = {"--graine", "pb.sdq"};
  bruts = {"--graine", "pb.sdq"};
  lue = RetirerGraine(arguments, bruts);
  EXPECT_EQ(lue.graine, std::nullopt);
  EXPECT_EQ(lue.refus, QStringLiteral("L'option --graine attend un nombre, par exemple « --graine 42 » : "
                                      "« pb.sdq » n'en est pas un."));
  EXPECT_EQ(arguments, QStringList{"pb.sdq"});
  EXPECT_EQ(bruts, std::vector<std::string>{"pb.sdq"});

  arguments = {"pb.sdq", "--graine"};
  bruts = {};
  lue = RetirerGraine(arguments, bruts);
  EXPECT_EQ(lue.graine, std::nullopt);
  EXPECT_EQ(lue.refus, QStringLiteral("L'option --graine attend un nombre, par exemple « --graine 42 »."));
  EXPECT_EQ(arguments, QStringList{"pb.sdq"});
  arguments = {"pb.sdq"};
  lue = RetirerGraine(arguments, bruts);
  EXPECT_EQ(lue.graine, std::nullopt);
  EXPECT_TRUE(lue.refus.isEmpty());
  EXPECT_EQ(arguments, QStringList{"pb.sdq"});
}

// The grid of kSolution typed in, cell 80 left empty and active.
void PresqueFinie(FenetreFichiers& f, int videAussi = -1) {
  // videAussi leaves a second cell empty. Its default of -1 matches no index, so all of cells 0 to
  // 79 are typed.
  for (int n = 0; n < 80; ++n)
    if (n != videAussi) f.Taper(n, std::string(1, kSolution[n]));
  // Keys go to the active cell, so the click decides where the tests' last digit lands.
  f.Cliquer(80, 20, 20);
  ASSERT_EQ(f.E().CaseActive, 80);
}

TEST(FinDePartie, LaDerniereValeurTapeeVerifieLaGrille) {
  struct Cas {
    const char* nom;
    Qt::Key touche;
    const char* message;
  };
  // 9 is the digit that completes the solution. 8 fills the grid as well but makes it wrong, so
  // both cases reach the check and differ in its message.
  const Cas cas[] = {
      {"juste", Qt::Key_9, messTermine},
      {"fausse", Qt::Key_8, messPasLaSolution},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreFichiers f;
    PresqueFinie(f);
    f.dialogues.AttendreMessage(QString::fromUtf8(c.message));
    QTest::keyClick(f.form.get(), c.touche);
    // The digit keys have consecutive codes, so Key_9 - Key_0 is 9 and gives the character '9'.
    EXPECT_EQ(f.P().Case(80).GetAfficher(), std::string(1, static_cast<char>('0' + (c.touche - Qt::Key_0))));
    // A second digit makes small digits again: no new message.
    QTest::keyClick(f.form.get(), Qt::Key_1);
    // Two characters in the cell are small digits and no longer a value, so the grid is not full
    // any more. One message was scripted, for the first key.
    EXPECT_EQ(f.P().Case(80).GetAfficher().size(), 2u);
  }
}

TEST(FinDePartie, RienTantQuUneCaseResteVide) {
  FenetreFichiers f;
  // Cell 3 stays empty too, so the 9 typed in cell 80 does not fill the grid.
  PresqueFinie(f, 3);
  QTest::keyClick(f.form.get(), Qt::Key_9);
  EXPECT_EQ(f.P().Case(80).GetAfficher(), "9");
  EXPECT_TRUE(f.dialogues.montres.isEmpty());
}

}  // namespace
}  // namespace quadrillo::test
