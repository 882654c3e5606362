#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>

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
}

}  // namespace
}  // namespace quadrillo::test
