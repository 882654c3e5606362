// SPDX-License-Identifier: GPL-3.0-or-later
// Quadrillo: builds the real platform services and the main window, then
// runs the event loop until the window has closed.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <memory>
#ifdef QUADRILLO_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

#include "dialogs/DialoguesQt.h"
#include "dialogs/LettresImmediates.h"
#include "dialogs/TraductionsQt.h"
#include "mainwindow/IconeProgramme.h"
#include "mainwindow/MarqueAffichage.h"
#include "mainwindow/Services.h"
#include "mainwindow/StyleParesseux.h"
#include "mainwindow/TForm1.h"
#ifdef Q_OS_WIN
#include "settings/MagasinRegistre.h"
#else
#include "settings/MagasinIni.h"
#endif

int main(int argc, char* argv[]) {
#ifdef QUADRILLO_FONTCONFIG
  // The font configuration takes a good part of the start (its files parsed,
  // its caches read): load it on a thread while the application connects to
  // the display. Qt's own FcInit then finds it loaded.
  std::thread polices([] { FcInit(); });
#endif
  QApplication app(argc, argv);
  QApplication::setStyle(new quadrillo::StyleParesseux);
  QApplication::setApplicationName(QStringLiteral("Quadrillo"));
  QApplication::setWindowIcon(quadrillo::IconeProgramme());
  quadrillo::ChargerTraductionsQt(app);
  quadrillo::RepondreAuxLettresAussitot(app);

#ifdef QUADRILLO_FONTCONFIG
  polices.join();
#endif
  quadrillo::DialoguesQt dialogues;
#ifdef Q_OS_WIN
  quadrillo::MagasinRegistre magasin;
#else
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  quadrillo::MagasinIni magasin(quadrillo::VersChemin(config + QStringLiteral("/Quadrillo/registre.ini")));
#endif

  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();

  quadrillo::Services services;
  services.dialogues = &dialogues;
  services.magasin = &magasin;
  services.dossierProgramme = quadrillo::VersChemin(QCoreApplication::applicationDirPath());
  services.dossierDocuments = quadrillo::VersChemin(documents);
  services.dossierDonnees =
        quadrillo::VersChemin(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  services.arguments = QCoreApplication::arguments().mid(1);
  // QApplication has taken its own options out of argv by now.
  services.argumentsBruts = quadrillo::ArgumentsBruts(argc, argv);
  const quadrillo::OptionGraine graine = quadrillo::RetirerGraine(services.arguments, services.argumentsBruts);
  services.graine = graine.graine;

  quadrillo::TForm1 Form1(services);
  quadrillo::MarquerPremierAffichage(Form1);
  Form1.show();
  if (!graine.refus.isEmpty()) dialogues.Message(graine.refus);
  return app.exec();
}
