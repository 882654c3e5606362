// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "../plugin/Grilles.h"
#include "files/FormatGrille.h"
#include "import/Importation.h"
#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Runs the import command of the window with a real plug-in and saved web pages, from the choice
// of a page to the saved problem. The page comes from the open dialog or from the line a special
// browser leaves in a hand-over file; the site table then leads to the library that reads the
// grid, which is checked, shown and given a name. Each test queues the answers in the order the
// command asks for them, triggers the menu, and compares screen, state and files. A failed import
// must leave the game in progress untouched.
const QString kModifie = QStringLiteral("Le problème a été modifié");
const QString kNavigateur = QStringLiteral("Utilisation du navigateur spécial");
const QString kFermeture = QStringLiteral("Fermeture du problème");
const QString kTitreOuverture = QStringLiteral("Ouvrir le fichier code source de la page");
const QString kFiltre = QStringLiteral("Fichiers texte (*.txt);;Pages web (*.html *.htm)");
// Positions of the buttons in the question boxes: the scripted answers are indexes, so they depend
// on the order of the buttons.
constexpr int kOui = 0, kNon = 1, kAnnuler = 2;
// Area inside a cell that is searched for the colour of a large digit.
const QRect kGrandChiffre(14, 2, 24, 40);
const QString kPasOrdinaire = QString::fromStdString(ErreurDe(RefusLecture::PasUnFichierOrdinaire).texte);

#ifdef _WIN32
const char* const kNomNavigateur = "Rizadirero.exe";
#else
const char* const kNomNavigateur = "Rizadirero";
#endif

// A shown window whose program folder holds the real plug-in and site table.
struct FenetreImport : FenetreFichiers {
  // Copies, not the built files themselves, so that a test can overwrite or remove the site table
  // without spoiling the next one.
  FenetreImport() {
    fs::copy_file(fs::path(QUADRILLO_PROGRAM_DIR) / NomTableDesSites, programme() / NomTableDesSites);
    fs::copy_file(QUADRILLO_GLANEUR, programme() / fs::path(QUADRILLO_GLANEUR).filename());
  }

  // A copy of the fixture page in the documents folder, its text changed from de to vers.
  QString Page(const std::string& fixture, const std::string& de = {}, const std::string& vers = {}) {
    std::string texte = LireOctets(fs::path(QUADRILLO_FIXTURES_PLUGIN) / fixture);
    if (!de.empty()) {
      // Only the first occurrence is replaced, so the text given must first appear at the spot
      // meant.
      const auto p = texte.find(de);
      // EXPECT and not ASSERT, which cannot be used in a function that returns a value; the test
      // below then keeps replace from throwing on npos.
      EXPECT_NE(p, std::string::npos) << de;
      if (p != std::string::npos) texte.replace(p, de.size(), vers);
    }
    EcrireOctets(documents() / fixture, texte);
    return DeChemin(documents() / fixture);
  }
  void Table(const std::string& texte) { EcrireOctets(programme() / NomTableDesSites, texte); }
  QString Navigateur() {
    // A stub that only has to exist: its launch is scripted by AttendreLancement. When it is in
    // the program folder, the command first asks whether to use the browser.
    EcrireOctets(programme() / kNomNavigateur, "#!/bin/sh\n");
    return DeChemin(programme() / kNomNavigateur);
  }
  fs::path Passage() const { return documents() / NomFichierPassage; }
  // The special browser as it ends: the hand-over file holds this line.
  std::function<void()> Laisse(const std::string& ligne) {
    // The line is copied into the closure, but the window is held by pointer, so the closure must
    // not be run once the window is gone.
    return [this, ligne] { EcrireOctets(Passage(), ligne + "\r\n"); };
  }

  // The givens on screen, "0" for any other cell.
  std::string Donnees() {
    std::string g;
    // A digit that is shown but is not a given also reads as "0", so a grid imported without its
    // fixed marks fails the comparison.
    for (int n = 0; n < 81; ++n) g += P().Case(n).GetFixe() ? P().Case(n).GetAfficher() : "0";
    return g;
  }
  // A problem file with those givens.
  static std::string Fichier81(std::string_view donnees) {
    // Keyed by cell number, with empty cells left out: a "5" in cell 0 gives the entry {0, "5i"}.
    std::map<int, std::string> lignes;
    for (int n = 0; n < 81; ++n)
      if (donnees[static_cast<size_t>(n)] != '0') lignes[n] = std::string(1, donnees[static_cast<size_t>(n)]) + "i";
    return Lignes(lignes);
  }
};

