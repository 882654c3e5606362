// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "disk/VerrouFichier.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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
  ASSERT_EQ(valeurs[CleQuadrillo].size(), 84u);
  EXPECT_EQ(valeurs[CleQuadrillo].front(), "CheminDefaut");
  EXPECT_EQ(valeurs[CleQuadrillo].back(), "PrtTop_Nom_Pb");
  EXPECT_EQ(valeurs[CleTouches].size(), 37u);
  EXPECT_EQ(MagasinIni(fichier).LireChaine(CleQuadrillo, "CheminDefaut"), "");
  // A folder removed while the program runs is made again by the next write.
  fs::remove_all(fichier.parent_path());
  ASSERT_TRUE(m.CreerCle(CleQuadrillo));
  ASSERT_TRUE(m.EcrireEntier(CleQuadrillo, "DimCase", 60));
  EXPECT_TRUE(m.Valider());
  EXPECT_EQ(MagasinIni(fichier).LireEntier(CleQuadrillo, "DimCase"), 60);
}


// A run of writes goes into the file in one pass, each value on its line: a
// value the file holds is rewritten where it stands (whatever the case of its
// name), a new one after its section's last line, a new key at the end.
TEST(MagasinIni, EcrituresMisesEnPlaceEnUnePasse) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  EcrireOctets(fichier,
               "[Software\\Quadrillo]\n"
               "DimCase=dword:00000034\n"
               "; note\n"
               "\n"
               "[Autre]\n"
               "x=\"1\"\n"
               "[software\\quadrillo]\n"
               "CouleurGrand=dword:00008000\n");
  MagasinIni m(fichier);
  ASSERT_TRUE(m.CreerCle(CleTouches));
  EXPECT_TRUE(m.EcrireEntier(CleTouches, "Touche1", 65));
  EXPECT_TRUE(m.EcrireEntier(CleQuadrillo, "couleurGRAND", 255));
  EXPECT_TRUE(m.EcrireChaine(CleQuadrillo, "CheminDefaut", "/a"));
  EXPECT_TRUE(m.EcrireChaine("Autre", "y", "2"));
  EXPECT_TRUE(m.EcrireChaine(CleQuadrillo, "CheminDefaut", "/b"));  // the last value, where the first went
  EXPECT_FALSE(m.EcrireChaine("Absente", "z", "3"));
  EXPECT_EQ(m.LireEntier(CleQuadrillo, "CouleurGrand"), 255);  // read back before the file has it
  ASSERT_TRUE(m.Valider());
  EXPECT_EQ(LireOctets(fichier),
            "[Software\\Quadrillo]\n"
            "DimCase=dword:00000034\n"
            "; note\n"
            "\n"
            "[Autre]\n"
            "x=\"1\"\n"
            "y=\"2\"\n"
            "[software\\quadrillo]\n"
            "couleurGRAND=dword:000000ff\n"
            "CheminDefaut=\"/b\"\n"
            "\n"
            "[Software\\Quadrillo\\Touches]\n"
            "Touche1=dword:00000041\n");
  EXPECT_EQ(MagasinIni(fichier).LireChaine(CleQuadrillo, "chemindefaut"), "/b");
}

// Writing what the file already holds writes nothing: the file is not
// replaced, a hand-made layout stays.
TEST(MagasinIni, RienDeChangeRienDEcrit) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    ASSERT_TRUE(CreerRegistre(r, m));
  }
  std::string texte = LireOctets(fichier);
  texte.replace(texte.find("DimCase=dword:00000034"), 22, " dimcase = dword:34 ");
  EcrireOctets(fichier, texte);
  fs::last_write_time(fichier, fs::file_time_type::clock::now() - 24h);
  // As the file system keeps it (Windows keeps 100 ns steps).
  const auto date = fs::last_write_time(fichier);
  MagasinIni m(fichier);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.DimCase, 52);
  EXPECT_TRUE(MiseAJourRegistre(r, m));
  EXPECT_TRUE(MiseAJourRegistreMRU(r, m));
  EXPECT_EQ(fs::last_write_time(fichier), date);
  EXPECT_EQ(LireOctets(fichier), texte);
  r.DimCase = 40;
  EXPECT_TRUE(MiseAJourRegistre(r, m));
  texte.replace(texte.find(" dimcase = dword:34 "), 20, "DimCase=dword:00000028");
  EXPECT_EQ(LireOctets(fichier), texte);
}

