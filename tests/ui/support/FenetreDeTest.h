// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on temporary folders with scripted prompts and an INI store.

#include <QTest>
#include <fstream>
#include <memory>

#include "board/ImageQt.h"
#include "mainwindow/TForm1.h"
#include "settings/MagasinIni.h"
#include "settings/TForm3.h"
#include "settings/StockageReglages.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

namespace quadrillo::test {

// Delivers what is already on its way (queued calls, repaints, window
// events), so that a test can tell what did not happen without waiting on
// the clock.
inline void Apaiser() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

struct FenetreDeTest {
  // premierUsage: no store yet, so the first-use message is expected;
  // otherwise a store already made.
  explicit FenetreDeTest(bool premierUsage = false, QStringList arguments = {}) {
    std::filesystem::create_directories(programme() / "Images");
    std::ofstream(programme() / "Images" / "fic.txt") << "fic";
    if (!premierUsage) {
      MagasinIni m(store());
      Reglages r;
      CreerRegistre(r, m);
      MiseAJourRegistre(r, m);
    }
    magasin = std::make_unique<MagasinIni>(store());
    if (premierUsage) dialogues.AttendreMessage({});
    Creer(arguments);
  }

  // A keyboard configured on a layout whose digit row gives 48 to 57: the
  // defaults of the 4 and the 6 are no key, and leave the keyboard unlearnt.
  // The window made again on a store whose window is largeur wide, on a screen whose available area is ecran; what was stored.
  Reglages RecreerAvecLargeur(int largeur, QRect ecran) {
    form.reset();
    Reglages r;
    TForm3::AppliquerLargeur(r, largeur);
    MiseAJourRegistre(r, *magasin);
    EXPECT_TRUE(magasin->Valider());
    zoneEcran = ecran;
    Creer();
    return r;
  }

  void Creer(QStringList arguments = {}) {
    Services s;
    s.dialogues = &dialogues;
    s.magasin = magasin.get();
    s.dossierProgramme = programme();
    s.dossierDocuments = documents();
    s.dossierDonnees = dossierDonnees;
    s.arguments = std::move(arguments);
    s.argumentsBruts = argumentsBruts;
    s.operations = operations;
    s.zoneEcran = zoneEcran;
    s.graine = graine;
    s.niveaux = niveaux;
    s.delaiHasard = delaiHasard;
    form = std::make_unique<TForm1>(s);
  }

  // Shows the window and lets its first paint lay the grid out.
  void Montrer() {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (int i = 0; i < 50 && !form->Modele().CasesCreees(); ++i) QTest::qWait(10);
    ASSERT_TRUE(form->Modele().CasesCreees());
    // A game to take back and the command-line file come right after the first paint.
    for (int i = 0; i < 50 && !form->DemarrageFini(); ++i) QTest::qWait(10);
    ASSERT_TRUE(form->DemarrageFini());
  }

  ImageQt* Image(int n) { return form->ImageDeCase(n); }
  QColor Pixel(int n, int x, int y) {
    const QImage& im = Image(n)->Image();
    const qreal r = im.devicePixelRatio();
    return im.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r));
  }
  // Whether the colour shows somewhere in a box of cell n's picture.
  bool Contient(int n, QRect zone, TCouleur couleur) {
    const QImage& im = Image(n)->Image();
    const qreal r = im.devicePixelRatio();
    const QColor c = ImageQt::VersQColor(couleur);
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (im.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r)) == c) return true;
    return false;
  }
  void Cliquer(int n, int x, int y) { QTest::mouseClick(Image(n), Qt::LeftButton, {}, QPoint(x, y)); }

  std::filesystem::path programme() const { return dossier.chemin / "programme"; }
  std::filesystem::path documents() const { return dossier.chemin / "documents"; }
  std::filesystem::path store() const { return dossier.chemin / "config" / "registre.ini"; }

  // Set before Creer to keep recovery copies there (none by default).
  std::filesystem::path dossierDonnees;

  DossierTemporaire dossier;
  DialoguesScriptes dialogues;
  std::unique_ptr<MagasinIni> magasin;
  std::unique_ptr<TForm1> form;
  // Given to the next Creer.
  std::vector<std::string> argumentsBruts;
  OperationsFichier* operations = nullptr;
  // The screen the window opens on: roomy unless a test says otherwise, so
  // that the offscreen platform's small screen fits no window.
  QRect zoneEcran{0, 0, 1920, 1080};
  std::optional<std::uint64_t> graine;
  std::span<const DefinitionNiveau> niveaux = NiveauxStandard();
  std::chrono::milliseconds delaiHasard{60000};
};

}  // namespace quadrillo::test
