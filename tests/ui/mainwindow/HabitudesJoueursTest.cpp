// SPDX-License-Identifier: GPL-3.0-or-later
// Habits players bring from other sudoku programs: the grid as text on the
// clipboard, a recovery copy after a crash, the usual shortcuts.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "files/FormatGrille.h"
#include "files/Secours.h"
#include "support/GrilleExemple.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

constexpr const char* probleme = ProblemeExemple;

void Taper(TForm1& w, Qt::Key cle, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&w, cle, mods); }

std::string Lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(PressePapiers, CopierLaGrilleEnCours) {
  FenetreDeTest f;
  f.Montrer();
  f.form->ActiverMenusProbleme(true);  // a problem is open: Edition works
  Taper(*f.form, Qt::Key_5);
  f.form->Modele().Case(1).SetAfficher("26");
  Taper(*f.form, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* d = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(d);
  // Nothing is a given yet: the value 5 will be one.
  EXPECT_TRUE(d->text().startsWith(QStringLiteral("5") + QString(80, QChar('.')) + '\n'));
  EXPECT_TRUE(d->text().contains(QStringLiteral("\n5 26 . | . . . | . . .\n")));
  EXPECT_TRUE(d->html().contains(QStringLiteral("5 26 . | . . . | . . .")));
  // Ctrl+C copied; it struck nothing out and typed nothing.
  EXPECT_EQ(f.form->Modele().Case(1).GetAfficher(), "26");
}

TEST(PressePapiers, CollerUnProblemePuisLEnregistrer) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  Partie& p = w.Modele();
  Taper(w, Qt::Key_9);  // a grid being entered: the save question comes, "Non"
  QGuiApplication::clipboard()->setText(QString::fromLatin1(probleme));
  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  Taper(w, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_EQ(p.Case(2).GetAfficher(), "");
  EXPECT_TRUE(p.Case(0).GetFixe());  // one solution: playable at once
  EXPECT_FALSE(p.Case(2).GetFixe());
  EXPECT_TRUE(p.etat.ProblemeModifie);
  EXPECT_EQ(w.windowTitle(), "Quadrillo");

  const auto fichier = f.documents() / "colle.sdq";
  f.dialogues.AttendreEnregistrement(DeChemin(fichier));
  Taper(w, Qt::Key_S, Qt::ControlModifier);
  const auto lignes = Lire(fichier);
  std::string attendu;
  for (const char c : std::string(probleme)) attendu += (c == '.' ? std::string() : std::string(1, c) + "i") + FinDeLigne;
  EXPECT_EQ(lignes, attendu);
}

TEST(PressePapiers, UnTexteQuiNEstPasUneGrilleNeChangeRien) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Taper(*f.form, Qt::Key_9);
  std::string doublon(probleme);
  doublon[1] = '5';
  for (const std::string& texte : {std::string("Bonjour"), doublon}) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte));
    f.dialogues.AttendreMessage({});
    f.form->MenuCollerClick();
    EXPECT_EQ(p.Case(0).GetAfficher(), "9");
    EXPECT_TRUE(p.etat.ProblemeModifie);
  }
  EXPECT_TRUE(f.dialogues.montres.last().contains(QStringLiteral("le chiffre donné 5 figure deux fois dans la ligne 1")));
}