// Another copy holds the lock (stuck, as far as this one can tell): the start
// reads the store without it, and no write is made from a read without it.
TEST(MagasinIni, SansLeVerrouRienNEstEcrit) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    ASSERT_TRUE(CreerRegistre(r, m));
    r.MRU[0] = "/a.sdq";
    ASSERT_TRUE(MiseAJourRegistreMRU(r, m));
  }
  VerrouFichier autreCopie(fs::path(fichier) += ".lock");
  ASSERT_TRUE(autreCopie.Prendre());
  const std::string avant = LireOctets(fichier);
  MagasinIni m(fichier, 30ms);
  int signales = 0;
  m.SurVerrouOccupe = [&] { ++signales; };
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.MRU[0], "/a.sdq");
  EXPECT_EQ(signales, 0);  // reading needs no lock

  EXPECT_FALSE(AjouterFichierRecent(r, m, "/b.sdq"));
  EXPECT_EQ(r.MRU[0], "/b.sdq");  // this copy's list all the same
  EXPECT_EQ(r.MRU[1], "/a.sdq");
  r.CouleurGrand = 255;
  EXPECT_FALSE(MiseAJourRegistre(r, m));
  EXPECT_EQ(signales, 2);
  EXPECT_EQ(LireOctets(fichier), avant);
  // The writes given up are not kept for a later one.
  autreCopie.Rendre();
  r.CheminProblemes = "/p";
  EXPECT_TRUE(MiseAJourRegistreMRU(r, m));
  MagasinIni relu(fichier);
  EXPECT_EQ(relu.LireChaine(CleQuadrillo, "CheminDefaut"), "/p");
  EXPECT_EQ(relu.LireEntier(CleQuadrillo, "CouleurGrand"), static_cast<int>(DfltCouleurGrand));
}

// A store that is no file: every write says it did not reach the disk, and
// what stands there is left alone.
TEST(MagasinIni, UnMagasinQuiNEstPasUnFichierRefuseChaqueEcriture) {
  struct Cas {
    const char* nom;
    std::function<void(const fs::path&)> poser;
  };
  for (const Cas& c : {Cas{"Dossier", [](const fs::path& f) { fs::create_directory(f); }},
#ifndef _WIN32
                       Cas{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
#endif
       }) {
    DossierTemporaire t;
    const auto fichier = t.chemin / "reglages.ini";
    c.poser(fichier);
    MagasinIni m(fichier, 30ms);
    Reglages r;
    EXPECT_FALSE(CreerRegistre(r, m)) << c.nom;  // someone's store all the same
    ChargerRegistre(r, m);
    r.DimCase = 40;
    EXPECT_FALSE(MiseAJourRegistre(r, m)) << c.nom;
    r.MRU[0] = "/a.sdq";
    EXPECT_FALSE(MiseAJourRegistreMRU(r, m)) << c.nom;
    EXPECT_FALSE(AjouterFichierRecent(r, m, "/b.sdq")) << c.nom;
    EXPECT_FALSE(fs::is_regular_file(fichier)) << c.nom;
    EXPECT_TRUE(m.Valider()) << c.nom;  // nothing refused since
    EXPECT_EQ(NomsDans(t.chemin), NomsDUnMagasin("reglages.ini")) << c.nom;
  }
}

// Lines may end in CR LF, LF or CR alone, mixed: each is read, and each line
// not written keeps its own end.
TEST(MagasinIni, ToutesLesFinsDeLigne) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  const std::string texte =
      "[Software\\Quadrillo]\r"
      "DimCase=dword:00000028\r"
      "NomPoliceGrand=\"Courier\"\r\n"
      "BoldGrand=dword:00000001\n"
      "[Software\\Quadrillo\\Touches]\r"
      "Touche1=dword:00000041\r";
  EcrireOctets(fichier, texte);
  MagasinIni m(fichier);
  Reglages r;
  ASSERT_FALSE(CreerRegistre(r, m));
  ChargerRegistre(r, m);
  EXPECT_EQ(r.DimCase, 40);
  EXPECT_EQ(r.PoliceGrandCaracteres, "Courier");
  EXPECT_TRUE(r.BoldGrand);
  EXPECT_EQ(r.touche1, 65);
  ASSERT_TRUE(m.EcrireEntier(CleQuadrillo, "DimCase", 41));
  ASSERT_TRUE(m.EcrireEntier(CleTouches, "Touche2", 66));
  ASSERT_TRUE(m.Valider());
  EXPECT_EQ(LireOctets(fichier),
            "[Software\\Quadrillo]\r"
            "DimCase=dword:00000029\r"
            "NomPoliceGrand=\"Courier\"\r\n"
            "BoldGrand=dword:00000001\n"
            "[Software\\Quadrillo\\Touches]\r"
            "Touche1=dword:00000041\r"
            "Touche2=dword:00000042\n");
}

