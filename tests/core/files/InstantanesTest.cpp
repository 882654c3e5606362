// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "disk/CheminTexte.h"
#include "settings/FichiersRecents.h"
#include "files/Instantanes.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Checks how snapshot files are named, recognised and found in a folder, and how the list of
// recent files is reordered. NomInstantane builds the name, EstNomInstantane judges one, and
// CompterInstantanes, FichiersInstantanes and ChercherInstantanes apply the naming to a real
// temporary folder, where they must agree with each other. The recent-files test needs no disk.
TEST(NomInstantane, ProblemeSouligneNumeroExtension) {
  EXPECT_EQ(NomInstantane("pb", 3), "pb_3.sdqi");
  EXPECT_EQ(NomInstantane("Grille été", 9), "Grille été_9.sdqi");
}

TEST(EstNomInstantane, LesDeuxTestsDuNom) {
  struct Cas {
    const char* nom;
    bool attendu;
  };
  // The accepted names have the problem's name, exactly two characters, then ".sdqi" in lower
  // case. The two need not be an underscore and a digit: pb_x and pbx1 pass, while pb_12 has three
  // and pb_ only one.
  for (const Cas& c : {Cas{"pb_1.sdqi", true}, Cas{"pb_x.sdqi", true}, Cas{"pb_12.sdqi", false},
                       Cas{"pbx_1.sdqi", false}, Cas{"pb_1.SDQI", false}, Cas{"Pb_1.sdqi", false},
                       Cas{"pb_1.sdq", false}, Cas{"pb_1.sdqi.tmp", false}, Cas{"pbx1.sdqi", true}, Cas{"pb1.sdqi", false},
                       Cas{"pb_.sdqi", false}, Cas{"", false}})
    EXPECT_EQ(EstNomInstantane(c.nom, "pb"), c.attendu) << c.nom;
}

TEST(CompterInstantanes, SeulsLesFichiersDuProblemeComptent) {
  DossierTemporaire t;
  const fs::path d = t.chemin / CheminDeTexte("Problèmes à jour");
  fs::create_directories(d);
  for (const char* nom : {"pb_1.sdqi", "pb_2.sdqi", "pb_x.sdqi", "pb_12.sdqi", "pbx_1.sdqi", "pb_4.SDQI", "Pb_5.sdqi",
                          "pbx1.sdqi", "pb.sdq", "pb_6.sdqi.1a2b3c4d.tmp"})
    EcrireOctets(d / nom, "");
  fs::create_directory(d / "pb_3.sdqi");  // a folder is never a snapshot
  // The three are pb_1, pb_2 and pb_x. pbx1.sdqi is not counted, although EstNomInstantane accepts
  // that name.
  EXPECT_EQ(CompterInstantanes(d, "pb"), 3);

  const auto fichiers = FichiersInstantanes(d, "pb");
  // ASSERT guards the indexing below. The files are expected in name order, which a directory
  // listing does not promise.
  ASSERT_EQ(fichiers.size(), 3u);
  EXPECT_EQ(fichiers[0].filename(), "pb_1.sdqi");
  EXPECT_EQ(fichiers[1].filename(), "pb_2.sdqi");
  EXPECT_EQ(fichiers[2].filename(), "pb_x.sdqi");
  // Looking each name up (a large folder) finds the same files.
  EXPECT_EQ(ChercherInstantanes(d, "pb"), fichiers);

  // A link is a snapshot unless it leads to a folder, even when it leads nowhere.
  std::error_code ec;
  fs::create_symlink(d / "absent", d / "pb_7.sdqi", ec);
  // Creating links can need rights the account lacks; the checks above have already run by then.
  if (ec) GTEST_SKIP() << "no symbolic links here";
  fs::create_directory_symlink(d / "pb_3.sdqi", d / "pb_8.sdqi", ec);
  // The three files plus pb_7, which leads nowhere; pb_8 leads to a folder and is left out.
  EXPECT_EQ(CompterInstantanes(d, "pb"), 4);
  EXPECT_EQ(ChercherInstantanes(d, "pb"), FichiersInstantanes(d, "pb"));
}

TEST(CompterInstantanes, NomAccentueEtDossierAbsent) {
  DossierTemporaire t;
  EcrireOctets(t.chemin / CheminDeTexte(NomInstantane("Défi n°1", 1)), "");
  EcrireOctets(t.chemin / CheminDeTexte(NomInstantane("Défi n°1", 2)), "");
  EXPECT_EQ(CompterInstantanes(t.chemin, "Défi n°1"), 2);
  // A folder that does not exist holds no snapshots: the answer is 0, not an error.
  EXPECT_EQ(CompterInstantanes(t.chemin / "absent", "Défi n°1"), 0);
  EXPECT_EQ(ChercherInstantanes(t.chemin, "Défi n°1").size(), 2u);
  EXPECT_TRUE(ChercherInstantanes(t.chemin / "absent", "Défi n°1").empty());
}

TEST(PlacerEnTeteMRU, OrdreSansDoublonEtPlusAncienPoussé) {
  struct Cas {
    const char* nom;
    // Six slots, newest first, with empty strings filling the tail. A seventh name pushes out the
    // last one, while a name already listed only moves up: "a" in last place goes first and
    // nothing is lost.
    ListeMRU avant;
    const char* fichier;
    ListeMRU apres;
  };
  const Cas cas[] = {
      {"ListeVide", {}, "a", {"a", "", "", "", "", ""}},
      {"Nouveau", {"a", "b", "", "", "", ""}, "c", {"c", "a", "b", "", "", ""}},
      {"DejaEnTete", {"a", "b", "", "", "", ""}, "a", {"a", "b", "", "", "", ""}},
      {"RemonteSansDoublon", {"a", "b", "c", "d", "", ""}, "c", {"c", "a", "b", "d", "", ""}},
      {"SeptiemePousseLePlusAncien", {"f", "e", "d", "c", "b", "a"}, "g", {"g", "f", "e", "d", "c", "b"}},
      {"DernierRemonte", {"f", "e", "d", "c", "b", "a"}, "a", {"a", "f", "e", "d", "c", "b"}},
      {"TexteExact", {"/x/A.sdq", "", "", "", "", ""}, "/x/a.sdq", {"/x/a.sdq", "/x/A.sdq", "", "", "", ""}},
  };
  for (const Cas& c : cas) {
    ListeMRU mru = c.avant;
    PlacerEnTeteMRU(mru, c.fichier);
    EXPECT_EQ(mru, c.apres) << c.nom;
  }
}

}  // namespace
}  // namespace quadrillo::test
