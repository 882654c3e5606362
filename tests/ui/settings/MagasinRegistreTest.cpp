// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store in the Windows registry, checked through the registry's
// own calls: every name, type and default of a first start, values read
// back, damaged values, and another process sharing the store.

#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QProcess>
#include <map>
#include <variant>

#include "settings/MagasinRegistre.h"
#include "settings/StockageReglages.h"
#include "support/MagasinTrace.h"

namespace quadrillo::test {
namespace {

struct Lu {
  DWORD type = REG_NONE;
  std::variant<DWORD, std::wstring> valeur;
};

std::wstring Large(const std::string& s) { return QString::fromStdString(s).toStdWString(); }

// A key of the current user's hive of its own stands for the hive, so that
// no test meets another's values (the suite may run twice at once).
struct RegistreDeTest : ::testing::Test {
  std::string sousCle = "Software\\QuadrilloEssais\\" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
  MagasinRegistre magasin{"HKEY_CURRENT_USER\\" + sousCle};

  ~RegistreDeTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, Large(sousCle).c_str()); }

  std::wstring Chemin(const std::string& cle) const { return Large(sousCle + "\\" + cle); }
  std::string Commande(const std::string& cle) const { return "HKCU\\" + sousCle + "\\" + cle; }

  // Every value of the key with its registry type, by its exact name.
  std::map<std::string, Lu> Valeurs(const std::string& cle) const {
    std::map<std::string, Lu> valeurs;
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Chemin(cle).c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return valeurs;
    for (DWORD i = 0;; ++i) {
      wchar_t nom[256];
      DWORD taille = 256, type = 0;
      BYTE donnees[2048];
      DWORD octets = sizeof donnees;
      if (RegEnumValueW(h, i, nom, &taille, nullptr, &type, donnees, &octets) != ERROR_SUCCESS) break;
      Lu lu{type, {}};
      if (type == REG_DWORD)
        lu.valeur = *reinterpret_cast<const DWORD*>(donnees);
      else if (type == REG_SZ)
        lu.valeur = std::wstring(reinterpret_cast<const wchar_t*>(donnees));
      valeurs[QString::fromWCharArray(nom, static_cast<int>(taille)).toStdString()] = lu;
    }
    RegCloseKey(h);
    return valeurs;
  }

  void PoserChaine(const std::string& cle, const char* nom, const wchar_t* texte) const {
    const auto octets = static_cast<DWORD>((wcslen(texte) + 1) * sizeof(wchar_t));
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Chemin(cle).c_str(), Large(nom).c_str(), REG_SZ, texte, octets),
              ERROR_SUCCESS);
  }
  void PoserEntier(const std::string& cle, const char* nom, DWORD n) const {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Chemin(cle).c_str(), Large(nom).c_str(), REG_DWORD, &n, sizeof n),
              ERROR_SUCCESS);
  }
};