TEST(ImportFenetre, LesPagesDesTroisSites) {
  struct Cas {
    const char* fixture;
    std::string_view grille;
    std::string nom;
  };
  const Cas cas[] = {
      {"esudoku.html", essai::grilleA, "e-sudoku-4521"},
      {"esudoku_minuscules.html", essai::grilleB, "e-sudoku-812"},
      {"lesudokulobs.html", essai::grilleA, "SudokuNouvelObs-SudokuNo1234-Expert"},
      {"programmetv.html", essai::grilleC, "ProgrammeTv_Grilledu12-03-2024_Niveau4-5"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fixture);
    FenetreImport f;
    f.OuvrirProbleme("ancien.sdq");
    // Left over from the problem open before; the import must clear it, or it would end up
    // attached to the new problem.
    f.E().MemoireMemo = "ancien commentaire\r\n";
    const QString page = f.Page(c.fixture);
    // The name is given without an extension; the file written further down has ".sdq" added.
    f.dialogues.AttendreOuverture(page).AttendreEnregistrement(f.Fichier(c.nom));
    f.form->MenuTelecharger->trigger();

    // Three file dialogs: the opening of "ancien.sdq", the choice of the page, then the name to
    // save under.
    ASSERT_EQ(f.dialogues.dialoguesFichiers.size(), 3);
    EXPECT_EQ(f.dialogues.dialoguesFichiers[1], kTitreOuverture + '|' + DeChemin(f.documents()) + '|' + kFiltre);
    // An entry is made of fields separated by bars, title first; field 1 is the path offered.
    EXPECT_EQ(f.dialogues.dialoguesFichiers[2].section('|', 1, 1), f.Fichier(c.nom));  // the proposed name
    // A page chosen by hand goes through the hand-over file too, just as if the browser had left
    // it.
    EXPECT_EQ(LireOctets(f.Passage()), TexteDeChemin(VersChemin(page)) + "\r\n");
    EXPECT_EQ(f.Donnees(), c.grille);
    EXPECT_EQ(f.Lire(c.nom + ".sdq"), FenetreImport::Fichier81(c.grille));
    EXPECT_EQ(f.E().NomFichierDeBase, f.Texte(c.nom + ".sdq"));
    EXPECT_EQ(f.P().reglages.MRU[0], f.Texte(c.nom + ".sdq"));
    EXPECT_EQ(f.form->windowTitle(), QString::fromStdString("Sudoku : " + c.nom));
    EXPECT_EQ(f.E().MemoireMemo, "");
    EXPECT_FALSE(f.E().ProblemeModifie);
    EXPECT_TRUE(f.MenusActifs());
    EXPECT_EQ(f.Compteur(), "0");
    // The active cell is the first one without a given, ready for typing.
    EXPECT_EQ(f.E().CaseActive, static_cast<int>(c.grille.find('0')));
    // One given is enough to check that the digits are drawn in the colour of givens.
    const int donnee = static_cast<int>(c.grille.find_first_not_of('0'));
    EXPECT_TRUE(f.Contient(donnee, kGrandChiffre, DfltCouleurFixe));
  }
}

