// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "settings/FichiersRecents.h"
#include "settings/MagasinIni.h"
#include "settings/MetriquesChiffres.h"
#include "settings/StockageReglages.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"
#include "support/MagasinTrace.h"

namespace quadrillo::test {
namespace {

// A store in memory that has never been written: no key at all.
struct MagasinEspion : MagasinTrace {
  // Emptying the map here drops whatever the base starts with. A test that needs an existing store
  // calls CreerCle itself, and that call alone is enough for CreerRegistre to return false.
  MagasinEspion() { cles.clear(); }
};

TEST(CreerRegistre, PremierUsageEcritToutesLesValeursParDefaut) {
  MagasinEspion m;
  Reglages r;
  r.CouleurGrand = 1;  // put back to its default even on the first start
  EXPECT_TRUE(CreerRegistre(r, m));
  EXPECT_EQ(r.CouleurGrand, DfltCouleurGrand);
  ASSERT_EQ(m.cles[CleQuadrillo].size(), 84u);
  ASSERT_EQ(m.cles[CleTouches].size(), 37u);
  EXPECT_EQ(m.LireChaine(CleQuadrillo, "CheminDefaut"), "");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.LireChaine(CleQuadrillo, "MRU" + std::to_string(i)), "");
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "TaillePolicepetit"), 10);
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "PosXChiffre9"), 35);
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "PosYPetitCurs2"), 32);
  EXPECT_FALSE(m.ValeurExiste(CleQuadrillo, "PosXChiffre10"));
  EXPECT_FALSE(m.ValeurExiste(CleQuadrillo, "PosXPetitCurs4"));
  EXPECT_EQ(m.LireBooleen(CleQuadrillo, "VerifSequentiels"), true);
  EXPECT_EQ(m.LireChaine(CleQuadrillo, "PrtPolice"), "Arial");
  EXPECT_EQ(m.LireEntier(CleTouches, "Touche4"), 52);
  EXPECT_EQ(m.LireEntier(CleTouches, "ToucheBidon"), 253);
  EXPECT_EQ(m.LireEntier(CleTouches, "Touchepad9"), 105);
  // Written in the order of the table.
  EXPECT_EQ(m.ecritures.front(), "CheminDefaut");
  EXPECT_EQ(m.ecritures[83], "PrtTop_Nom_Pb");

  Reglages r2;
  EXPECT_FALSE(CreerRegistre(r2, m));
}

TEST(ChargerRegistre, SeuleLaValeurPresenteChange) {
  MagasinEspion m;
  m.CreerCle(CleQuadrillo);
  m.EcrireEntier(CleQuadrillo, "CouleurGrand", 255);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  Reglages attendu;
  attendu.CouleurGrand = 255;
  EXPECT_EQ(r.CouleurGrand, 255u);
  EXPECT_EQ(r.touche4, 52);
  EXPECT_EQ(r.PolicePetitCaracteres, "Arial Black");
  EXPECT_EQ(r.PosXPetitCurs, attendu.PosXPetitCurs);
  EXPECT_EQ(r.TailleVerticaleForm, 555);
}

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
  // A colour is 0x00BBGGRR: a bit above blue is damage.
  m.EcrireEntier(CleQuadrillo, "CouleurGrand", -1);
  m.EcrireEntier(CleQuadrillo, "CouleurPetit", 0x1000000);
  m.EcrireEntier(CleQuadrillo, "CouleurFixe", 0xFFFFFF);
  Reglages r;
  ChargerRegistre(r, m);
  EXPECT_EQ(r.CouleurGrand, DfltCouleurGrand);
  EXPECT_EQ(r.CouleurPetit, DfltCouleurPetit);
  EXPECT_EQ(r.CouleurFixe, 0xFFFFFFu);
  EXPECT_EQ(r.DimCase, 52);
  EXPECT_EQ(r.PoliceGrandCaracteres, "Arial");
  EXPECT_FALSE(r.BoldGrand);
  EXPECT_EQ(r.touche1, 49);
  EXPECT_EQ(r.touche2, 50);
  EXPECT_EQ(r.touche3, 99);
}

// The table gives each setting its default once: a fresh Reglages, one put
// back to its defaults and the store of a first use all agree, and the reset
// keeps the last folder and the recent files.
TEST(Reglages, DefautsDUneSeuleSource) {
  Reglages r;
  r.CouleurTuple3 = 1;
  r.PosXChiffre[4] = 9;
  r.touchepad[3] = 7;
  r.PrtPolice = "Courier";
  r.CheminProblemes = "/p";
  r.MRU[2] = "/p/a.sdq";
  r.RemettreDefauts();
  EXPECT_EQ(r.CouleurTuple3, DfltCouleurTuple3);
  EXPECT_EQ(r.PosXChiffre, DfltPosXChiffre);
  EXPECT_EQ(r.touchepad, dfttouchepad);
  EXPECT_EQ(r.PrtPolice, DftPrtPolice);
  EXPECT_EQ(r.CheminProblemes, "/p");
  EXPECT_EQ(r.MRU[2], "/p/a.sdq");
  EXPECT_EQ(std::size(ChampsTailles), 28u);
}

