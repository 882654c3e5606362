// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and "Rétablir" in the window: they act on the game on screen only.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "import/Importation.h"
#include "support/GrilleExemple.h"
#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

const QString kModifie = QStringLiteral("Le problème a été modifié");
constexpr int kOui = 0, kNon = 1;

// The candidates of this problem hold values at once.
constexpr const char* kProbleme81 = ProblemeExemple;

// Turns 81 characters read row by row, '.' for an empty cell, into the file form Lignes writes. A
// string starting ".5" gives an empty line, then "5i". The text must hold at least 81 characters,
// since each index is read unchecked.
std::string FichierDe(std::string_view grille) {
  std::map<int, std::string> lignes;
  for (int n = 0; n < 81; ++n)
    if (grille[static_cast<size_t>(n)] != '.') lignes[n] = std::string(1, grille[static_cast<size_t>(n)]) + "i";
  return Lignes(lignes);
}

struct FenetreDefaire : FenetreFichiers {
  // The base constructor has already made and shown a window, so that one is dropped first.
  // dossierDonnees must be set before Creer() for the new window to start with it, and the setting
  // comes last because P() reaches the model through the new form.
  FenetreDefaire() {
    // Made again with a recovery folder, as the program runs.
    form.reset();
    dossierDonnees = dossier.chemin / "donnees";
    Creer();
    Montrer();
    P().reglages.VerifSequentiels = false;
  }

  void Touche(Qt::Key cle, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(form.get(), cle, mods); }

  // Every cell whole: digits, strike-outs, colours, given or not.
  std::vector<std::string> Grille() {
    // One string per cell, in the order digits, strike-outs, colours, given mark, so that two
    // grids compare with one ==. A typed cell holding 2 and 9 with nothing struck reads "29||00|";
    // a given ends in "|F".
    std::vector<std::string> g;
    for (int n = 0; n < 81; ++n) {
      const TCase& c = P().Case(n);
      g.push_back(c.GetAfficher() + '|' + c.GetIgnorer() + '|' + c.GetCouleurs() + (c.GetFixe() ? "|F" : "|"));
    }
    return g;
  }

  // The "Edition" items shown as the menu drops down, by caption.
  QStringList Articles() {
    // Run the drop-down handler first, as opening the menu would, so that captions and visibility
    // are up to date before they are read.
    form->MenuEditionClick();
    QStringList l;
    // The order is fixed: undo, redo, then undo for the whole cell. Tests compare the list exactly
    // or pick a caption by its position.
    for (QAction* a : {form->MenuDernModif, form->MenuRetablir, form->MenuAnnulToutCase})
      if (a->isVisible()) l << a->iconText();
    return l;
  }
  // Reads the flags as they stand, without the refresh Articles() does: whatever replaced the grid
  // must have hidden the items itself.
  bool RienAAnnuler() const {
    return !form->MenuDernModif->isVisible() && !form->MenuAnnulToutCase->isVisible() &&
           !form->MenuRetablir->isVisible();
  }

  // A game under way: typed digits, then the candidates and the n-tuples.
  void Jouer() {
    // Leaves four steps to undo: two typed digits in different cells, then two aids. The closing
    // check proves that the last aid was recorded and that nothing waits to be redone. A failed
    // ASSERT here leaves only this method, not the calling test.
    Touche(Qt::Key_Tab);
    Touche(Qt::Key_8);
    Touche(Qt::Key_Tab);
    Touche(Qt::Key_9);
    form->MenuTVP->trigger();
    form->MenuNtuplesLignes->trigger();
    ASSERT_EQ(Articles(), QStringList{"Annuler Rech des n-tuples"});
  }
};

// One way to replace the grid. nom becomes the end of the test's name, so it must be unique and
// made of letters, digits or underscores; remplacer sets up the dialog answers it expects, then
// runs the command.
struct CasRemplacement {
  const char* nom;
  std::function<void(FenetreDefaire&)> remplacer;
};

