// SPDX-License-Identifier: GPL-3.0-or-later
// A running copy of the program as far as the settings store goes: reads the
// store once, then writes recent files and values of its own into it, as
// fast as it can. Used by the test of two copies writing at once.
//   quadrillo_ecrivain_reglages STORE TAG COUNT

#include <cstdlib>
#include <string>

#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

int main(int argc, char* argv[]) {
  using namespace quadrillo;
  if (argc != 4) return 2;
  MagasinIni m(argv[1]);
  const std::string tag = argv[2];
  const int nombre = std::atoi(argv[3]);
  Reglages r;
  if (!CreerRegistre(r, m)) ChargerRegistre(r, m);
  for (int i = 0; i < nombre; ++i) {
    if (i % 10 == 0) AjouterFichierRecent(r, m, "/" + tag + std::to_string(i / 10) + ".sdq");
    m.Debuter();
    m.EcrireChaine(CleQuadrillo, tag + std::to_string(i), "x");
    if (!m.Valider()) return 1;
  }
  return 0;
}