// WCAG contrast of a colour with the white cell.
double ContrasteAvecBlanc(TCouleur c) {
  auto lineaire = [](unsigned octet) {
    const double v = octet / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double L = 0.2126 * lineaire(c & 0xFF) + 0.7152 * lineaire((c >> 8) & 0xFF) + 0.0722 * lineaire(c >> 16);
  return 1.05 / (L + 0.05);
}

TEST(Reglages, CouleursDesNTuplesLisiblesSurLeBlanc) {
  const Reglages r;
  for (TCouleur c : {r.CouleurTuple1, r.CouleurTuple2, r.CouleurTuple3, r.CouleurTuple4, r.CouleurNonTuple})
    EXPECT_GE(ContrasteAvecBlanc(c), 3.0) << std::hex << c;
  // The old pure green and cyan would not do.
  EXPECT_LT(ContrasteAvecBlanc(65280), 3.0);
  EXPECT_LT(ContrasteAvecBlanc(16776960), 3.0);
}

// A store that holds its colours keeps them, the old defaults included; a
// store without the struck-out digits' colour gets the light grey.
TEST(ChargerRegistre, LesCouleursStockeesRestent) {
  MagasinEspion m;
  m.CreerCle(CleQuadrillo);
  m.EcrireEntier(CleQuadrillo, "CouleurTuple1", 65280);
  m.EcrireEntier(CleQuadrillo, "CouleurTuple3", 16776960);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.CouleurTuple1, 65280u);
  EXPECT_EQ(r.CouleurTuple3, 16776960u);
  EXPECT_EQ(r.CouleurTuple2, DfltCouleurTuple2);
  EXPECT_EQ(r.CouleurBarre, 0xC0C0C0u);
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

  // Starts from defaults, so a changed value found here can only have come through the store.
  Reglages relu;
  CreerRegistre(relu, m);
  ChargerRegistre(relu, m);
  EXPECT_EQ(relu.CouleurTuple1, 0x123456u);
  EXPECT_EQ(relu.CouleurHorsJeu, 0xFFFFFFu);
  EXPECT_TRUE(relu.BoldPetit);
  EXPECT_EQ(relu.toucheX, 90);
  // The recent files are the recent-file update's alone.
  EXPECT_EQ(relu.MRU[0], "");
}

TEST(MiseAJourRegistre, EntreeRecenteVideLaisseLAncienne) {
  MagasinEspion m;
  Reglages r;
  CreerRegistre(r, m);
  m.EcrireChaine(CleQuadrillo, "MRU3", "/ancien.sdq");
  // Erased straight from the map, as if the key had vanished between start and save.
  // MiseAJourRegistre has to create it again before its 37 values can be written.
  m.cles.erase(CleTouches);
  MiseAJourRegistre(r, m);
  EXPECT_EQ(m.LireChaine(CleQuadrillo, "MRU3"), "/ancien.sdq");
  EXPECT_EQ(m.cles[CleTouches].size(), 37u);  // the missing key is made again
}

TEST(MiseAJourRegistreMRU, NEcritQueLeDossierEtLesEntreesPleines) {
  MagasinEspion m;
  Reglages r;
  CreerRegistre(r, m);
  // CreerRegistre has already filled the trace with its own writes. Without this the comparison
  // below would see those too.
  m.ecritures.clear();
  r.CheminProblemes = "/p";
  r.MRU = {"A", "B", "", "", "", ""};
  MiseAJourRegistreMRU(r, m);
  EXPECT_EQ(m.ecritures, (std::vector<std::string>{"CheminDefaut", "MRU0", "MRU1"}));
}

// --- The INI store ---

TEST(MagasinIni, AllerRetourParLeFichier) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "sous" / "reglages.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    EXPECT_TRUE(CreerRegistre(r, m));
    r.CheminProblemes = "/home/Zoé/Sudokus \"à moi\"\\x\r\ny";  // a line end in a name is kept
    r.CouleurPetit = 0xFF00FF;
    MiseAJourRegistreMRU(r, m);
  }
  MagasinIni m(fichier);
  Reglages r;
  EXPECT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.CheminProblemes, "/home/Zoé/Sudokus \"à moi\"\\x\r\ny");
  EXPECT_EQ(r.CouleurPetit, DfltCouleurPetit);  // only the folder and files were written
  EXPECT_EQ(m.LireEntier(CleTouches, "touche4"), 52);  // names ignore case
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "SIZEXGRANDCHIFFRE"), m.LireEntier(CleQuadrillo, "SizeXGrandChiffre"));
  EXPECT_TRUE(m.LireEntier(CleQuadrillo, "SIZEXGRANDCHIFFRE"));
  EXPECT_EQ(NomsDans(fichier.parent_path()), NomsDUnMagasin("reglages.ini"));  // no temporary file left behind
}