// What a value line holds, and what is read from it: the default when it is
// not a value of ours.
TEST(MagasinIni, ValeursLuesOuNon) {
  struct Cas {
    const char* ligne;
    std::optional<std::int32_t> entier;
    std::optional<std::string> chaine;
  };
  for (const Cas& c : {Cas{"V=dword:0000ffff", 65535, {}},
                       Cas{"V=dword:ffffffff", -1, {}},
                       Cas{"V=dword:00000001", 1, {}},
                       Cas{"V=dword:1", 1, {}},
                       Cas{"V=dword:000000001", {}, {}},  // nine digits
                       Cas{"V=dword:", {}, {}},
                       Cas{"V=dword:-1", {}, {}},
                       Cas{"V=dword:0x1f", {}, {}},
                       Cas{"V=\"Courier\\\"", {}, {}},  // the closing quote escaped
                       Cas{"V=\"Cou\"rier\"", {}, {}},
                       Cas{"V=\"a\\\\b\\n\"", {}, "a\\b\n"},
                       Cas{"V=\"\"", {}, ""},
                       Cas{"V=\"", {}, {}},  // a lone quote opens and never closes
                       Cas{"\tV =\t\"x\" ", {}, "x"}}) {
    DossierTemporaire t;
    const auto fichier = t.chemin / "reglages.ini";
    EcrireOctets(fichier, std::string("[K]\n") + c.ligne + "\n");
    MagasinIni m(fichier);
    EXPECT_EQ(m.LireEntier("K", "V"), c.entier) << c.ligne;
    EXPECT_EQ(m.LireChaine("K", "V"), c.chaine) << c.ligne;
  }
}

TEST(MagasinIni, UneCleCodeeSurSeizeBits) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  EcrireOctets(fichier,
               "[Software\\Quadrillo\\Touches]\n"
               "Touche1=dword:0000ffff\n"
               "Touche2=dword:00010000\n"
               "Touche3=dword:ffffffff\n");
  MagasinIni m(fichier);
  Reglages r;
  ChargerRegistre(r, m);
  EXPECT_EQ(r.touche1, 65535);
  EXPECT_EQ(r.touche2, dfttouche2);
  EXPECT_EQ(r.touche3, dfttouche3);
}

// A name the file holds twice: the write goes to its last line, which is
// what a later read takes.
TEST(MagasinIni, UnNomEnDoubleEcritSurSaDerniereLigne) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  EcrireOctets(fichier,
               "[Software\\Quadrillo]\n"
               "DimCase=dword:00000010\n"
               "DimCase=dword:00000020\n");
  {
    MagasinIni m(fichier);
    EXPECT_EQ(m.LireEntier(CleQuadrillo, "DimCase"), 0x20);
    ASSERT_TRUE(m.EcrireEntier(CleQuadrillo, "DimCase", 40));
    ASSERT_TRUE(m.Valider());
  }
  EXPECT_EQ(MagasinIni(fichier).LireEntier(CleQuadrillo, "DimCase"), 40);
}

// Two copies: one writes after the other has read, without beginning an
// operation: the file as the other left it is the one written into.
TEST(MagasinIni, DeuxCopiesGardentChacuneSaValeur) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    ASSERT_TRUE(CreerRegistre(r, m));
  }
  MagasinIni m1(fichier), m2(fichier);
  EXPECT_EQ(m1.LireEntier(CleQuadrillo, "DimCase"), 52);
  ASSERT_TRUE(m2.EcrireChaine(CleQuadrillo, "PrtPolice", "A"));
  ASSERT_TRUE(m2.Valider());
  ASSERT_TRUE(m1.EcrireChaine(CleQuadrillo, "NomPoliceGrand", "B"));
  ASSERT_TRUE(m1.Valider());
  MagasinIni relu(fichier);
  EXPECT_EQ(relu.LireChaine(CleQuadrillo, "PrtPolice"), "A");
  EXPECT_EQ(relu.LireChaine(CleQuadrillo, "NomPoliceGrand"), "B");
  // And again the other way, the index of each brought up to date.
  ASSERT_TRUE(m2.EcrireEntier(CleQuadrillo, "DimCase", 60));
  ASSERT_TRUE(m2.Valider());
  EXPECT_EQ(m1.LireEntier(CleQuadrillo, "DimCase"), 52);  // read once: not read again to answer
  ASSERT_TRUE(m1.Debuter());
  EXPECT_EQ(m1.LireEntier(CleQuadrillo, "DimCase"), 60);
  EXPECT_EQ(m1.LireChaine(CleQuadrillo, "PrtPolice"), "A");
  ASSERT_TRUE(m1.Valider());
}

