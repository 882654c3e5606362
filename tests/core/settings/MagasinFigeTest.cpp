// SPDX-License-Identifier: GPL-3.0-or-later
// The stores the program writes, byte for byte, against copies kept in
// tests/fixtures/reglages: a change in how the settings are declared must
// leave every store as it was. QUADRILLO_ENREGISTRER_MAGASINS=1 writes the
// copies afresh (only on purpose, once a change of the store is meant).

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDossier = fs::path(QUADRILLO_FIXTURES) / "reglages";

void Comparer(const fs::path& ecrit, const std::string& nom) {
  const std::string octets = LireOctets(ecrit);
  ASSERT_FALSE(octets.empty());
  if (std::getenv("QUADRILLO_ENREGISTRER_MAGASINS")) EcrireOctets(kDossier / nom, octets);
  EXPECT_EQ(octets, LireOctets(kDossier / nom)) << nom;
}

// Every value of a store changed: each number plus 3, each true false and
// the reverse, each text lengthened, so that no setting reads as its default.
std::string ToutChange(const std::string& ini) {
  std::istringstream lignes(ini);
  std::string sortie, l;
  const std::regex dword(R"re(^([^=]+)=dword:([0-9a-fA-F]{8})(\r?)$)re");
  const std::regex texte(R"re(^([^=]+)="(.*)"(\r?)$)re");
  std::smatch m;
  while (std::getline(lignes, l)) {
    if (std::regex_match(l, m, dword)) {
      const unsigned long v = std::stoul(m[2].str(), nullptr, 16);
      const bool booleen = m[1].str().rfind("Bold", 0) == 0 || m[1] == "VerifSequentiels" || m[1] == "AffLettresChiffres";
      char hex[9];
      std::snprintf(hex, sizeof hex, "%08lx", booleen ? (v ^ 1UL) : (v + 3) & 0xFFFFUL);
      l = m[1].str() + "=dword:" + hex + m[3].str();
    } else if (std::regex_match(l, m, texte)) {
      l = m[1].str() + "=\"" + m[2].str() + "Zé" + "\"" + m[3].str();
    }
    sortie += l + '\n';
  }
  return sortie;
}

TEST(MagasinFige, PremierUsage) {
  DossierTemporaire d;
  MagasinIni m(d.chemin / "registre.ini");
  Reglages r;
  ASSERT_TRUE(CreerRegistre(r, m));
  Comparer(d.chemin / "registre.ini", "premier-usage.ini");
}

TEST(MagasinFige, ChaqueValeurLuePuisEcrite) {
  DossierTemporaire d;
  {
    MagasinIni m(d.chemin / "defauts.ini");
    Reglages r;
    ASSERT_TRUE(CreerRegistre(r, m));
  }
  EcrireOctets(d.chemin / "lu.ini", ToutChange(LireOctets(d.chemin / "defauts.ini")));
  Reglages r;
  MagasinIni lu(d.chemin / "lu.ini");
  ASSERT_FALSE(CreerRegistre(r, lu));
  ChargerRegistre(r, lu);
  MagasinIni ecrit(d.chemin / "ecrit.ini");
  ASSERT_TRUE(MiseAJourRegistre(r, ecrit));
  ASSERT_TRUE(MiseAJourRegistreMRU(r, ecrit));
  Comparer(d.chemin / "ecrit.ini", "tout-change.ini");
}

}  // namespace
}  // namespace quadrillo::test
