// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard configuration command.

#include "keys/TForm4.h"
#include "mainwindow/TForm1.h"
#include "settings/BornesTailles.h"
#include "settings/MetriquesChiffres.h"
#include "settings/StockageReglages.h"

namespace quadrillo {

void TForm1::MenuConfigClavierClick() {
  assistant_.ReleverTouches(partie_.reglages);
  {
    TForm4 Form4(assistant_, *services_.dialogues, this);
    // However the window was closed, what was collected counts.
    services_.dialogues->Executer(Form4);
  }
  // Left before the first entry: nothing changes, not even the store.
  if (assistant_.RienRecueilli()) return;
  AppliquerCCTouches(assistant_, partie_.reglages);
  CreerTabloTouches();
  // A window fitted to this screen at start keeps the stored width in the store.
  Reglages aEcrire = partie_.reglages;
  if (taillesStockees_) CopierTailles(aEcrire, *taillesStockees_, std::nullopt);
  if (!MiseAJourRegistre(aEcrire, *services_.magasin))
    services_.dialogues->Message(
        QStringLiteral("Les touches n'ont pas pu être enregistrées : elles ne valent que jusqu'à la fermeture du "
                       "programme."));
}

}  // namespace quadrillo