// A cancelled name leaves the imported problem on screen, playable and
// guarded by the question, without a file: its save asks a name again and
// never writes a snapshot of the problem open before.
TEST(ImportFenetre, NavigateurSpecialPuisNomAnnule) {
  FenetreImport f;
  f.OuvrirProbleme("ancien.sdq");
  const QString navigateur = f.Navigateur();
  const QString page = f.Page("esudoku.html");
  // Yes to the browser, which leaves the path of the page, then an empty answer that cancels the
  // name.
  f.dialogues.AttendreQuestion(kNavigateur, kOui)
      .AttendreLancement(navigateur, f.Laisse(TexteDeChemin(VersChemin(page))))
      .AttendreEnregistrement({});
  f.form->MenuTelecharger->trigger();
  // Compared character by character, including the unusual "\n\r" order of the line ends.
  EXPECT_EQ(f.dialogues.montres.value(0),
            kNavigateur + "|OUI=Vous voulez utiliser le navigateur spécial\n\r"
                          "NON=Le code source de la page web est déjà enregistré\n\r(Voir le Mode d'emploi)");
  EXPECT_EQ(f.Donnees(), essai::grilleA);
  EXPECT_TRUE(f.E().ProblemeModifie);
  // The old name must be gone: with "ancien.sdq" still there, the next save would write a snapshot
  // of that problem instead of asking for a name.
  EXPECT_EQ(f.E().NomFichierDeBase, "");
  EXPECT_TRUE(f.MenusActifs());
  EXPECT_EQ(f.Lire("ancien.sdq"), kProbleme);

  // Cancelling the question keeps the window open, which shows that the nameless import counts as
  // unsaved work.
  f.dialogues.AttendreQuestion(kFermeture, kAnnuler);
  EXPECT_FALSE(f.form->FormCloseQuery());
  f.dialogues.AttendreEnregistrement(f.Fichier("importé"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_EQ(f.Lire("importé.sdq"), FenetreImport::Fichier81(essai::grilleA));
  EXPECT_FALSE(f.Existe("ancien_1.sdqi"));

  // "Non" goes to the open dialog; "Annulez", a browser that left
  // "Annulation" or could not start end the command in silence.
  f.dialogues.AttendreQuestion(kNavigateur, kNon).AttendreOuverture({});
  f.form->MenuTelecharger->trigger();
  f.dialogues.AttendreQuestion(kNavigateur, kAnnuler);
  f.form->MenuTelecharger->trigger();
  f.dialogues.AttendreQuestion(kNavigateur, kOui).AttendreLancement(navigateur, f.Laisse("Annulation"));
  f.form->MenuTelecharger->trigger();
  // The last argument makes the launch itself fail; no message is expected.
  f.dialogues.AttendreQuestion(kNavigateur, kOui).AttendreLancement(navigateur, {}, false);
  f.form->MenuTelecharger->trigger();
  // The four abandoned commands have changed nothing.
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("importé.sdq"));
}

// Every failure says what it says and leaves the game in progress as it was,
// still marked modified.
TEST(ImportFenetre, EchecsSansRienChanger) {
  struct Cas {
    const char* nom;
    std::function<void(FenetreImport&)> preparer;  // scripts what follows the save question
    QStringList messages;                          // empty string: the system's text
  };
  const QString pageInconnue = QStringLiteral("Page inconnue --> pas de scanner pour ce site");
  // The closures capture by value because they are stored in the table of cases and run long after
  // these arguments have gone.
  auto page = [](const char* fixture, std::string de = {}, std::string vers = {}) {
    return [=](FenetreImport& f) { f.dialogues.AttendreOuverture(f.Page(fixture, de, vers)); };
  };
  auto avecTable = [&](const std::string& table, const char* fixture = "esudoku.html") {
    return [=](FenetreImport& f) {
      f.Table(table);
      // The table is in place before the page is queued, and so before the command reads it.
      page(fixture)(f);
    };
  };
  // Ends at "lib=" so that each case can add the library it wants tried; the signature matches the
  // e-sudoku page.
  const std::string sansLib = std::string("signature=sudoku\r\ntitre=e-sudoku\r\nlib=");
  const std::string sansGridLoading = fs::path(QUADRILLO_SANS_GRIDLOADING).filename().string();
  const std::vector<Cas> cas = {
      {"page choisie absente",
       [](FenetreImport& f) { f.dialogues.AttendreOuverture(DeChemin(f.documents() / "absente.html")); },
       {"@docs/absente.html : Fichier non trouvé"}},
      {"fichier de passage absent",
       [](FenetreImport& f) { f.dialogues.AttendreQuestion(kNavigateur, kOui).AttendreLancement(f.Navigateur()); },
       {"@docs/StockeSource.ini : Fichier non trouvé"}},
      {"passage vers une page absente",
       [](FenetreImport& f) {
         // Unlike a missing page picked in the dialog, one named by the hand-over file ends the
         // command without a message.
         f.dialogues.AttendreQuestion(kNavigateur, kOui)
             .AttendreLancement(f.Navigateur(), f.Laisse(TexteDeChemin(f.documents() / "absente.html")));
       },
       {}},
      {"page illisible (un dossier)",
       [](FenetreImport& f) {
         // A folder exists but cannot be read as a page, so the message is the system's own and
         // its wording is not compared.
         fs::create_directory(f.documents() / "dossier.html");
         f.dialogues.AttendreOuverture(DeChemin(f.documents() / "dossier.html"));
       },
       {""}},
      {"page d'aucun site",
       [](FenetreImport& f) {
         EcrireOctets(f.documents() / "autre.html", "<html><body>Grille du jour</body></html>");
         f.dialogues.AttendreOuverture(DeChemin(f.documents() / "autre.html"));
       },
       {pageInconnue}},
      {"table des sites abimee", avecTable("signature=sudoku\r\nmauvaise ligne\r\n"), {"= sign not found", pageInconnue}},
      {"table des sites absente",
       [&](FenetreImport& f) {
         fs::remove(f.programme() / NomTableDesSites);
         page("esudoku.html")(f);
       },
       {"File not found", pageInconnue}},
      {"bibliotheque absente", avecTable(sansLib + "absente.so\r\n"), {"absente.so : Fichier Library non trouvée"}},
#ifndef _WIN32
      // Found on the library search path, but not in the program folder.
      {"bibliotheque du systeme", avecTable(sansLib + "libc.so.6\r\n"), {"libc.so.6 : Fichier Library non trouvée"}},
      // The loader would wait for a writer for good: refused before it is loaded.
      {"bibliotheque: un tube",
       [&](FenetreImport& f) {
         // A failed ASSERT leaves only this lambda; the loop goes on with the case.
         ASSERT_EQ(::mkfifo((f.programme() / "tube.so").c_str(), 0600), 0);
         avecTable(sansLib + "tube.so\r\n")(f);
       },
       {"tube.so : " + kPasOrdinaire}},
      {"bibliotheque: un lien vers un tube",
       [&](FenetreImport& f) {
         // The pipe lies outside the program folder and only the link is inside, so the check has
         // to follow the link and look at its target.
         ASSERT_EQ(::mkfifo((f.documents() / "tube").c_str(), 0600), 0);
         fs::create_symlink(f.documents() / "tube", f.programme() / "lien.so");
         avecTable(sansLib + "lien.so\r\n")(f);
       },
       {"lien.so : " + kPasOrdinaire}},
      {"bibliotheque: un peripherique", avecTable(sansLib + "/dev/zero\r\n"), {"/dev/zero : " + kPasOrdinaire}},
      {"bibliotheque: un dossier",
       [&](FenetreImport& f) {
         // A folder gets the "not found" message, not the one for pipes and devices.
         fs::create_directory(f.programme() / "dossier.so");
         avecTable(sansLib + "dossier.so\r\n")(f);
       },
       {"dossier.so : Fichier Library non trouvée"}},
#endif
      {"sans gridLoading, dans le dossier du programme",
       [&](FenetreImport& f) {
         // Found by its bare name once it is in the program folder; the next case reaches the same
         // library by its full path without copying it.
         fs::copy_file(QUADRILLO_SANS_GRIDLOADING, f.programme() / sansGridLoading);
         avecTable(sansLib + sansGridLoading + "\r\n")(f);
       },
       {"gridLoading non trouvée dans le fichier Library"}},
      {"sans gridLoading, par son chemin", avecTable(sansLib + QUADRILLO_SANS_GRIDLOADING + "\r\n"),
       {"gridLoading non trouvée dans le fichier Library"}},
      {"titre de site inconnu du greffon",
       avecTable(std::string("signature=sudoku\r\ntitre=E-sudoku\r\nlib=") + fs::path(QUADRILLO_GLANEUR).filename().string()),
       {"La grille est vide : abandon"}},
      {"une lettre dans une case", page("esudoku.html", "value=\"3\"", "value=\"x\""),
       {"La page donne autre chose qu'un chiffre en ligne 1, colonne 2 : abandon"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreImport f;
    f.OuvrirProbleme("ancien.sdq");
    // Marks the game as modified, so the command begins with the save question, answered "Non"
    // below.
    f.Taper(10, "4");
    f.dialogues.AttendreQuestion(kModifie, kNon);
    // Queues its dialogs between the save question and the error messages, the order in which the
    // command shows them.
    c.preparer(f);
    // Taken by copy, since the placeholder for the documents folder is filled in for this window
    // and the table of cases is const.
    for (QString m : c.messages) {
      m.replace("@docs", DeChemin(f.documents()));
#ifdef _WIN32
      m = QDir::toNativeSeparators(m);  // the paths as the player sees them there
#endif
      f.dialogues.AttendreMessage(m);
    }
    // Taken just before the command, with the typed 4 included, so the comparison also proves that
    // unsaved play survives.
    const std::string avant = TexteGrille(f.P().tabCase);
    f.form->MenuTelecharger->trigger();
    EXPECT_EQ(TexteGrille(f.P().tabCase), avant);
    EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("ancien.sdq"));
    EXPECT_EQ(f.form->windowTitle(), "Sudoku : ancien");
    EXPECT_TRUE(f.E().ProblemeModifie);
    EXPECT_TRUE(f.MenusActifs());
  }
}

// A long title full of slashes is proposed as one file name in the problems folder.
TEST(ImportFenetre, TitreLongAvecBarres) {
  FenetreImport f;
  std::string titre;
  // 300 characters, more than a file name of 255 bytes can hold, with a slash in every group of
  // three.
  for (int i = 0; i < 100; ++i) titre += "a/.";
  f.dialogues.AttendreOuverture(f.Page("lesudokulobs.html", "1234 - Expert", titre));
  f.dialogues.AttendreEnregistrement({});
  f.form->MenuTelecharger->trigger();
  // No problem was opened first, so entry 0 is the choice of the page and entry 1 the save dialog.
  const QString propose = f.dialogues.dialoguesFichiers.value(1).section('|', 1, 1);
  const fs::path chemin = VersChemin(propose);
  // A slash left in the title would show here as an additional folder.
  EXPECT_EQ(chemin.parent_path(), f.Problemes());
  const std::string nom = TexteDeChemin(chemin.filename());
  // At most 240 bytes and ".sdq"; a snapshot ending in "_1.sdqi" then takes 247, still under 255.
  EXPECT_LE(nom.size(), 244u);
  EXPECT_EQ(nom.find('/'), std::string::npos);
  // Each slash turns into a dash while the dots stay: "a/.a/." becomes "a-.a-.".
  EXPECT_TRUE(nom.starts_with("SudokuNouvelObs-SudokuNoa-.a-.")) << nom;
  EXPECT_TRUE(nom.ends_with(".sdq")) << nom;
  // Cancelling the name does not undo the import.
  EXPECT_EQ(f.Donnees(), essai::grilleA);
}

// An imported grid is counted as an entered one; "Corriger la saisie" leaves
// it unsaved with every cell open to correction, givens included.
TEST(ImportFenetre, GrilleSansSolutionVerifiee) {
  const QString kVerification = QStringLiteral("Vérification du problème");
  // First the button that goes back to correct, then the one that saves all the same.
  for (int bouton : {1, 0}) {
    SCOPED_TRACE(bouton);
    FenetreImport f;
    // A second 3 in the first row.
    f.dialogues.AttendreOuverture(f.Page("esudoku.html", "value=\"5\"", "value=\"3\""));
    f.dialogues.AttendreQuestion(kVerification, bouton);
    // Queued only when the problem is kept: going back to correct must not ask for a name.
    if (bouton == 0) f.dialogues.AttendreEnregistrement(f.Fichier("e-sudoku-4521"));
    f.form->MenuTelecharger->trigger();
    ASSERT_FALSE(f.dialogues.montres.isEmpty());
    EXPECT_TRUE(f.dialogues.montres.last().endsWith(QStringLiteral("Ce problème n'a aucune solution : vérifiez les chiffres donnés.")));
    EXPECT_EQ(f.P().Case(0).GetAfficher(), "3");
    // Kept, the 3 becomes a given, has its file and is no longer marked modified; sent back, it
    // stays an ordinary digit without a file, still marked modified.
    EXPECT_EQ(f.P().Case(0).GetFixe(), bouton == 0);
    EXPECT_EQ(f.Existe("e-sudoku-4521.sdq"), bouton == 0);
    EXPECT_EQ(f.E().ProblemeModifie, bouton != 0);
  }
}

}  // namespace
}  // namespace quadrillo::test