class RemplacerLaGrille : public testing::TestWithParam<CasRemplacement> {};

// A grid replaced as a whole starts a journal of its own: Ctrl+Z, Ctrl+Y and
// the undo commands bring nothing of the game before back.
TEST_P(RemplacerLaGrille, RienDuJeuPrecedentNeRevient) {
  FenetreDefaire f;
  f.OuvrirProbleme("pb.sdq", FichierDe(kProbleme81));
  // Saved before the game starts: the "Instantane" case reopens this snapshot, and "Corriger" is
  // asked about it.
  f.EnregistrerInstantane("pb", 1);
  f.Jouer();
  // One undo too, so that "Rétablir" has something to give.
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  // The item's own flag may lag behind the undo just made; when it is still hidden, Articles()
  // refreshes the menu and the caption is looked for there.
  ASSERT_TRUE(f.form->MenuRetablir->isVisible() || f.Articles().contains(f.form->MenuRetablir->iconText()))
      << f.Articles().join(',').toStdString();

  GetParam().remplacer(f);
  // Checked before any call to Articles(), which would refresh the items and hide a replacement
  // that left them showing.
  EXPECT_TRUE(f.RienAAnnuler());
  const std::vector<std::string> remplacee = f.Grille();
  f.form->ActiverMenusProbleme(true);  // so that the shortcuts reach the items
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  f.Touche(Qt::Key_Y, Qt::ControlModifier);
  // The handlers are also called directly, because a hidden item could stop the command before it
  // reached the journal.
  f.form->MenuDernModifClick();
  f.form->MenuAnnulToutCaseClick();
  f.form->MenuRetablirClick();
  EXPECT_EQ(f.Grille(), remplacee);
  EXPECT_TRUE(f.Articles().isEmpty());
}

// A page of e-sudoku in the documents folder, the plug-in and its table beside the program.
QString PreparerImport(FenetreDefaire& f) {
  // copy_file throws when the target exists, so this can run only once per window folder. The
  // returned path is what the open dialog is to answer.
  fs::copy_file(fs::path(QUADRILLO_PROGRAM_DIR) / NomTableDesSites, f.programme() / NomTableDesSites);
  fs::copy_file(QUADRILLO_GLANEUR, f.programme() / fs::path(QUADRILLO_GLANEUR).filename());
  fs::copy_file(fs::path(QUADRILLO_FIXTURES_PLUGIN) / "esudoku.html", f.documents() / "esudoku.html");
  return DeChemin(f.documents() / "esudoku.html");
}