TEST(MagasinIni, LignesAbimeesIgnoreesEtGardees) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  // Only two settings load from this text: CouleurGrand, despite the spaces and the carriage
  // return, and BoldGrand, where 2 counts as true. The others fail on bad hex digits, ten digits
  // instead of eight, or an unclosed quote. The header without its bracket still ends the section,
  // so DimLarge=9 after it is not applied and 5 remains.
  const std::string texte =
      "garbage\n"
      "CouleurFixe=dword:00000001\n"  // before any section
      "[Software\\Quadrillo]\r\n"
      "; a hand-written note\n"
      "DimCase=dword:zz\n"
      "TailleHorizontaleForm=dword:1234567890\n"
      "NomPoliceGrand=\"Courier\n"
      "CouleurGrand = dword:000000ff \r\n"
      "BoldGrand=dword:00000002\n"
      "\x01\xff=\"\"\n"
      "[Software\\Quadrillo\n"
      "DimLarge=dword:00000009\n";
  EcrireOctets(fichier, texte);
  MagasinIni m(fichier);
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
  EXPECT_EQ(LireOctets(fichier), texte);  // reading writes nothing

  // A write changes its own lines and nothing else.
  r.CheminProblemes = "/p";
  MiseAJourRegistreMRU(r, m);
  // CheminDefaut has no line yet, so it is added at the end of its section, just before the broken
  // header. The search text has a line break where the good header has its bracket, so it finds
  // only the broken one.
  std::string attendu = texte;
  attendu.insert(attendu.find("[Software\\Quadrillo\n"), "CheminDefaut=\"/p\"\n");
  EXPECT_EQ(LireOctets(fichier), attendu);
}

// Damage before the first header never makes a first use, and never costs
// the values that can still be read.
struct CasDebutAbime {
  // Becomes the end of the generated test name, so it must be unique and made of letters, digits
  // or underscores.
  const char* nom;
  std::string debut;  // what comes before "[Software\Quadrillo]"
  // Expected after loading: 255 when the header is still recognised, the default when the damage
  // hides its section.
  TCouleur CouleurGrand;
};

class MagasinIniDebutAbime : public ::testing::TestWithParam<CasDebutAbime> {};

TEST_P(MagasinIniDebutAbime, RienNEstRemisAuxDefauts) {
  const auto& c = GetParam();
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  // The prefix is joined directly to the header. A prefix ending in a line break spoils only its
  // own line, while one without it lands on the header line itself.
  const std::string texte = c.debut +
                            "[Software\\Quadrillo]\nCouleurGrand=dword:000000ff\nMRU0=\"/a.sdq\"\n"
                            "[Software\\Quadrillo\\Touches]\nTouche1=dword:00000041\n";
  EcrireOctets(fichier, texte);
  MagasinIni m(fichier);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.CouleurGrand, c.CouleurGrand);
  EXPECT_EQ(r.touche1, 65);  // the taught keys come through
  EXPECT_EQ(LireOctets(fichier), texte);
  AjouterFichierRecent(r, m, "/b.sdq");
  const std::string apres = LireOctets(fichier);
  EXPECT_NE(apres.find("Touche1=dword:00000041"), std::string::npos);
  EXPECT_NE(apres.find("CouleurGrand=dword:000000ff"), std::string::npos);
  EXPECT_EQ(apres.find("dword:00008000"), std::string::npos);  // no default written
  Reglages relu;
  // A second store has to read the file again, which shows that the added entry can be found even
  // when the original header was lost.
  MagasinIni m2(fichier);
  ASSERT_FALSE(CreerRegistre(relu, m2));
  ChargerRegistre(relu, m2);
  EXPECT_EQ(relu.MRU[0], "/b.sdq");
  EXPECT_EQ(relu.touche1, 65);
}

