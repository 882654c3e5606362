// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/DetailsFichiers.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

QStringList Textes(const QWidget& w) {
  QStringList t;
  for (const auto* l : w.findChildren<QLabel*>()) t << l->text();
  for (const auto* b : w.findChildren<QAbstractButton*>()) t << b->text();
  return t;
}

// Qt's own dialogs speak French, whatever the system's locale: the labels and
// buttons of the file and colour dialogs, and the print dialog's title.
TEST(TraductionsQt, LesDialoguesDeQtParlentFrancais) {
  QFileDialog ouvrir(nullptr, QStringLiteral("Ouvrir un problème"));
  ouvrir.setOption(QFileDialog::DontUseNativeDialog);
  ouvrir.setFileMode(QFileDialog::ExistingFile);
  QFileDialog enregistrer(nullptr, QStringLiteral("Enregistrer la grille sous :"));
  enregistrer.setOption(QFileDialog::DontUseNativeDialog);
  enregistrer.setAcceptMode(QFileDialog::AcceptSave);
  QColorDialog couleur;
  couleur.setOption(QColorDialog::DontUseNativeDialog);
  const QStringList deOuvrir = Textes(ouvrir);
  for (const char* t : {"Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Ouvrir", "Annuler"})
    EXPECT_TRUE(deOuvrir.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(Textes(enregistrer).contains("&Enregistrer"));
  const QStringList deCouleur = Textes(couleur);
  for (const char* t : {"&Rouge :", "&Teinte :", "Annuler"})
    EXPECT_TRUE(deCouleur.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Imprimer");
  // The file dialog's "Type" column beside a folder.
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Dossier");
  // The printer's properties, reached from the print dialog.
  EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesDialog", "Printer Properties"), "Propriétés de l'imprimante");
  EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced"), "Avancé");
}

// Qt's model writes sizes and dates in the system's locale ("286 bytes",
// "20 Dec" under LANG=C): the dialogs show them in French all the same.
TEST(TraductionsQt, LesDetailsDuDialogueDeFichiersSontEnFrancais) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("exemple.sdq"));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(286, 'x'));
  f.close();
  QFileDialog d(nullptr, QStringLiteral("Ouvrir un problème"), dossier.path());
  d.setOption(QFileDialog::DontUseNativeDialog);
  DetailsEnFrancais(d);
  auto* fichiers = d.findChild<QFileSystemModel*>();
  ASSERT_NE(fichiers, nullptr);
  ASSERT_NE(d.proxyModel(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fichiers->index(chemin).isValid() && fichiers->size(fichiers->index(chemin)) == 286; }));
  const QModelIndex nom = d.proxyModel()->mapFromSource(fichiers->index(chemin));
  EXPECT_EQ(nom.siblingAtColumn(1).data().toString(), "286 octets");
  const QLocale fr(QLocale::French, QLocale::France);
  EXPECT_EQ(nom.siblingAtColumn(3).data().toString(),
            fr.toString(fichiers->lastModified(fichiers->index(chemin)), QLocale::ShortFormat));
}

// The French details are longer than Qt's column widths ("document texte
// brut", "Dernière modification"): on a 1024 x 600 screen they came out cut.
// Each column is as wide as what it shows.
TEST(TraductionsQt, LesColonnesDuDialogueDeFichiersNeCoupentRien) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("Hasard-Difficile-2026-12-21-1.sdq"));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(286, 'x'));
  f.close();
  QFileDialog d(nullptr, QStringLiteral("Ouvrir un problème"), dossier.path(), QStringLiteral("Fichiers sudoku (*.sdq)"));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setViewMode(QFileDialog::Detail);
  DetailsEnFrancais(d);
  d.show();
  auto* vue = d.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(vue, nullptr);
  auto* fichiers = d.findChild<QFileSystemModel*>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fichiers->index(chemin).isValid() && fichiers->size(fichiers->index(chemin)) == 286; }));
  QTest::qWait(50);
  const QModelIndex nom = d.proxyModel()->mapFromSource(fichiers->index(chemin));
  QHeaderView* entete = vue->header();
  for (int c = 0; c < entete->count(); ++c) {
    const QString texte = nom.siblingAtColumn(c).data().toString();
    const QString titre = d.proxyModel()->headerData(c, Qt::Horizontal).toString();
    const int besoin =
        std::max(vue->fontMetrics().horizontalAdvance(texte), entete->fontMetrics().horizontalAdvance(titre));
    EXPECT_GT(entete->sectionSize(c), besoin) << titre.toStdString() << " / " << texte.toStdString();
  }
  // And the dialog is wide enough to show them all, without a scroll bar,
  // where the screen has room for that (not on the dense one).
  if (d.screen()->availableGeometry().width() >= 800) {
    EXPECT_LE(entete->length(), vue->viewport()->width());
  }
}

// A file dialog that Qt opens by itself (the printer's output file) gets the
// same French details while the window is up.
TEST(TraductionsQt, UnDialogueDeFichiersDeQtAussi) {
  FenetreDeTest f;
  QFileDialog d;
  d.setOption(QFileDialog::DontUseNativeDialog);
  ASSERT_EQ(d.proxyModel(), nullptr);
  d.show();
  EXPECT_NE(dynamic_cast<DetailsFichiers*>(d.proxyModel()), nullptr);
}

}  // namespace
}  // namespace quadrillo::test