INSTANTIATE_TEST_SUITE_P(
    Defaire, RemplacerLaGrille,
    testing::Values(
        CasRemplacement{"Ouvrir",
                        [](FenetreDefaire& f) {
                          // Resumed from its snapshot: a grid read too.
                          f.dialogues.AttendreOuverture(f.Fichier("pb.sdq")).AttendreQuestion(kModifie, kNon);
                          f.AttendreReprise("pb.sdq", 0);
                          f.form->MenuOuvrir->trigger();
                        }},
        CasRemplacement{"FichierRecent",
                        [](FenetreDefaire& f) {
                          f.dialogues.AttendreQuestion(kModifie, kNon);
                          f.AttendreReprise("pb.sdq", 1);
                          f.form->MenuMRU[0]->trigger();
                        }},
        CasRemplacement{"Instantane",
                        [](FenetreDefaire& f) {
                          f.dialogues.AttendreDialogue(QDialog::Accepted, ChoisirInstantane("pb_1"))
                              .AttendreQuestion(kModifie, kNon);
                          f.form->MenuOuvrirInstantane->trigger();
                          EXPECT_EQ(TexteGrille(f.P().tabCase), f.Lire("pb_1.sdqi"));
                        }},
        CasRemplacement{"Secours",
                        [](FenetreDefaire& f) {
                          // The copy of a game left by a crash, found by this window's slot.
                          f.form->EntretenirSecours();
                          f.form->AttendreSecours();
                          ASSERT_TRUE(fs::exists(f.form->FichierSecours()));
                          f.Touche(Qt::Key_Tab);
                          f.Touche(Qt::Key_2);
                          f.dialogues.AttendreQuestion(QStringLiteral("Partie non enregistrée"), kOui);
                          ASSERT_TRUE(f.form->DemarrerSecours());
                        }},
        CasRemplacement{"Coller",
                        [](FenetreDefaire& f) {
                          QGuiApplication::clipboard()->setText(QString::fromLatin1(kProbleme81));
                          f.dialogues.AttendreQuestion(kModifie, kNon);
                          f.form->MenuColler->trigger();
                        }},
        CasRemplacement{"Import",
                        [](FenetreDefaire& f) {
                          const QString page = PreparerImport(f);
                          f.dialogues.AttendreQuestion(kModifie, kNon).AttendreOuverture(page).AttendreEnregistrement({});
                          f.form->MenuTelecharger->trigger();
                          ASSERT_TRUE(f.P().Case(0).GetFixe() || f.P().Case(1).GetFixe());
                        }},
        CasRemplacement{"Nouveau",
                        [](FenetreDefaire& f) {
                          f.dialogues.AttendreQuestion(kModifie, kNon);
                          f.form->MenuNouveau->trigger();
                        }},
        CasRemplacement{"Corriger",
                        [](FenetreDefaire& f) {
                          // The game has a snapshot: the correction asks before it deletes it.
                          f.dialogues.AttendreQuestion(QStringLiteral("Corriger le problème"), kOui);
                          f.form->MenuCorriger->trigger();
                        }}),
    [](const testing::TestParamInfo<CasRemplacement>& info) { return std::string(info.param.nom); });

// Ctrl+Z after an aid's run gives back what the player had typed, struck out
// and coloured, every cell drawn as before.
TEST(DefaireAideFenetre, LaGrilleRevientTelleQuelle) {
  FenetreDefaire f;
  f.OuvrirProbleme("pb.sdq", FichierDe(kProbleme81));
  f.form->MenuNtuplesLignes->trigger();  // colours to keep
  f.Touche(Qt::Key_Tab);
  for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_4, Qt::Key_X, Qt::Key_4}) f.Touche(k);
  f.Touche(Qt::Key_Tab);
  for (Qt::Key k : {Qt::Key_6, Qt::Key_9}) f.Touche(k);
  const std::vector<std::string> avant = f.Grille();
  std::vector<QImage> images;
  for (int n = 0; n < 81; ++n) images.push_back(f.Image(n)->Image());

  for (QAction* aide : {f.form->MenuTVP, f.form->MenuEvident}) {
    if (aide == f.form->MenuEvident) f.dialogues.AttendreMessage(QStringLiteral("Jeu terminé, c'est gagné !"));
    aide->trigger();
    ASSERT_NE(f.Grille(), avant);
    f.Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Grille(), avant);
    for (int n = 0; n < 81; ++n) EXPECT_EQ(f.Image(n)->Image(), images[static_cast<size_t>(n)]) << n;
  }
}

