// SPDX-License-Identifier: GPL-3.0-or-later
// "Coller une grille" with the texts other programs leave on the clipboard,
// and a copy pasted back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <fstream>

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

// Every cell as its digits, "i" after a given's.
std::vector<std::string> Cases(Partie& p) {
  std::vector<std::string> cases;
  for (int n = 0; n < 81; ++n) cases.push_back(p.Case(n).GetAfficher() + (p.Case(n).GetFixe() ? "i" : ""));
  return cases;
}

// A game in progress, wrong values included, and the empty grid.
TEST(CollerGrille, CopierPuisCollerRendLaMemeGrille) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  const std::string probleme = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  Coller(f, probleme.c_str());
  for (int n = 0; n < 81; ++n) p.Case(n).SetFixe(probleme[static_cast<std::size_t>(n)] != '.');
  p.Case(2).SetAfficher("5");  // the player's 5 beside the given 5 of row 1
  p.Case(3).SetAfficher("124");
  p.Case(78).SetAfficher("123456789");
  const std::vector<std::string> avant = Cases(p);
  f.form->MenuCopierClick();
  // A plain text field gets the givens line, a line end and the candidate grid.
  const QString texte = QGuiApplication::clipboard()->text();
  std::string ligne = probleme;
  EXPECT_TRUE(texte.startsWith(QString::fromStdString(ligne) + '\n')) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral("\n5i 3i 5  | 124 7i"))) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral("-+-"))) << texte.toStdString();

  // Through our own type, then through the plain text alone: the same game,
  // its givens unique, so nothing is asked.
  for (const bool texteSeul : {false, true}) {
    if (texteSeul) QGuiApplication::clipboard()->setText(texte);
    f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
    f.form->MenuNouveauClick();
    f.form->MenuCollerClick();
    EXPECT_EQ(Cases(p), avant) << texteSeul;
  }

  // The empty grid, copied, pastes as the empty grid over another, unasked.
  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  f.form->MenuNouveauClick();
  f.form->MenuCopierClick();
  const QString vide = QGuiApplication::clipboard()->text();
  Coller(f, probleme.c_str());
  QGuiApplication::clipboard()->setText(vide);
  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
  f.form->MenuCollerClick();
  EXPECT_EQ(Cases(p), std::vector<std::string>(81));
}

// A struck-out candidate survives a copy pasted back in the program; a
// forum's text has no way to carry it, so the plain text alone drops it.
TEST(CollerGrille, CopierPuisCollerGardeLesChiffresBarres) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Coller(f, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
  p.Case(2).SetAfficher("124");
  p.Case(2).SetIgnorer("4");
  p.Case(3).SetAfficher("6");
  f.form->MenuCopierClick();
  const QString texte = QGuiApplication::clipboard()->text();
  for (const bool texteSeul : {false, true}) {
    if (texteSeul) QGuiApplication::clipboard()->setText(texte);
    f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1);
    f.form->MenuNouveauClick();
    f.form->MenuCollerClick();
    EXPECT_EQ(p.Case(2).GetAfficher(), "124") << texteSeul;
    EXPECT_EQ(p.Case(2).GetIgnorer(), texteSeul ? "" : "4") << texteSeul;
    EXPECT_EQ(p.Case(3).GetAfficher(), "6") << texteSeul;
    EXPECT_FALSE(p.Case(3).GetFixe()) << texteSeul;
    EXPECT_TRUE(p.Case(0).GetFixe()) << texteSeul;
  }
}

// Whatever the clipboard offers: plain text under its charset alone, or our
// own type damaged or empty beside a good text.
TEST(CollerGrille, LeTexteQuOffreLePressePapiers) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  const QByteArray probleme = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  const struct {
    const char* nom;
    QString type;
    QByteArray grille;
  } cas[] = {
      {"texte et jeu de caracteres", QStringLiteral("text/plain;charset=utf-8"), {}},
      {"notre type vide", QStringLiteral("text/plain"), ""},
      {"notre type abime", QStringLiteral("text/plain"), "5i 3i\n\x01"},
  };
  for (const auto& c : cas) {
    auto* donnees = new QMimeData;
    donnees->setData(c.type, probleme);
    if (!c.grille.isNull()) donnees->setData(QStringLiteral("application/x-quadrillo-grille"), c.grille);
    QGuiApplication::clipboard()->setMimeData(donnees);
    f.form->MenuNouveauClick();  // the last paste answered as not modified
    f.form->MenuCollerClick();
    p.etat.ProblemeModifie = false;
    EXPECT_EQ(p.Case(1).GetAfficher(), "3") << c.nom;
    EXPECT_EQ(p.Case(80).GetAfficher(), "9") << c.nom;
  }
}

