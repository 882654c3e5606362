// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// The value lines under each header, as the file holds them.
std::map<std::string, std::vector<std::string>> ValeursDuFichier(const fs::path& fichier) {
  std::map<std::string, std::vector<std::string>> sections;
  std::istringstream in(LireOctets(fichier));
  std::string ligne, courante;
  while (std::getline(in, ligne)) {
    if (ligne.empty()) continue;
    if (ligne.front() == '[')
      courante = ligne.substr(1, ligne.size() - 2);
    else
      sections[courante].push_back(ligne.substr(0, ligne.find('=')));
  }
  return sections;
}

TEST(MagasinIni, PremierUsageEcritToutDansUnFichierNeuf) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "Quadrillo" / "registre.ini";
  MagasinIni m(fichier);
  Reglages r;
  ASSERT_TRUE(CreerRegistre(r, m));
  auto valeurs = ValeursDuFichier(fichier);
  ASSERT_EQ(valeurs[CleQuadrillo].size(), 83u);
  EXPECT_EQ(valeurs[CleQuadrillo].front(), "CheminDefaut");
  EXPECT_EQ(valeurs[CleQuadrillo].back(), "PrtTop_Nom_Pb");
  EXPECT_EQ(valeurs[CleTouches].size(), 37u);
  EXPECT_EQ(MagasinIni(fichier).LireChaine(CleQuadrillo, "CheminDefaut"), "");
}

}  // namespace
}  // namespace quadrillo::test