INSTANTIATE_TEST_SUITE_P(
    Debuts, MagasinIniDebutAbime,
    ::testing::Values(CasDebutAbime{"MarqueUtf8", "\xEF\xBB\xBF", 255},
                      CasDebutAbime{"LigneAbimee", "\x01\x02garbage\n", 255},
                      // The header itself damaged: its values are lost to reading, not to the file.
                      CasDebutAbime{"EnteteAbime", "\xFF\xFE", DfltCouleurGrand}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(MagasinIni, FichierVideNestPasUnPremierUsage) {
  DossierTemporaire t;
  EcrireOctets(t.chemin / "reglages.ini", "");
  MagasinIni m(t.chemin / "reglages.ini");
  Reglages r;
  EXPECT_FALSE(CreerRegistre(r, m));
  EXPECT_EQ(LireOctets(t.chemin / "reglages.ini"), "");
}

// Two running copies, each with the store as it read it at start.
TEST(MagasinIni, DeuxCopiesPartagentValeurParValeur) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    CreerRegistre(r, m);
  }
  MagasinIni m1(fichier), m2(fichier);
  Reglages r1, r2;
  for (auto [r, m] : {std::pair{&r1, &m1}, std::pair{&r2, &m2}}) {
    ASSERT_FALSE(CreerRegistre(*r, *m));
    ChargerRegistre(*r, *m);
  }
  AjouterFichierRecent(r1, m1, "/a.sdq");
  AjouterFichierRecent(r2, m2, "/b.sdq");
  EXPECT_EQ(r2.MRU[1], "/a.sdq");  // the other copy's file is in the list
  // A hand edit while both run.
  std::string texte = LireOctets(fichier);
  texte.replace(texte.find("CouleurGrand=dword:00008000"), 27, "CouleurGrand=dword:000000ff");
  EcrireOctets(fichier, texte);
  AjouterFichierRecent(r1, m1, "/c.sdq");
  const auto relire = [&] {
    MagasinIni m(fichier);
    Reglages r;
    CreerRegistre(r, m);
    ChargerRegistre(r, m);
    return r;
  };
  Reglages r = relire();
  EXPECT_EQ(r.MRU, (ListeMRU{"/c.sdq", "/b.sdq", "/a.sdq", "", "", ""}));
  EXPECT_EQ(r.CouleurGrand, 255u);
  // The preferences write every setting: the hand edit gives way there only.
  r1.CouleurPetit = 0x123456;
  MiseAJourRegistre(r1, m1);
  r = relire();
  EXPECT_EQ(r.CouleurPetit, 0x123456u);
  EXPECT_EQ(r.CouleurGrand, DfltCouleurGrand);
  EXPECT_EQ(r.MRU[0], "/c.sdq");
  EXPECT_EQ(NomsDans(t.chemin), NomsDUnMagasin("reglages.ini"));  // nothing else left behind
}

TEST(MagasinIni, FichierIlliblePasPremierUsageNiEcrase) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  // A folder under the file's name exists but cannot be read as a file. Unlike removed
  // permissions, this also works when the tests run as root.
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

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. It is passed on so that the child inherits the
// environment.
extern char** environ;

namespace quadrillo::test {
namespace {

// Returns the child's id, or -1 if it could not be started. The list must not be empty, and its
// first entry must be a path, since posix_spawn does not search PATH. The pointers borrow from the
// strings in the list, which outlive the call.
pid_t Lancer(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Two processes write at once: the lock lets none undo the other.
TEST(MagasinIni, DeuxProcessusEcriventEnMemeTemps) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    // The file is created beforehand, so the two processes compete over updates and not over a
    // first use.
    CreerRegistre(r, m);
  }
  // Kept at 30 because a tenth of it is expected in the recent list for each process: 3 + 3 fills
  // the six places exactly. With 40, eight entries would be expected and two could not fit.
  constexpr int kNombre = 30;
  const pid_t a = Lancer({QUADRILLO_ECRIVAIN_REGLAGES, fichier.string(), "a", std::to_string(kNombre)});
  const pid_t b = Lancer({QUADRILLO_ECRIVAIN_REGLAGES, fichier.string(), "b", std::to_string(kNombre)});
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  // Both children must have ended before the file is read, otherwise late values would look lost.
  // The exit status means something only after a normal exit, hence WIFEXITED first.
  for (const pid_t p : {a, b}) {
    int etat = 0;
    ASSERT_EQ(waitpid(p, &etat, 0), p);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  }
  MagasinIni m(fichier);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  for (const char* tag : {"a", "b"}) {
    for (int i = 0; i < kNombre; ++i) EXPECT_TRUE(m.ValeurExiste(CleQuadrillo, tag + std::to_string(i))) << tag << i;
    for (int i = 0; i < kNombre / 10; ++i) {
      // The order in which the two processes interleave is not fixed, so an entry is looked for
      // anywhere in the list and not at a given place.
      const std::string recent = "/" + std::string(tag) + std::to_string(i) + ".sdq";
      EXPECT_NE(std::find(r.MRU.begin(), r.MRU.end(), recent), r.MRU.end()) << recent;
    }
  }
}

}  // namespace
}  // namespace quadrillo::test
#endif