// One copy writes on and on, new names and old, in sections of the file and
// new ones: after each write the file says exactly what was written, one
// line per name, whatever the lines that earlier writes put in moved.
TEST(MagasinIni, DesEcrituresSuccessivesGardentChaqueValeurASaPlace) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  EcrireOctets(fichier,
               "[A]\r\n"
               "a0=dword:00000000\r\n"
               "; note\r\n"
               "\r\n"
               "[B]\n"
               "bx=\"x\"\n"
               "[A]\n"
               "a1=dword:00000001\n");
  std::map<std::pair<std::string, std::string>, std::uint32_t> attendu{{{"A", "a0"}, 0}, {{"A", "a1"}, 1}};
  std::string chaine;
  MagasinIni m(fichier);
  std::mt19937 hasard(7);
  const std::vector<std::string> cles{"A", "B", "C", "D"};
  for (int tour = 0; tour < 25; ++tour) {
    const int n = 1 + static_cast<int>(hasard() % 4);
    for (int i = 0; i < n; ++i) {
      const std::string& cle = cles[hasard() % cles.size()];
      const std::string nom = std::string(1, static_cast<char>(std::tolower(cle[0]))) + std::to_string(hasard() % 6);
      const std::uint32_t valeur = hasard() % 1000;
      ASSERT_TRUE(m.CreerCle(cle));
      ASSERT_TRUE(m.EcrireEntier(cle, nom, static_cast<std::int32_t>(valeur)));
      attendu[{cle, nom}] = valeur;
      // A string that changes its line's length now and then.
      const std::string texte(hasard() % 3, 'z');
      ASSERT_TRUE(m.EcrireChaine("A", "texte", texte));
      chaine = texte;
    }
    ASSERT_TRUE(m.Valider()) << tour;
    MagasinIni relu(fichier);
    ASSERT_EQ(relu.LireChaine("A", "texte"), chaine) << tour;
    for (const auto& [ou, valeur] : attendu) {
      ASSERT_EQ(relu.LireEntier(ou.first, ou.second), static_cast<std::int32_t>(valeur)) << tour << ' ' << ou.second;
      ASSERT_EQ(m.LireEntier(ou.first, ou.second), static_cast<std::int32_t>(valeur)) << tour << ' ' << ou.second;
    }
    const std::string texte = LireOctets(fichier);
    ASSERT_EQ(static_cast<size_t>(std::count(texte.begin(), texte.end(), '=')), attendu.size() + 2) << tour << texte;  // and bx, texte
  }
  EXPECT_EQ(LireOctets(fichier).substr(0, 5), "[A]\r\n");
}

// A file changed by hand where it stands (same file, same size) is read again
// at the next operation: its date tells.
TEST(MagasinIni, UnFichierModifieSurPlaceEstRelu) {
  DossierTemporaire t;
  const auto fichier = t.chemin / "reglages.ini";
  EcrireOctets(fichier, "[K]\nV=dword:00000001\n");
  MagasinIni m(fichier);
  ASSERT_EQ(m.LireEntier("K", "V"), 1);
  const auto date = fs::last_write_time(fichier);
  {
    std::fstream f(fichier, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(19);
    f << '2';
  }
  fs::last_write_time(fichier, date + 1s);
  ASSERT_TRUE(m.Debuter());
  EXPECT_EQ(m.LireEntier("K", "V"), 2);
  ASSERT_TRUE(m.EcrireEntier("K", "W", 3));
  ASSERT_TRUE(m.Valider());
  EXPECT_EQ(LireOctets(fichier), "[K]\nV=dword:00000002\nW=dword:00000003\n");
}

}  // namespace
}  // namespace quadrillo::test