TEST(RetablirFenetre, RaccourcisDesJoueurs) {
  FenetreDefaire f;
  // The lists compare in order, and Qt shows the first shortcut beside the menu item.
  EXPECT_EQ(f.form->MenuRetablir->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
  EXPECT_FALSE(f.form->MenuRetablir->isVisible());
}

TEST(RetablirFenetre, EditionsParLeMenuEtLesRaccourcis) {
  FenetreDefaire f;
  f.OuvrirProbleme("pb.sdq", FichierDe(kProbleme81));
  const std::vector<std::string> debut = f.Grille();
  f.Touche(Qt::Key_Tab);
  f.Touche(Qt::Key_8);
  // Read after typing, as Tab has moved the active cell. The cell numbers are needed later for the
  // expected captions.
  const int premiere = f.E().CaseActive;
  f.Touche(Qt::Key_Tab);
  f.Touche(Qt::Key_9);
  // A second digit in the same cell: three edits over two cells, so undo has to go digit by digit
  // and not cell by cell.
  f.Touche(Qt::Key_2);
  const int seconde = f.E().CaseActive;
  ASSERT_NE(premiere, seconde);
  const std::vector<std::string> fin = f.Grille();
  // Typed 9 then 2, yet the digits read back in ascending order, with one colour mark for each.
  ASSERT_EQ(fin[static_cast<size_t>(seconde)], "29||00|");
  // Captions count rows and columns from 1: cell 10 gives " à Lig2Col2", since 10 / 9 + 1 = 2 and
  // 10 % 9 + 1 = 2.
  auto ou = [](int n) { return QStringLiteral(" à Lig%1Col%2").arg(n / 9 + 1).arg(n % 9 + 1); };

  // The item was hidden when Ctrl+Y came: the key finds it all the same.
  ASSERT_FALSE(f.form->MenuRetablir->isVisible());
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  f.Touche(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Grille(), fin);

  // One undo for each typed digit: 2, 9, then 8. The next redo is therefore the 8 in the first
  // cell.
  for (int i = 0; i < 3; ++i) f.Touche(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Grille(), debut);
  EXPECT_EQ(f.Articles(), QStringList{"Rétablir Ajout de 8" + ou(premiere)});
  f.form->MenuRetablir->trigger();
  // Redo also brings the active cell back to where the edit was made.
  EXPECT_EQ(f.E().CaseActive, premiere);
  // With the menu item above, the three edits come back by three different routes.
  f.Touche(Qt::Key_Y, Qt::ControlModifier);
  f.Touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.Grille(), fin);
  EXPECT_EQ(f.Articles(), (QStringList{"Annuler Ajout de 2" + ou(seconde), "Annuler toutes les modifs sur la case"}));
  // With nothing left to redo, the shortcut must leave the grid alone.
  f.Touche(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Grille(), fin);

  // An edit after an undo: nothing to give back any more.
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  // The two undos take 2 and 9 out of the second cell, which stays active, so the 3 lands there
  // alone: "3||0|".
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  f.Touche(Qt::Key_3);
  ASSERT_EQ(f.Grille()[static_cast<size_t>(seconde)], "3||0|");
  const std::vector<std::string> editee = f.Grille();
  EXPECT_FALSE(f.Articles().join(',').contains("Rétablir"));
  EXPECT_FALSE(f.form->MenuRetablir->isVisible());
  f.Touche(Qt::Key_Y, Qt::ControlModifier);
  f.form->MenuRetablirClick();
  EXPECT_EQ(f.Grille(), editee);
}

TEST(RetablirFenetre, LesAidesRevienentEntieres) {
  FenetreDefaire f;
  f.OuvrirProbleme("pb.sdq", FichierDe(kProbleme81));
  f.Jouer();
  const std::vector<std::string> fin = f.Grille();
  // Each aid is a single step, however many cells it changed: one undo removes the n-tuples, the
  // next the candidates.
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Articles(), (QStringList{"Annuler Afficher les TVP", "Rétablir Rech des n-tuples"}));
  f.Touche(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(f.Grille(), fin);
  // Position 1 follows the undo caption. value() gives an empty string if the list is shorter, so
  // the check fails instead of reading out of range.
  EXPECT_EQ(f.Articles().value(1), "Rétablir Afficher les TVP");
  f.form->MenuRetablir->trigger();
  f.Touche(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Grille(), fin);
  // The exact list shows that both redos were used up and that the last aid can be undone again.
  EXPECT_EQ(f.Articles(), QStringList{"Annuler Rech des n-tuples"});
}

}  // namespace
}  // namespace quadrillo::test