// Under the main key and under "Touches", exactly what a first start writes
// into any store: integers and booleans as REG_DWORD, strings as REG_SZ.
TEST_F(RegistreDeTest, PremierUsageEcritChaqueNomAvecSonTypeEtSonDefaut) {
  MagasinTrace attendu;
  attendu.cles.clear();
  Reglages defauts;
  ASSERT_TRUE(CreerRegistre(defauts, attendu));
  Reglages r;
  ASSERT_FALSE(magasin.Existe());
  ASSERT_TRUE(CreerRegistre(r, magasin));
  EXPECT_TRUE(magasin.Existe());
  for (const char* cle : {CleQuadrillo, CleTouches}) {
    SCOPED_TRACE(cle);
    const auto valeurs = Valeurs(cle);
    const auto& noms = attendu.cles[cle];
    EXPECT_EQ(valeurs.size(), noms.size());
    for (const auto& [nom, valeur] : noms) {
      SCOPED_TRACE(nom);
      const auto lu = valeurs.find(nom);
      ASSERT_NE(lu, valeurs.end());
      if (const auto* texte = std::get_if<std::string>(&valeur)) {
        EXPECT_EQ(lu->second.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(lu->second.valeur, (std::variant<DWORD, std::wstring>(Large(*texte))));
      } else {
        const auto n = std::holds_alternative<bool>(valeur) ? DWORD{std::get<bool>(valeur)}
                                                            : static_cast<DWORD>(std::get<std::int32_t>(valeur));
        EXPECT_EQ(lu->second.type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(lu->second.valeur, (std::variant<DWORD, std::wstring>(n)));
      }
    }
  }
  EXPECT_EQ(Valeurs(CleQuadrillo).size(), 84u);
  EXPECT_EQ(Valeurs(CleTouches).size(), 37u);
  // A second start finds the store and reads back the defaults.
  Reglages relu;
  EXPECT_FALSE(CreerRegistre(relu, magasin));
  ChargerRegistre(relu, magasin);
  EXPECT_EQ(relu.CouleurGrand, defauts.CouleurGrand);
  EXPECT_EQ(relu.touche4, defauts.touche4);
  EXPECT_EQ(relu.PolicePetitCaracteres, defauts.PolicePetitCaracteres);
}

TEST_F(RegistreDeTest, UneValeurEcriteSeRelitDUnAutreAccesseur) {
  Reglages r;
  ASSERT_TRUE(CreerRegistre(r, magasin));
  const std::string chemin = "C:\\Users\\Zoé\\Documents\\Sudokus\\Problèmes";
  EXPECT_TRUE(magasin.EcrireEntier(CleQuadrillo, "CouleurGrand", 255));
  EXPECT_TRUE(magasin.EcrireEntier(CleQuadrillo, "CouleurFixe", -1));
  EXPECT_TRUE(magasin.EcrireBooleen(CleQuadrillo, "VerifSequentiels", false));
  EXPECT_TRUE(magasin.EcrireChaine(CleQuadrillo, "CheminDefaut", chemin));
  MagasinRegistre autre("HKEY_CURRENT_USER\\" + sousCle);
  EXPECT_EQ(autre.LireEntier(CleQuadrillo, "CouleurGrand"), 255);
  EXPECT_EQ(autre.LireEntier(CleQuadrillo, "couleurfixe"), -1);  // names without regard to case
  EXPECT_EQ(autre.LireBooleen(CleQuadrillo, "VerifSequentiels"), false);
  EXPECT_EQ(autre.LireChaine(CleQuadrillo, "CheminDefaut"), chemin);
  EXPECT_EQ(Valeurs(CleQuadrillo)["CouleurFixe"].valeur, (std::variant<DWORD, std::wstring>(DWORD{0xFFFFFFFF})));
  EXPECT_EQ(autre.LireEntier(CleQuadrillo, "Absente"), std::nullopt);
}

// A value of another type than the table's, or of a type the program never
// writes, leaves its default in force; the values beside it are still read.
TEST_F(RegistreDeTest, UneValeurAbimeeLaisseSonDefaut) {
  Reglages r;
  ASSERT_TRUE(CreerRegistre(r, magasin));
  PoserChaine(CleQuadrillo, "CouleurGrand", L"rouge");
  PoserEntier(CleQuadrillo, "NomPolicePetit", 7);
  PoserEntier(CleQuadrillo, "TaillePoliceGrand", 40);
  const BYTE octets[] = {1, 2, 3};
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Chemin(CleTouches).c_str(), L"Touche1", REG_BINARY, octets, 3),
            ERROR_SUCCESS);
  Reglages lu;
  EXPECT_FALSE(CreerRegistre(lu, magasin));
  ChargerRegistre(lu, magasin);
  const Reglages defauts;
  EXPECT_EQ(lu.CouleurGrand, defauts.CouleurGrand);
  EXPECT_EQ(lu.PolicePetitCaracteres, defauts.PolicePetitCaracteres);
  EXPECT_EQ(lu.touche1, defauts.touche1);
  EXPECT_EQ(lu.TailPoliceGrand, 40);
}

// Another running program (reg.exe here) and this one share the store, value
// by value: each reads what the other wrote last.
TEST_F(RegistreDeTest, DeuxProcessusPartagentLeMagasin) {
  Reglages r;
  ASSERT_TRUE(CreerRegistre(r, magasin));
  QProcess reg;
  reg.start(QStringLiteral("reg"), {QStringLiteral("add"), QString::fromStdString(Commande(CleQuadrillo)),
                                    QStringLiteral("/v"), QStringLiteral("DimCase"), QStringLiteral("/t"),
                                    QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QStringLiteral("60"),
                                    QStringLiteral("/f")});
  ASSERT_TRUE(reg.waitForFinished(60000));
  ASSERT_EQ(reg.exitCode(), 0);
  ChargerRegistre(r, magasin);
  EXPECT_EQ(r.DimCase, 60);

  EXPECT_TRUE(magasin.EcrireChaine(CleQuadrillo, "MRU0", "C:\\a.sdq"));
  reg.start(QStringLiteral("reg"), {QStringLiteral("query"), QString::fromStdString(Commande(CleQuadrillo)),
                                    QStringLiteral("/v"), QStringLiteral("MRU0")});
  ASSERT_TRUE(reg.waitForFinished(60000));
  EXPECT_EQ(reg.exitCode(), 0);
  EXPECT_TRUE(QString::fromLocal8Bit(reg.readAllStandardOutput()).contains(QStringLiteral("C:\\a.sdq")));
}

}  // namespace
}  // namespace quadrillo::test
