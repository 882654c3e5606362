#include "dialogs/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace quadrillo {

namespace {

// NOTE: Debian's qtbase_fr has no entry for the file kinds that Qt 6's file
// dialog shows in its "Type" column ("Folder" beside every folder): they are
// given here, looked up after the catalogue has said nothing.
class TypesDeFichiers : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* texte, const char*, int) const override {
    if (std::strcmp(contexte, "QAbstractFileIconProvider") != 0) return {};
    static const char* const paires[][2] = {
        {"Folder", "Dossier"},        {"File Folder", "Dossier de fichiers"}, {"Drive", "Lecteur"},
        {"File", "Fichier"},          {"Shortcut", "Raccourci"},              {"Alias", "Alias"},
        {"Unknown", "Inconnu"},
    };
    for (const auto& [en, fr] : paires)
      if (std::strcmp(texte, en) == 0) return QString::fromUtf8(fr);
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
        QCoreApplication::installTranslator(new TypesDeFichiers(&app));
        QCoreApplication::installTranslator(traducteur);
        return true;
      }
    }
  }
  delete traducteur;
  return false;
}

}  // namespace quadrillo
