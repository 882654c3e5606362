// SPDX-License-Identifier: GPL-3.0-or-later
// The "Aide" menu: the About box as it is drawn, and the user guide opened
// through the platform's opener.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include "dialogs/InfoVersion.h"
#include "dialogs/TForm2.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

TEST(APropos, VersionPlateformeEtOutils) {
  EXPECT_EQ(TForm2::LigneVersion(), "Version : 5.1.8.2 du 30 mai 2026");
  struct Cas {
    const char *noyau, *architecture, *ligne;
  };
  for (const Cas& c : {Cas{"winnt", "x86_64", "Pour Windows 64 bits"}, Cas{"winnt", "i386", "Pour Windows 32 bits"},
                       Cas{"linux", "x86_64", "Pour Linux x86-64"}, Cas{"linux", "arm64", "Pour Linux ARM64"},
                       Cas{"darwin", "arm64", "Pour macOS ARM64"}})
    EXPECT_EQ(LignePlateforme(c.noyau, c.architecture), c.ligne) << c.noyau << ' ' << c.architecture;
  EXPECT_TRUE(LigneOutils().startsWith("avec : ")) << LigneOutils().toStdString();
  EXPECT_TRUE(LigneOutils().contains("Qt " QT_VERSION_STR));
}

// The About dialog once its timer has fired, painted into an image.
QImage Dessin(TForm2& d) {
  QImage im(d.size(), QImage::Format_RGB32);
  im.fill(Qt::white);
  d.render(&im);
  return im;
}

bool Contient(const QImage& im, QRect zone, QColor couleur) {
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (im.pixelColor(x, y) == couleur) return true;
  return false;
}

TEST(APropos, LePanneauEstDessineEtSeRedessine) {
  TForm2 d;
  d.Tag = APropos;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Nothing of the panel before the timer: the dialog reaches the screen first.
  EXPECT_FALSE(Contient(Dessin(d), QRect(189, 16, 150, 30), Qt::red));
  auto* t = d.findChild<QTimer*>("Timer1");
  ASSERT_TRUE(t && QTest::qWaitFor([t] { return !t->isActive(); }, 5000));

  EXPECT_TRUE(d.accessibleDescription().contains("Version : 5.1.8.2 du 30 mai 2026"));
  for (int fois = 0; fois < 2; ++fois) {
    const QImage im = Dessin(d);
    // The frame's four sides, and nothing of it outside.
    EXPECT_EQ(im.pixelColor(85, 120), QColor(Qt::black)) << fois;
    EXPECT_EQ(im.pixelColor(524, 120), QColor(Qt::black)) << fois;
    EXPECT_EQ(im.pixelColor(300, 10), QColor(Qt::black)) << fois;
    EXPECT_EQ(im.pixelColor(300, 279), QColor(Qt::black)) << fois;
    EXPECT_NE(im.pixelColor(84, 120), QColor(Qt::black)) << fois;
    EXPECT_NE(im.pixelColor(525, 120), QColor(Qt::black)) << fois;
    // The name in red from (189, 16), the product line in navy below it.
    EXPECT_TRUE(Contient(im, QRect(189, 16, 40, 35), QColor(255, 0, 0))) << fois;
    EXPECT_FALSE(Contient(im, QRect(150, 16, 38, 35), QColor(255, 0, 0))) << fois;
    EXPECT_TRUE(Contient(im, QRect(160, 50, 40, 20), QColor(0, 0, 128))) << fois;
    // The version line's ink from (105, 163).
    EXPECT_TRUE(Contient(im, QRect(105, 163, 10, 14), Qt::black)) << fois;
    // Hidden and shown again, as when another window covered it.
    d.hide();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  }
  d.btAnnulClick();
}

TEST(APropos, LeMenuOuvreLaBoiteAvecLesImagesDuProgramme) {
  FenetreDeTest f;
  bool vu = false;
  f.dialogues.AttendreDialogue(QDialog::Accepted, [&vu, &f](QDialog& d) {
    auto* a = qobject_cast<TForm2*>(&d);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Tag, APropos);
    a->FormActivate();
    EXPECT_EQ(a->windowTitle(), "À propos de Quadrillo");
    // Nothing to cancel: "Ok" alone.
    QStringList boutons;
    for (auto* b : a->findChildren<QPushButton*>())
      if (b->isVisibleTo(a)) boutons << b->text();
    EXPECT_EQ(boutons, QStringList{"Ok"});
    EXPECT_EQ(a->parentWidget(), f.form.get());
    vu = true;
  });
  f.form->MenuApropos->trigger();
  EXPECT_TRUE(vu);
}

QUrl Guide(const FenetreDeTest& f) {
  return QUrl::fromLocalFile(DeChemin(f.programme() / "aide" / "Mode_d_emploi_sudoku.html"));
}

TEST(ModeEmploi, OuvreLeGuideInstalleParLeMenuEtParF1) {
  FenetreDeTest f;
  f.Montrer();
  f.form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
  f.dialogues.AttendreAdresse(Guide(f).toString()).AttendreAdresse(Guide(f).toString());
  f.form->MenuModeEmploi->trigger();
  QTest::keyClick(f.form.get(), Qt::Key_F1);
  ASSERT_EQ(f.dialogues.adresses.size(), 2);
  EXPECT_TRUE(f.dialogues.adresses[0].isLocalFile());
  EXPECT_TRUE(f.dialogues.montres.isEmpty());
}

TEST(ModeEmploi, SansOuvreurLeMessageDitOuEstLeGuide) {
  FenetreDeTest f;
  const QString dossier = QDir::toNativeSeparators(DeChemin(f.programme() / "aide"));
  f.dialogues.AttendreAdresse(Guide(f).toString(), false)
      .AttendreMessage("Le Mode d'emploi n'a pas pu s'ouvrir : aucun navigateur n'a répondu.\nVous le trouverez dans "
                       "le dossier " + dossier + " : ouvrez-y le fichier Mode_d_emploi_sudoku.html avec votre "
                       "navigateur.");
  f.form->MenuModeEmploiClick();
}

// The guide laid beside the built program: it names every command of the
// menus, and every picture it shows is there.
TEST(ModeEmploi, LeGuideLivreNommeChaqueCommande) {
  const QString dossier = QStringLiteral(QUADRILLO_PROGRAM_DIR) + "/aide/";
  QFile fichier(dossier + "Mode_d_emploi_sudoku.html");
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
  QString html = QString::fromUtf8(fichier.readAll());
  html.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
  const QString texte = QTextDocumentFragment::fromHtml(html).toPlainText();

  FenetreDeTest f;
  // A caption as the player reads it: without its underlined-letter mark.
  auto lu = [](QString t) { return t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&'); };
  QStringList commandes;
  for (QAction* a : f.form->menuBar()->actions()) commandes << lu(a->text());
  for (QAction* a : f.form->findChildren<QAction*>())
    if (a->objectName().startsWith("Menu") && !a->objectName().startsWith("MenuMRU") && !a->text().isEmpty())
      commandes << lu(a->text());
  ASSERT_GT(commandes.size(), 30);
  for (const QString& c : commandes) EXPECT_TRUE(texte.contains(c)) << c.toStdString();

  const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
  int images = 0;
  for (auto it = image.globalMatch(html); it.hasNext(); ++images) {
    const QString src = it.next().captured(1);
    EXPECT_TRUE(QFile::exists(dossier + src)) << src.toStdString();
  }
  EXPECT_GT(images, 5);
}

}  // namespace
}  // namespace quadrillo::test
