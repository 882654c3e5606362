// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "files/Instantanes.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// 81 cell lines, cell 0 "5i" and cell 80 "7i", the others empty.
std::string Grille() {
  std::string g = "5i\r\n";
  // 79 empty lines for cells 1 to 79; with the first and the last that makes 81.
  for (int n = 1; n < 80; ++n) g += "\r\n";
  return g + "7i\r\n";
}

TEST(TexteAvecCommentaire, QuatreVingtUnLignesPuisLeCommentaireEtUneFin) {
  const std::string g = Grille();
  // The comment is followed by one extra line end, which closes the file.
  EXPECT_EQ(TexteAvecCommentaire(g, "un\r\ndeux\r\n"), g + "un\r\ndeux\r\n\r\n");
  // The old comment goes; a file with LF ends or fewer lines is completed.
  EXPECT_EQ(TexteAvecCommentaire(g + "vieux\r\n", "neuf\r\n"), g + "neuf\r\n\r\n");
  // Two lines, the second without an end. The loop below adds the 79 missing ones (2 to 80), and
  // the LF becomes CRLF.
  std::string court = "5i\n3";
  std::string attendu = "5i\r\n3\r\n";
  for (int n = 2; n < 81; ++n) attendu += "\r\n";
  EXPECT_EQ(TexteAvecCommentaire(court, "été\r\n"), attendu + "été\r\n\r\n");
}

TEST(TexteAvecCommentaire, RelireEtReecrireNAllongePasLeCommentaire) {
  std::string grille;
  for (int n = 0; n < 81; ++n) grille += "\r\n";
  const std::string une = TexteAvecCommentaire(grille, "un\r\n");
  // Read back, the comment holds the empty line after it; written again, the file stays the same.
  EXPECT_EQ(TexteAvecCommentaire(une, "un\r\n\r\n"), une);
  // Empty lines at the end of a comment are dropped before the closing one is added, so a comment
  // made only of them counts as empty.
  EXPECT_EQ(TexteAvecCommentaire(grille, "\r\n\r\n"), grille + "\r\n");
}

TEST(EcrireCommentaire, RecritLeFichierOctetPourOctet) {
  DossierTemporaire t;
  const fs::path pb = t.chemin / CheminDeTexte("Défi.sdq");
  EcrireOctets(pb, Grille() + "ancien\r\n");
  EXPECT_FALSE(EcrireCommentaire(pb, "à noter\r\n"));
  EXPECT_EQ(LireOctets(pb), Grille() + "à noter\r\n\r\n");
  EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"Défi.sdq"});

  // The 81 grid lines come from the existing file, so a missing problem must be an error and must
  // not be created.
  const auto erreur = EcrireCommentaire(t.chemin / "absent.sdq", "x\r\n");
  EXPECT_TRUE(erreur);
  EXPECT_FALSE(erreur.texte.empty());
  EXPECT_FALSE(fs::exists(t.chemin / "absent.sdq"));
}

TEST(AvecExtensionParDefaut, SeulementQuandLeNomNaPasDePoint) {
  EXPECT_EQ(AvecExtensionParDefaut("/a/pb", ".sdq"), "/a/pb.sdq");
  EXPECT_EQ(AvecExtensionParDefaut("/a/pb.sdq", ".sdq"), "/a/pb.sdq");
  // Any extension already there is kept, not only the default one.
  EXPECT_EQ(AvecExtensionParDefaut("/a/pb.txt", ".sdq"), "/a/pb.txt");
  // Only the last part of the path counts; the dot of a folder does not.
  EXPECT_EQ(AvecExtensionParDefaut("/a.b/pb", ".sdq"), "/a.b/pb.sdq");
#ifdef _WIN32
  EXPECT_EQ(AvecExtensionParDefaut("C:\\a.b\\pb", ".sdq"), "C:\\a.b\\pb.sdq");
#else
  EXPECT_EQ(AvecExtensionParDefaut("/a/x.y\\pb", ".sdq"), "/a/x.y\\pb");  // one name, with a "."
  // On POSIX a backslash is an ordinary character: the name is "x\pb", which has no dot.
  EXPECT_EQ(AvecExtensionParDefaut("/a.b/x\\pb", ".sdq"), "/a.b/x\\pb.sdq");
#endif
}