// A candidate grid as a forum posts it: its cells of one digit are the
// givens, the others keep their candidates; it plays and saves at once.
// A disk that refuses the next write.
struct DisqueQuiRefuse : OperationsFichier {
  std::error_code EcrireTout(const std::filesystem::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    if (refuser) return std::make_error_code(std::errc::no_space_on_device);
    return OperationsFichier::EcrireTout(chemin, octets, ecriture);
  }
  bool refuser = true;
};

TEST(CollerGrille, UneGrilleDeCandidatsDevientUnProblemeJouable) {
  FenetreDeTest f;
  DisqueQuiRefuse disque;
  f.operations = &disque;
  f.form.reset();
  f.Creer();
  f.Montrer();
  Partie& p = f.form->Modele();
  const std::string probleme = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  std::string texte = "Voici où j'en suis :\n";
  for (int l = 0; l < 9; ++l) {
    if (l == 3 || l == 6) texte += "------+-------+------\n";
    for (int c = 0; c < 9; ++c) {
      const char ch = probleme[static_cast<std::size_t>(9 * l + c)];
      texte += std::string(c == 0 ? "" : c % 3 == 0 ? " | " : " ") + (ch == '.' ? std::string("124") : std::string(1, ch));
    }
    texte += '\n';
  }
  Coller(f, texte.c_str());
  EXPECT_TRUE(f.dialogues.montres.isEmpty()) << f.dialogues.montres.join('\n').toStdString();
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
  EXPECT_TRUE(p.Case(0).GetFixe());
  EXPECT_EQ(p.Case(2).GetAfficher(), "124");
  EXPECT_FALSE(p.Case(2).GetFixe());
  EXPECT_EQ(p.etat.CaseActive, 2);

  // Played at once: a candidate typed, then undone.
  QTest::keyClick(f.form.get(), Qt::Key_6);
  EXPECT_EQ(p.Case(2).GetAfficher(), "1246");
  ASSERT_TRUE(f.form->MenuEdition->menuAction()->isEnabled());
  QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(p.Case(2).GetAfficher(), "124");

  // The first save asks only the name: the problem file holds the givens,
  // snapshot 1 the candidates. A write that fails leaves the problem
  // without a file, still playable.
  const auto fichier = f.documents() / "forum.sdq";
  f.dialogues.AttendreEnregistrement(DeChemin(fichier)).AttendreMessage({});
  QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(p.etat.NomFichierDeBase.empty());
  EXPECT_TRUE(p.etat.NomProbleme.empty());
  EXPECT_EQ(f.form->windowTitle(), "Quadrillo");
  EXPECT_TRUE(p.Case(0).GetFixe());
  EXPECT_TRUE(p.etat.ProblemeModifie);
  disque.refuser = false;
  f.dialogues.AttendreEnregistrement(DeChemin(fichier));
  QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier);
  const auto troisLignes = [](const std::filesystem::path& chemin) {
    std::ifstream lu(chemin, std::ios::binary);
    std::string l1, l2, l3;
    std::getline(lu, l1);
    std::getline(lu, l2);
    std::getline(lu, l3);
    return l1 + l2 + l3;
  };
  EXPECT_EQ(troisLignes(fichier), "5i\r3i\r\r");
  EXPECT_EQ(troisLignes(f.documents() / "forum_1.sdqi"), "5i\r3i\r124\r");
  EXPECT_FALSE(p.etat.ProblemeModifie);
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : forum");
}

// A pasted problem whose solution count is not one is kept without a word
// of saving: nothing is being saved.
TEST(CollerGrille, UneGrilleAPlusieursSolutionsSeGarde) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  f.dialogues.AttendreQuestion(QStringLiteral("Vérification du problème"), 0);
  Coller(f, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8...9");
  ASSERT_FALSE(f.dialogues.boutons.isEmpty());
  EXPECT_EQ(f.dialogues.boutons.last(), (QStringList{"Garder la grille", "Corriger la saisie"}));
  EXPECT_EQ(p.Case(79).GetAfficher(), "");
  EXPECT_EQ(p.Case(80).GetAfficher(), "9");
  EXPECT_TRUE(p.Case(80).GetFixe());

  // "Corriger la saisie": every cell open, as in a problem typed in.
  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1)
        .AttendreQuestion(QStringLiteral("Vérification du problème"), 1);
  Coller(f, ("12" + std::string(79, '.')).c_str());
  EXPECT_EQ(p.Case(1).GetAfficher(), "2");
  EXPECT_FALSE(p.Case(1).GetFixe());
  EXPECT_FALSE(f.form->MenuJeu->menuAction()->isEnabled());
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
