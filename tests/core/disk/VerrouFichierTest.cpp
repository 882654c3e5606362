// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "disk/Processus.h"
#include "disk/VerrouFichier.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(VerrouFichier, UnSeulDetenteurPuisRendu) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  VerrouFichier premier(chemin), second(chemin);
  ASSERT_TRUE(premier.Prendre());
  EXPECT_FALSE(second.Prendre(30ms));  // a running holder is waited for
  premier.Rendre();
  EXPECT_FALSE(fs::exists(chemin));
  EXPECT_TRUE(second.Prendre(30ms));
}

TEST(VerrouFichier, VerrouAbandonneRepris) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  struct Cas {
    const char* nom;
    std::string contenu;
    fs::file_time_type::duration age;
  };
  for (const Cas& c : {Cas{"ProgrammeTermine", "2147483632\nx\n", 0s},  // no such process
                       Cas{"Vide", "", 10s},                              // killed before writing it
                       Cas{"TropVieux", "1\nx\n", VerrouFichier::PerimeApres + 5s}}) {
    EcrireOctets(chemin, c.contenu);
    fs::last_write_time(chemin, fs::file_time_type::clock::now() - c.age);
    VerrouFichier v(chemin);
    EXPECT_TRUE(v.Prendre(30ms)) << c.nom;
    EXPECT_NE(LireOctets(chemin), c.contenu) << c.nom;
    v.Rendre();
    EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{}) << c.nom;
  }
  // A fresh lock of a running program (this one) stays.
  const std::string vivant = std::to_string(NumeroDeProcessus()) + "\nx\n";
  EcrireOctets(chemin, vivant);
  VerrouFichier v(chemin);
  EXPECT_FALSE(v.Prendre(30ms));
  EXPECT_EQ(LireOctets(chemin), vivant);
}

TEST(VerrouFichier, DossierAbsent) {
  DossierTemporaire t;
  VerrouFichier v(t.chemin / "absent" / "x.lock");
  EXPECT_FALSE(v.Prendre(30ms));
}

}  // namespace
}  // namespace quadrillo::test