TEST(NumeroInstantane, UnChiffreDeUnANeuf) {
  EXPECT_EQ(NumeroInstantane("pb_1.sdqi", "pb"), 1);
  EXPECT_EQ(NumeroInstantane("pb_9.sdqi", "pb"), 9);
  EXPECT_EQ(NumeroInstantane("pb_x.sdqi", "pb"), std::nullopt);
  EXPECT_EQ(NumeroInstantane("pb_0.sdqi", "pb"), std::nullopt);
  // A single digit is accepted, which limits a problem to nine snapshots.
  EXPECT_EQ(NumeroInstantane("pb_12.sdqi", "pb"), std::nullopt);
  EXPECT_EQ(NumeroInstantane("pbx_1.sdqi", "pb"), std::nullopt);
}

TEST(PlanRenumerotation, BoucheLesTrousDansLOrdre) {
  struct Cas {
    const char* nom;
    std::vector<int> numeros;
    std::vector<Renumerotation> plan;
  };
  // Each step is {old, new}. Numbers outside 1 to 9 and duplicates are dropped, the rest sorted
  // and numbered from 1, and those already in place give no step: {9, 4, 4} becomes 4, 9, hence 4
  // to 1 and 9 to 2. The rising order matters: in {2, 3}, moving 3 to 2 first would land on a file
  // not yet moved.
  const Cas cas[] = {
        {"SansTrou", {1, 2, 3}, {}},
        {"Suppr2Et4", {1, 3, 5}, {{3, 2}, {5, 3}}},
        {"PremierSupprime", {2, 3}, {{2, 1}, {3, 2}}},
        {"DesordreEtDoublon", {9, 4, 4}, {{4, 1}, {9, 2}}},
        {"HorsLimites", {0, 10, 3}, {{3, 1}}},
        {"Rien", {}, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlanRenumerotation(c.numeros), c.plan) << c.nom;
}

struct DossierInstantanes {
  DossierInstantanes() { fs::create_directories(d); }
  void Creer(const std::vector<std::string>& noms) {
    // The content carries the first name, so a file can still be recognised after it is
    // renumbered.
    for (const auto& n : noms) EcrireOctets(d / CheminDeTexte(n), "contenu " + n);
  }
  // Must stay declared before d, whose initial value uses t.chemin.
  DossierTemporaire t;
  fs::path d = t.chemin / CheminDeTexte("Problèmes");
};

TEST(SupprimerInstantanes, RenumeroteLesRestantsDansLeurOrdre) {
  DossierInstantanes f;
  f.Creer({"pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pb_3.sdqi", "pb_4.sdqi", "pb_5.sdqi"});
  // Snapshots are named without their extension. With 2 and 4 gone, 3 moves to 2 and 5 to 3, which
  // the contents below confirm.
  EXPECT_FALSE(SupprimerInstantanes(f.d, "pb", {"pb_2", "pb_4"}));
  EXPECT_EQ(NomsDans(f.d), (std::vector<std::string>{"pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pb_3.sdqi"}));
  EXPECT_EQ(LireOctets(f.d / "pb_1.sdqi"), "contenu pb_1.sdqi");
  EXPECT_EQ(LireOctets(f.d / "pb_2.sdqi"), "contenu pb_3.sdqi");
  EXPECT_EQ(LireOctets(f.d / "pb_3.sdqi"), "contenu pb_5.sdqi");

  EXPECT_FALSE(SupprimerInstantanes(f.d, "pb", {"pb_1", "pb_2", "pb_3"}));
  EXPECT_EQ(NomsDans(f.d), std::vector<std::string>{"pb.sdq"});
}

TEST(SupprimerInstantanes, NeToucheQuAuxInstantanesDuProbleme) {
  DossierInstantanes f;
  f.Creer({"pb.sdq", "pb_1.sdqi", "pb_x.sdqi", "pb_3.sdqi", "pbx_1.sdqi", "autre_1.sdqi"});
  // A name that is no snapshot of pb is never deleted, whatever the list says.
  EXPECT_FALSE(SupprimerInstantanes(f.d, "pb", {"pb_1", "pb", "autre_1", "../pb_3", "pbx_1"}));
  // The letter is left where it is; 3 becomes 1.
  EXPECT_EQ(NomsDans(f.d),
            (std::vector<std::string>{"autre_1.sdqi", "pb.sdq", "pb_1.sdqi", "pb_x.sdqi", "pbx_1.sdqi"}));
  EXPECT_EQ(LireOctets(f.d / "pb_1.sdqi"), "contenu pb_3.sdqi");
  EXPECT_EQ(LireOctets(f.d / "pb_x.sdqi"), "contenu pb_x.sdqi");
}

TEST(NumeroNouvelInstantane, LeCompteePlusUnSansJamaisEcraser) {
  DossierInstantanes f;
  EXPECT_EQ(NumeroNouvelInstantane(f.d, "pb"), 1);
  f.Creer({"pb_1.sdqi", "pb_2.sdqi"});
  EXPECT_EQ(NumeroNouvelInstantane(f.d, "pb"), 3);
  // A gap left by hand: the count plus one is taken, the next free one is used.
  fs::remove(f.d / "pb_1.sdqi");
  // Only pb_2 is left: the count plus one is 2, which is taken, so 3 is returned.
  EXPECT_EQ(NumeroNouvelInstantane(f.d, "pb"), 3);
  f.Creer({"pb_3.sdqi", "pb_x.sdqi"});
  // The result is 4 whether or not pb_x is counted: 3 + 1 is free, and 2 + 1 is taken and moves up
  // to 4.
  EXPECT_EQ(NumeroNouvelInstantane(f.d, "pb"), 4);
  f.Creer({"pb_4.sdqi", "pb_5.sdqi", "pb_6.sdqi", "pb_7.sdqi", "pb_8.sdqi"});
  EXPECT_EQ(NumeroNouvelInstantane(f.d, "pb"), 9);
  f.Creer({"pb_9.sdqi"});
  // Number 1 is still free here, but the search only goes upwards from the count, so the set is
  // reported full.
  EXPECT_EQ(NumeroNouvelInstantane(f.d, "pb"), std::nullopt);
  EXPECT_EQ(NumeroNouvelInstantane(f.d / "absent", "pb"), 1);
  // A name too long for any snapshot is no full set: the write tells why.
  EXPECT_EQ(NumeroNouvelInstantane(f.d, std::string(249, 'p')), 1);
}

TEST(RenommerProbleme, AvecEtSansSuppression) {
  for (const bool supprimer : {false, true}) {
    DossierInstantanes f;
    f.Creer({"pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pbx_1.sdqi"});
    const fs::path autre = f.t.chemin / CheminDeTexte("Été");
    fs::create_directories(autre);
    // A leftover snapshot under the new name has to be overwritten by the copy of pb_1.
    EcrireOctets(autre / "neuf_1.sdqi", "vieux");
    EXPECT_FALSE(RenommerProbleme(f.d / "pb.sdq", "pb", autre / "neuf.sdq", "neuf", supprimer));
    EXPECT_EQ(NomsDans(autre), (std::vector<std::string>{"neuf.sdq", "neuf_1.sdqi", "neuf_2.sdqi"}));
    EXPECT_EQ(LireOctets(autre / "neuf.sdq"), "contenu pb.sdq");
    EXPECT_EQ(LireOctets(autre / "neuf_1.sdqi"), "contenu pb_1.sdqi");
    EXPECT_EQ(LireOctets(autre / "neuf_2.sdqi"), "contenu pb_2.sdqi");
    if (supprimer)
      EXPECT_EQ(NomsDans(f.d), std::vector<std::string>{"pbx_1.sdqi"});
    else
      EXPECT_EQ(NomsDans(f.d), (std::vector<std::string>{"pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pbx_1.sdqi"}));
  }
}

TEST(RenommerProbleme, SurSonPropreNomRienNeBouge) {
  DossierInstantanes f;
  f.Creer({"pb.sdq", "pb_1.sdqi"});
  // With the deletion asked for, copying the file onto itself and then removing the source would
  // lose the only copy.
  EXPECT_FALSE(RenommerProbleme(f.d / "pb.sdq", "pb", f.d / "pb.sdq", "pb", true));
  EXPECT_EQ(NomsDans(f.d), (std::vector<std::string>{"pb.sdq", "pb_1.sdqi"}));
  EXPECT_EQ(LireOctets(f.d / "pb.sdq"), "contenu pb.sdq");
  // The same folder reached by another way is the same file too.
  EXPECT_FALSE(RenommerProbleme(f.d / "pb.sdq", "pb", f.d / ".." / f.d.filename() / "pb.sdq", "pb", true));
  EXPECT_EQ(NomsDans(f.d), (std::vector<std::string>{"pb.sdq", "pb_1.sdqi"}));
}

TEST(RenommerProbleme, ProblemeIntrouvableRienNestSupprime) {
  DossierInstantanes f;
  f.Creer({"pb_1.sdqi"});
  const auto erreur = RenommerProbleme(f.d / "pb.sdq", "pb", f.d / "neuf.sdq", "neuf", true);
  EXPECT_TRUE(erreur);
  EXPECT_FALSE(erreur.texte.empty());
  // The deletion was asked for, yet the snapshot stays and no neuf_1.sdqi appears: the problem
  // file has to be copied first.
  EXPECT_EQ(NomsDans(f.d), std::vector<std::string>{"pb_1.sdqi"});
}

TEST(RenommerProbleme, CopieRateeDunInstantaneGardeLesAnciens) {
  DossierInstantanes f;
  f.Creer({"pb.sdq", "pb_1.sdqi"});
  // A folder where the copy of the snapshot must go: it cannot be replaced.
  fs::create_directory(f.d / "neuf_1.sdqi");
  // The call reports success because the problem itself was copied. The failed snapshot only
  // cancels the deletion, and it does so for all the old files, the problem included.
  EXPECT_FALSE(RenommerProbleme(f.d / "pb.sdq", "pb", f.d / "neuf.sdq", "neuf", true));
  EXPECT_EQ(LireOctets(f.d / "neuf.sdq"), "contenu pb.sdq");
  EXPECT_EQ(LireOctets(f.d / "pb.sdq"), "contenu pb.sdq");
  EXPECT_EQ(LireOctets(f.d / "pb_1.sdqi"), "contenu pb_1.sdqi");
}

TEST(SupprimerTousLesInstantanes, SeulementCeuxDuProbleme) {
  DossierInstantanes f;
  f.Creer({"pb.sdq", "pb_1.sdqi", "pb_2.sdqi", "pb_x.sdqi", "pbx_1.sdqi", "pb_1.sdq"});
  SupprimerTousLesInstantanes(f.d, "pb");
  // Unlike SupprimerInstantanes, this one also removes pb_x.sdqi. The full prefix "pb_" and the
  // extension .sdqi are both needed, so pbx_1.sdqi and pb_1.sdq stay.
  EXPECT_EQ(NomsDans(f.d), (std::vector<std::string>{"pb.sdq", "pb_1.sdq", "pbx_1.sdqi"}));
}

}  // namespace
}  // namespace quadrillo::test
