/*
 * Checks how the settings are created, loaded and saved through a store, first in memory and then
 * in an INI file. CreerRegistre comes first and tells a first start, where it writes the defaults,
 * from a later one. ChargerRegistre then overlays the stored values on a Reglages that already
 * holds its defaults, so a missing or unusable value leaves the default in place. The save
 * functions go the other way, and round trips read back into a fresh Reglages so that nothing can
 * survive in memory alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"
#include "support/DossierTemporaire.h"
#include "support/MagasinTrace.h"

namespace quadrillo::test {
namespace {

// A store in memory that has never been written: no key at all.
struct MagasinEspion : MagasinTrace {
  MagasinEspion() { cles.clear(); }
};

TEST(CreerRegistre, PremierUsageEcritToutesLesValeursParDefaut) {
  MagasinEspion m;
  Reglages r;
  r.CouleurGrand = 1;  // put back to its default even on the first start
  EXPECT_TRUE(CreerRegistre(r, m));
  EXPECT_EQ(r.CouleurGrand, DfltCouleurGrand);
  ASSERT_EQ(m.cles[CleQuadrillo].size(), 83u);
  ASSERT_EQ(m.cles[CleTouches].size(), 37u);
  EXPECT_EQ(m.LireChaine(CleQuadrillo, "CheminDefaut"), "");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.LireChaine(CleQuadrillo, "MRU" + std::to_string(i)), "");
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "TaillePolicepetit"), 10);
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "PosXChiffre9"), 35);
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "PosYPetitCurs2"), 32);
  // The numbered names stop at the size of their series: there is no tenth digit.
  EXPECT_FALSE(m.ValeurExiste(CleQuadrillo, "PosXChiffre10"));
  EXPECT_FALSE(m.ValeurExiste(CleQuadrillo, "PosXPetitCurs4"));
  EXPECT_EQ(m.LireBooleen(CleQuadrillo, "VerifSequentiels"), true);
  EXPECT_EQ(m.LireChaine(CleQuadrillo, "PrtPolice"), "Arial");
  EXPECT_EQ(m.LireEntier(CleTouches, "Touche4"), 308);
  EXPECT_EQ(m.LireEntier(CleTouches, "ToucheBidon"), 253);
  EXPECT_EQ(m.LireEntier(CleTouches, "Touchepad9"), 105);
  // Written in the order of the table.
  EXPECT_EQ(m.ecritures.front(), "CheminDefaut");
  // The 83 values of CleQuadrillo take indexes 0 to 82, so this is where the last of them is
  // expected.
  EXPECT_EQ(m.ecritures[82], "PrtTop_Nom_Pb");

  // The same store now has its keys, so a second start is not taken for a first one.
  Reglages r2;
  EXPECT_FALSE(CreerRegistre(r2, m));
}

TEST(ChargerRegistre, SeuleLaValeurPresenteChange) {
  MagasinEspion m;
  // This key alone is enough for CreerRegistre to return false, even with a single value under it
  // and no CleTouches.
  m.CreerCle(CleQuadrillo);
  m.EcrireEntier(CleQuadrillo, "CouleurGrand", 255);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  Reglages attendu;
  attendu.CouleurGrand = 255;
  EXPECT_EQ(r.CouleurGrand, 255u);
  EXPECT_EQ(r.touche4, 308);
  EXPECT_EQ(r.PolicePetitCaracteres, "Arial Black");
  EXPECT_EQ(r.PosXPetitCurs, attendu.PosXPetitCurs);
  EXPECT_EQ(r.TailleVerticaleForm, 555);
}

// A value of the wrong type is passed over: text for an integer or a boolean, an integer for a
// text. Touche1 and Touche2 are integers but 70000 and -1 are not accepted for them, while 99 is.
TEST(ChargerRegistre, MauvaisTypeGardeLeDefaut) {
  MagasinEspion m;
  m.CreerCle(CleQuadrillo);
  m.CreerCle(CleTouches);
  m.EcrireChaine(CleQuadrillo, "DimCase", "grand");
  m.EcrireEntier(CleQuadrillo, "NomPoliceGrand", 3);
  m.EcrireChaine(CleQuadrillo, "BoldGrand", "oui");
  m.EcrireEntier(CleTouches, "Touche1", 70000);
  m.EcrireEntier(CleTouches, "Touche2", -1);
  m.EcrireEntier(CleTouches, "Touche3", 99);
  Reglages r;
  ChargerRegistre(r, m);
  EXPECT_EQ(r.DimCase, 52);
  EXPECT_EQ(r.PoliceGrandCaracteres, "Arial");
  EXPECT_FALSE(r.BoldGrand);
  EXPECT_EQ(r.touche1, 49);
  EXPECT_EQ(r.touche2, 50);
  EXPECT_EQ(r.touche3, 99);
}

TEST(MiseAJourRegistre, AllerRetourDesReglagesModifies) {
  MagasinEspion m;
  Reglages r;
  CreerRegistre(r, m);
  r.CouleurTuple1 = 0x123456;
  r.CouleurHorsJeu = 0xFFFFFF;
  r.BoldPetit = true;
  r.toucheX = 90;
  r.MRU[0] = "/a.sdq";
  MiseAJourRegistre(r, m);

  Reglages relu;
  CreerRegistre(relu, m);
  ChargerRegistre(relu, m);
  EXPECT_EQ(relu.CouleurTuple1, 0x123456u);
  EXPECT_EQ(relu.CouleurHorsJeu, 0xFFFFFFu);
  EXPECT_TRUE(relu.BoldPetit);
  EXPECT_EQ(relu.toucheX, 90);
  EXPECT_EQ(relu.MRU[0], "/a.sdq");
}

// An empty MRU entry in memory is skipped on saving rather than written as an empty text, so the
// path stored under MRU3 stays.
TEST(MiseAJourRegistre, EntreeRecenteVideLaisseLAncienne) {
  MagasinEspion m;
  Reglages r;
  CreerRegistre(r, m);
  m.EcrireChaine(CleQuadrillo, "MRU3", "/ancien.sdq");
  m.cles.erase(CleTouches);
  MiseAJourRegistre(r, m);
  EXPECT_EQ(m.LireChaine(CleQuadrillo, "MRU3"), "/ancien.sdq");
  EXPECT_EQ(m.cles[CleTouches].size(), 37u);  // the missing key is made again
}

TEST(MiseAJourRegistreMRU, NEcritQueLeDossierEtLesEntreesPleines) {
  MagasinEspion m;
  Reglages r;
  CreerRegistre(r, m);
  // Forgets the writes made by CreerRegistre, so the list compared below comes from
  // MiseAJourRegistreMRU alone.
  m.ecritures.clear();
  r.CheminProblemes = "/p";
  r.MRU = {"A", "B", "", "", "", ""};
  MiseAJourRegistreMRU(r, m);
  EXPECT_EQ(m.ecritures, (std::vector<std::string>{"CheminDefaut", "MRU0", "MRU1"}));
}

// --- The INI store ---

TEST(MagasinIni, AllerRetourParLeFichier) {
  DossierTemporaire t;
  // The test does not create the folder "sous"; saving has to work all the same.
  const auto fichier = t.chemin / "sous" / "reglages.ini";
  {
    // This store is gone at the end of the block, so the second one can know only what reached the
    // file.
    MagasinIni m(fichier);
    Reglages r;
    EXPECT_TRUE(CreerRegistre(r, m));
    // An accent, quotes and a backslash, which must all come back unchanged from the quoted text
    // of the file.
    r.CheminProblemes = "/home/Zoé/Sudokus \"à moi\"\\x";
    r.CouleurPetit = 0xFF00FF;
    MiseAJourRegistreMRU(r, m);
  }
  MagasinIni m(fichier);
  Reglages r;
  EXPECT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.CheminProblemes, "/home/Zoé/Sudokus \"à moi\"\\x");
  EXPECT_EQ(r.CouleurPetit, DfltCouleurPetit);  // only the folder and files were written
  EXPECT_EQ(m.LireEntier(CleTouches, "touche4"), 308);  // names ignore case
  for (const auto& e : std::filesystem::directory_iterator(fichier.parent_path()))
    EXPECT_EQ(e.path().filename(), "reglages.ini");  // no temporary file left behind
}

TEST(MagasinIni, LignesAbimeesIgnorees) {
  // The text is fed straight to LireTexte, so the path is not needed for reading. Spaces around
  // "=" and a carriage return are tolerated, and any non-zero dword such as 2 reads as true. Bad
  // hexadecimal, ten digits, an open quote and an unclosed section header each lose their value,
  // so DimCase stays 52 and dimLarge 5.
  MagasinIni m("/nonexistent/never-written.ini");
  m.LireTexte(
      "garbage\n"
      "CouleurFixe=dword:00000001\n"  // before any section
      "[Software\\Quadrillo]\r\n"
      "DimCase=dword:zz\n"
      "TailleHorizontaleForm=dword:1234567890\n"
      "NomPoliceGrand=\"Courier\n"
      "CouleurGrand = dword:000000ff \r\n"
      "BoldGrand=dword:00000002\n"
      "\x01\xff=\"\"\n"
      "[Software\\Quadrillo\n"
      "DimLarge=dword:00000009\n");
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.CouleurGrand, 255u);
  EXPECT_TRUE(r.BoldGrand);
  EXPECT_EQ(r.CouleurFixe, 0u);
  EXPECT_EQ(r.DimCase, 52);
  EXPECT_EQ(r.TailleHorizontaleForm, 551);
  EXPECT_EQ(r.PoliceGrandCaracteres, "Arial");
  EXPECT_EQ(r.dimLarge, 5);
}

TEST(MagasinIni, FichierIlliblePasPremierUsageNiEcrase) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  // A directory in place of the file makes reading fail. That must not pass for a first start, and
  // saving must leave what is there untouched.
  std::filesystem::create_directory(fichier);  // cannot be read as a file
  MagasinIni m(fichier);
  Reglages r;
  EXPECT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.DimCase, 52);
  r.MRU[0] = "x";
  MiseAJourRegistre(r, m);
  EXPECT_TRUE(std::filesystem::is_directory(fichier));
}

}  // namespace
}  // namespace quadrillo::test
