#include "dialogs/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quadrillo {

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
        QCoreApplication::installTranslator(traducteur);
        return true;
      }
    }
  }
  delete traducteur;
  return false;
}

}  // namespace quadrillo
