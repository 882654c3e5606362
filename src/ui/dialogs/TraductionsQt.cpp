// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace quadrillo {

namespace {

// NOTE: Debian's qtbase_fr lacks a few texts of Qt 6's own dialogs: the file
// kinds of the file dialog's "Type" column ("Folder" beside every folder),
// the title and a tab of the printer's properties. They are given here,
// looked up after the catalogue has said nothing.
class TextesManquants : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* texte, const char*, int) const override {
    static const char* const textes[][3] = {
        {"QAbstractFileIconProvider", "Folder", "Dossier"},
        {"QAbstractFileIconProvider", "File Folder", "Dossier de fichiers"},
        {"QAbstractFileIconProvider", "Drive", "Lecteur"},
        {"QAbstractFileIconProvider", "File", "Fichier"},
        {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
        {"QAbstractFileIconProvider", "Alias", "Alias"},
        {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
        {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
        {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    };
    for (const auto& [ctx, en, fr] : textes)
      if (std::strcmp(contexte, ctx) == 0 && std::strcmp(texte, en) == 0) return QString::fromUtf8(fr);
    return {};
  }
};

}  // namespace

bool ChargerTraductionsQt(QCoreApplication& app) {
  // Dates and sizes in the file dialog's details follow the texts.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  const QString dossiers[] = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  auto* traducteur = new QTranslator(&app);
  for (const QString& dossier : dossiers) {
    // windeployqt gathers Qt's catalogues into one qt_fr.qm.
    for (const QString& nom : {QStringLiteral("qtbase_fr"), QStringLiteral("qt_fr")}) {
      if (traducteur->load(nom, dossier)) {
        // Installed first, so asked last.
        QCoreApplication::installTranslator(new TextesManquants(&app));
        QCoreApplication::installTranslator(traducteur);
        return true;
      }
    }
  }
  delete traducteur;
  return false;
}

}  // namespace quadrillo