TEST(Raccourcis, AfficheesDansLesMenusEtCtrlNAtteintPasLaGrille) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  EXPECT_EQ(w.MenuNouveau->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(w.MenuOuvrir->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(w.MenuEnregistrer->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(w.MenuDernModif->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(w.MenuQuitter->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(w.MenuModeEmploi->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(w.MenuHighlightPlus->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

  Partie& p = w.Modele();
  Taper(w, Qt::Key_3);
  Taper(w, Qt::Key_5);
  Taper(w, Qt::Key_X, Qt::ControlModifier);  // "x" strikes out: not with Ctrl
  Taper(w, Qt::Key_5);
  EXPECT_EQ(p.Case(0).GetAfficher(), "35");
  EXPECT_EQ(p.Case(0).GetIgnorer(), "");
  Taper(w, Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(p.Case(0).GetAfficher(), "35");
}

TEST(Raccourcis, CtrlZAnnuleMemeQuandLeMenuCachaitLArticle) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  w.ActiverMenusProbleme(true);
  w.MenuEditionClick();  // nothing to undo: the item is hidden
  ASSERT_FALSE(w.MenuDernModif->isVisible());
  Taper(w, Qt::Key_7);
  Taper(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Modele().Case(0).GetAfficher(), "");
}

TEST(Raccourcis, CtrlQDemandeAvantDeFermer) {
  FenetreDeTest f;
  f.Montrer();
  Taper(*f.form, Qt::Key_7);
  f.dialogues.AttendreQuestion(QStringLiteral("Fermeture du problème"), 2);
  Taper(*f.form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(f.form->isVisible());
}

struct FenetreAvecSecours : FenetreDeTest {
  FenetreAvecSecours() : FenetreDeTest() {
    dossierDonnees = dossier.chemin / "donnees";
    Creer();
  }
};

TEST(Secours, UnePartieInterrompueEstProposeeAuDemarrageSuivant) {
  FenetreAvecSecours f;
  f.Montrer();
  Taper(*f.form, Qt::Key_5);
  Taper(*f.form, Qt::Key_Tab);
  Taper(*f.form, Qt::Key_8);
  f.form->EntretenirSecours();
  f.form->AttendreSecours();
  const auto copie = f.form->FichierSecours();
  ASSERT_TRUE(std::filesystem::exists(copie));
  EXPECT_EQ(Lire(copie).substr(0, 6), "5\r\n8\r\n");

  // The program "dies": the window goes without its close question, and the
  // lock file of a process that no longer runs is what a crash leaves.
  f.form.reset();
  f.dialogues.AttendreQuestion(QStringLiteral("Partie non enregistrée"), 0);
  f.Creer();
  f.Montrer();
  Partie& p = f.form->Modele();
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_EQ(p.Case(1).GetAfficher(), "8");
  EXPECT_TRUE(p.etat.ProblemeModifie);
  EXPECT_TRUE(f.dialogues.montres.last().contains(
      QStringLiteral("Une partie n'a pas été enregistrée. Voulez-vous la reprendre ?")));

  // Saved (two digits have several solutions: all the same): the copy goes at
  // once, not at the next tick.
  f.dialogues.AttendreQuestion(QStringLiteral("Vérification du problème"), 0);
  f.dialogues.AttendreEnregistrement(DeChemin(f.documents() / "repris.sdq"));
  f.form->MenuEnregistrerClick();
  EXPECT_FALSE(std::filesystem::exists(f.form->FichierSecours()));
}

TEST(Secours, NonSupprimeLaCopieEtUneCopieEndommageeEstMiseDeCote) {
  FenetreAvecSecours f;
  f.Montrer();
  Taper(*f.form, Qt::Key_5);
  f.form->EntretenirSecours();
  f.form->AttendreSecours();
  const auto copie = f.form->FichierSecours();
  f.form.reset();
  f.dialogues.AttendreQuestion(QStringLiteral("Partie non enregistrée"), 1);
  f.Creer();
  f.Montrer();
  EXPECT_FALSE(std::filesystem::exists(copie));
  EXPECT_EQ(f.form->Modele().Case(0).GetAfficher(), "");

  // Escape on the question is no answer: the copy is set aside, not deleted.
  Taper(*f.form, Qt::Key_5);
  f.form->EntretenirSecours();
  f.form->AttendreSecours();
  f.form.reset();
  f.dialogues.AttendreQuestion(QStringLiteral("Partie non enregistrée"), -1);
  f.Creer();
  f.Montrer();
  // Asked so that Escape is no answer rather than "Non".
  ASSERT_FALSE(f.dialogues.echapsSansReponse.isEmpty());
  EXPECT_TRUE(f.dialogues.echapsSansReponse.back());
  EXPECT_FALSE(std::filesystem::exists(copie));
  EXPECT_EQ(f.form->Modele().Case(0).GetAfficher(), "");

  f.form.reset();
  std::ofstream(copie, std::ios::binary) << "abimé";
  f.Creer();  // no question: the damaged copy is set aside
  f.Montrer();
  EXPECT_FALSE(std::filesystem::exists(copie));
  int endommagees = 0, ecartees = 0;
  for (const auto& e : std::filesystem::directory_iterator(copie.parent_path())) {
    const std::string nom = e.path().filename().string();
    endommagees += nom.find(".endommage-") != std::string::npos;
    if (nom.find(".ecartee-") != std::string::npos) {
      ++ecartees;
      EXPECT_EQ(Lire(e.path()).substr(0, 3), "5\r\n");
    }
  }
  EXPECT_EQ(endommagees, 1);
  EXPECT_EQ(ecartees, 1);
}

TEST(Secours, DeuxProgrammesOuvertsNePartagentPasLeurCopie) {
  FenetreAvecSecours f;
  f.Montrer();
  Taper(*f.form, Qt::Key_5);
  f.form->EntretenirSecours();
  f.form->AttendreSecours();
  // A second window while the first still runs: its own slot, no question.
  auto premiere = std::move(f.form);
  f.Creer();
  f.Montrer();
  EXPECT_NE(f.form->FichierSecours(), premiere->FichierSecours());
  EXPECT_TRUE(std::filesystem::exists(premiere->FichierSecours()));
  // Closed on purpose ("Non" to the save question): nothing to recover.
  f.dialogues.AttendreQuestion(QStringLiteral("Fermeture du problème"), 1);
  premiere->close();
  EXPECT_FALSE(std::filesystem::exists(premiere->FichierSecours()));
  // Nor does a tick that comes before the program ends write it again.
  premiere->EntretenirSecours();
  premiere->AttendreSecours();
  EXPECT_FALSE(std::filesystem::exists(premiere->FichierSecours()));
}

}  // namespace
}  // namespace quadrillo::test
