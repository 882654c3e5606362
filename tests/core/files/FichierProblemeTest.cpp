// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "disk/CheminTexte.h"
#include "files/FichierProbleme.h"
#include "settings/FichiersRecents.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"
#include "support/MagasinTrace.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// 81 cell lines and what follows them, joined by the given line end.
std::string Fichier(std::vector<std::string> cellules, const std::vector<std::string>& apres = {},
                    const std::string& fin = "\r\n") {
  cellules.resize(81);
  cellules.insert(cellules.end(), apres.begin(), apres.end());
  std::string texte;
  for (const auto& l : cellules) texte += l + fin;
  return texte;
}

// 81 lines, empty but for the ones given.
std::vector<std::string> Cases(const std::vector<std::pair<int, std::string>>& remplies) {
  // Keys are cell numbers from 0 to 80, used as indexes with no bounds check.
  std::vector<std::string> lignes(81);
  for (const auto& [n, l] : remplies) lignes[static_cast<size_t>(n)] = l;
  return lignes;
}

// Cuts two bytes, so the text must end with "\r\n"; after a lone "\n" it would also take the last
// character of the line.
std::string SansDerniereFin(std::string texte) { return texte.substr(0, texte.size() - 2); }

// A grid, a store and a folder whose name has accents.
struct Banc {
  // `t` is declared before `dossier`, so the temporary folder exists when this path is built from
  // it, and it is destroyed after everything that uses it.
  Banc() : dossier(t.chemin / CheminDeTexte("Problèmes d'été")) { fs::create_directory(dossier); }

  // The game's state holds file names as text while the disk helpers take paths: Nom gives the
  // first form and Chemin the second, for the same file.
  std::string Nom(const std::string& fichier) const { return TexteDeChemin(dossier / CheminDeTexte(fichier)); }
  fs::path Chemin(const std::string& fichier) const { return dossier / CheminDeTexte(fichier); }

  // As the open command does: the problem's names, then the read.
  ResultatFichier Ouvrir(const std::string& fichier, const std::string& probleme = "pb") {
    // OuvrirFichier receives no name: it takes both from the state, so they must be set before the
    // call. Keeping the same `probleme` from one call to the next is how a test opens a snapshot
    // of the problem already open.
    jeu.partie.etat.NomProbleme = probleme;
    jeu.partie.etat.NomFichierATraiter = Nom(fichier);
    return OuvrirFichier(jeu.partie, magasin);
  }
  // A test that wants the write to fail, or to be disturbed midway, passes its own `ops`; the
  // others use the standard operations.
  ResultatFichier Enregistrer(const std::string& fichier, OperationsFichier& ops = OperationsStandard()) {
    jeu.partie.etat.NomFichierATraiter = Nom(fichier);
    return EnregistrerFichier(jeu.partie, magasin, ops);
  }
  TCase& Case(int n) { return jeu.partie.Case(n); }

  DossierTemporaire t;
  fs::path dossier;
  PartieDeTest jeu;
  MagasinTrace magasin;
};

// Only what the drawing can show, whatever the file held.
void VerifierCasesDessinables(Partie& partie) {
  // The ASSERT macros leave only this helper, not the test that called it, so a caller's later
  // checks still run after a failure here.
  for (int n = 0; n < 81; ++n) {
    const TCase& c = partie.Case(n);
    const std::string& a = c.GetAfficher();
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_TRUE(a[i] >= '1' && a[i] <= '9') << "cell " << n;
      if (i > 0) {
        // Strictly rising digits rule out both disorder and doubles: "149" passes, "194" and "11"
        // do not.
        ASSERT_LT(a[i - 1], a[i]) << "cell " << n;
      }
    }
    const std::string& g = c.GetIgnorer();
    for (size_t i = 0; i < g.size(); ++i) {
      ASSERT_TRUE(g[i] >= '1' && g[i] <= '9') << "cell " << n;
      // Struck-out digits keep the order they were given in, so only doubles are refused: find
      // returns the first position, and in "55" the second 5 is found at 0 instead of 1.
      ASSERT_EQ(g.find(g[i]), i) << "cell " << n;
    }
    // There is one colour per shown digit, and reading a file leaves them all standard.
    ASSERT_EQ(c.GetCouleurs(), std::string(a.size(), ColorStandard));
    if (c.GetFixe()) {
      // A given cannot be changed by the player, so an empty one would leave a hole that nobody
      // could fill.
      ASSERT_FALSE(a.empty()) << "cell " << n;
    }
  }
}

TEST(EnregistrerFichier, EcritLaGrilleOctetPourOctet) {
  Banc b;
  b.jeu.Charger("E7" + std::string(78, '.') + "I");
  b.Case(0).SetIgnorer("3");  // a given's struck-out digits never reach the file
  b.Case(2).SetAfficher("149");
  b.Case(2).SetIgnorer("4");
  b.Case(3).SetIgnorer("92");
  b.jeu.partie.etat.ProblemeModifie = true;
  b.jeu.partie.etat.CorrectionDemandee = true;

  const ResultatFichier r = b.Enregistrer("pb.sdq");
  ASSERT_TRUE(r.Reussi()) << r.erreur.texte;
  // Each struck-out digit has its own dash and the order is kept, so "92" gives "-9-2" and not
  // "-2-9".
  std::vector<std::string> lignes{"5i", "7", "149-4", "-9-2"};
  // Stopping at 80 lines lets the next push_back land on index 80, the last cell.
  lignes.resize(80);
  lignes.push_back("9i");
  EXPECT_EQ(LireOctets(b.Chemin("pb.sdq")), Fichier(lignes));
  EXPECT_FALSE(b.jeu.partie.etat.ProblemeModifie);
  EXPECT_FALSE(b.jeu.partie.etat.CorrectionDemandee);
}

TEST(EnregistrerFichier, RienApresLes81LignesMemeAvecUnCommentaire) {
  Banc b;
  b.jeu.partie.etat.MemoireMemo = "note\r\n";
  ASSERT_TRUE(b.Enregistrer("pb.sdq").Reussi());
  // The comment is in memory but not in the file: an empty grid is 81 bare line ends, 162 bytes in
  // all.
  EXPECT_EQ(LireOctets(b.Chemin("pb.sdq")), Fichier({}));
}

TEST(EnregistrerFichier, RelectureDonneLaMemeGrille) {
  Banc b;
  b.jeu.Charger("A.3....7.." + std::string(66, '.') + "DEFGH");
  // The colours "0214" are set to show that they are lost: the format has no place for them, and
  // the cell comes back with "0000".
  b.Case(1).ModifAfficheEtCouleur("2689", "0214");
  b.Case(1).SetIgnorer("53");
  b.Case(4).SetIgnorer("1");
  b.Case(0).SetIgnorer("7");
  ASSERT_TRUE(b.Enregistrer("pb_1.sdqi").Reussi());

  // A second, fresh bench reads the copy, so nothing can match merely because it was still in
  // memory.
  Banc relu;
  fs::copy_file(b.Chemin("pb_1.sdqi"), relu.Chemin("pb_1.sdqi"));
  ASSERT_TRUE(relu.Ouvrir("pb_1.sdqi").Reussi());
  for (int n = 0; n < 81; ++n) {
    EXPECT_EQ(relu.Case(n).GetAfficher(), b.Case(n).GetAfficher()) << n;
    EXPECT_EQ(relu.Case(n).GetFixe(), b.Case(n).GetFixe()) << n;
    // Cell 0 is a given with a struck-out 7, which is not written; it must come back with none,
    // while cell 1 keeps "53" in that order.
    EXPECT_EQ(relu.Case(n).GetIgnorer(), b.Case(n).GetFixe() ? "" : b.Case(n).GetIgnorer()) << n;
    EXPECT_EQ(relu.Case(n).GetCouleurs(), std::string(b.Case(n).GetAfficher().size(), '0')) << n;
  }
  // And written again, the same bytes.
  ASSERT_TRUE(relu.Enregistrer("pb_2.sdqi").Reussi());
  EXPECT_EQ(LireOctets(relu.Chemin("pb_2.sdqi")), LireOctets(b.Chemin("pb_1.sdqi")));
}

TEST(OuvrirFichier, ExemplesEcritsALaMain) {
  const fs::path fixtures = fs::path(QUADRILLO_FIXTURES) / "files";
  Banc b;
  b.jeu.partie.etat.NomProbleme = "exemple";
  b.jeu.partie.etat.NomFichierATraiter = TexteDeChemin(fixtures / "exemple.sdq");
  const ResultatFichier r = OuvrirFichier(b.jeu.partie, b.magasin);
  ASSERT_TRUE(r.Reussi()) << r.erreur.texte;
  // The comment is what follows the 81 cell lines. Each of its lines gets "\r\n", and the empty
  // one at the end is kept.
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, "Problème d'exemple, écrit à la main.\r\nDeux lignes et une vide :\r\n\r\n");
  EXPECT_EQ(b.Case(0).GetAfficher(), "1");
  EXPECT_TRUE(b.Case(0).GetFixe());
  // Cell 0 is a given, so the cursor goes to the next cell, the first one the player can fill.
  EXPECT_EQ(b.jeu.partie.etat.CaseActive, 1);

  b.jeu.partie.etat.NomFichierATraiter = TexteDeChemin(fixtures / "exemple_1.sdqi");
  ASSERT_TRUE(OuvrirFichier(b.jeu.partie, b.magasin).Reussi());
  EXPECT_EQ(b.Case(2).GetAfficher(), "139");
  EXPECT_EQ(b.Case(2).GetIgnorer(), "4");
  EXPECT_EQ(b.Case(3).GetIgnorer(), "27");
  // Nine bytes for eight letters, as "è" takes two in UTF-8. The text comes from the problem
  // opened before, since reading a snapshot leaves the comment alone.
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo.substr(0, 9), "Problème");
  ASSERT_TRUE(b.Enregistrer("exemple_2.sdqi").Reussi());
  EXPECT_EQ(LireOctets(b.Chemin("exemple_2.sdqi")), LireOctets(fixtures / "exemple_1.sdqi"));
}

TEST(OuvrirFichier, CommentaireDuProblemeGardeParLesInstantanes) {
  Banc b;
  EcrireOctets(b.Chemin("pb.sdq"), Fichier({"5i"}, {"Première ligne", "", "fin é"}));
  // The extra line after the 81 cells must be ignored here: only a problem file brings a comment.
  EcrireOctets(b.Chemin("pb_1.sdqi"), Fichier({"5i", "3"}, {"ligne en trop"}));
  EcrireOctets(b.Chemin("autre.sdq"), Fichier({"1i"}));

  b.jeu.partie.etat.MemoireMemo = "ancien\r\n";
  ASSERT_TRUE(b.Ouvrir("pb.sdq").Reussi());
  const std::string memo = "Première ligne\r\n\r\nfin é\r\n";
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, memo);

  ASSERT_TRUE(b.Ouvrir("pb_1.sdqi").Reussi());
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, memo);
  EXPECT_EQ(b.Case(1).GetAfficher(), "3");

  ASSERT_TRUE(b.Ouvrir("autre.sdq", "autre").Reussi());
  // A problem file without a comment clears the previous one; otherwise the text of "pb" would
  // show up under "autre".
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, "");
}

TEST(OuvrirFichier, EtatApresLectureEtCompteDesInstantanes) {
  Banc b;
  EcrireOctets(b.Chemin("pb.sdq"), Fichier({"5i", "7i", "3"}));
  for (const char* nom : {"pb_1.sdqi", "pb_2.sdqi", "pb_12.sdqi", "pbx_1.sdqi"}) EcrireOctets(b.Chemin(nom), "");
  b.jeu.partie.etat.ProblemeModifie = true;

  const ResultatFichier r = b.Ouvrir("pb.sdq");
  ASSERT_TRUE(r.Reussi());
  EXPECT_FALSE(b.jeu.partie.etat.ProblemeModifie);
  // Joining an empty name to a path adds the final separator, and the folder is stored in that
  // form.
  EXPECT_EQ(b.jeu.partie.reglages.CheminProblemes, TexteDeChemin(b.dossier / ""));
  // Cells 0 and 1 are givens, so cell 2 is the first free one although it already shows a 3: being
  // filled does not matter, only being a given.
  EXPECT_EQ(b.jeu.partie.etat.CaseActive, 2);
  // The cursor is a bar drawn on the cell's image, so the last line drawn there must be the black
  // one.
  const auto& barre = b.jeu.images[2]->traits.back();
  EXPECT_EQ(barre.couleur, CouleurNoir);
  EXPECT_EQ(b.Case(2).GetCoordX(), 0);
  EXPECT_EQ(b.Case(2).GetCoordY(), 0);
}

TEST(OuvrirFichier, ToutesDonneesLeCurseurVaEnDerniereCase) {
  Banc b;
  std::vector<std::string> lignes;
  // n % 9 + 1 runs from 1 to 9 over and over, which makes all 81 cells givens and leaves the
  // cursor no free cell to go to.
  for (int n = 0; n < 81; ++n) lignes.push_back(std::to_string(n % 9 + 1) + "i");
  EcrireOctets(b.Chemin("plein.sdq"), Fichier(lignes));
  b.jeu.partie.etat.CaseActive = 40;
  ASSERT_TRUE(b.Ouvrir("plein.sdq", "plein").Reussi());
  EXPECT_EQ(b.jeu.partie.etat.CaseActive, 80);
  ASSERT_FALSE(b.jeu.images[80]->traits.empty());
  EXPECT_EQ(b.jeu.images[80]->traits.back().couleur, CouleurNoir);
  EXPECT_TRUE(b.jeu.images[40]->traits.empty());  // redrawn after its bar was erased
}

// The extension is compared with its case: ".SDQ" is not ".sdq", so the file's comment is ignored,
// the one in memory stays, and neither the recent files nor the store is touched.
TEST(OuvrirFichier, ExtensionEnCapitalesLueCommeUnInstantane) {
  Banc b;
  EcrireOctets(b.Chemin("pb.SDQ"), Fichier({"5i"}, {"commentaire"}));
  b.jeu.partie.etat.MemoireMemo = "gardé\r\n";
  const ResultatFichier r = b.Ouvrir("pb.SDQ");
  ASSERT_TRUE(r.Reussi());
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, "gardé\r\n");
  EXPECT_EQ(b.jeu.partie.reglages.MRU[0], "");
  EXPECT_TRUE(b.magasin.ecritures.empty());

  ASSERT_TRUE(b.Enregistrer("pb.SDQ").Reussi());
  EXPECT_TRUE(b.magasin.ecritures.empty());
}

TEST(FichiersRecents, OuvertureEtEcritureDUnProblemeMettentLaListeEnTete) {
  Banc b;
  for (const char* nom : {"a.sdq", "b.sdq", "c.sdq", "d.sdq", "e.sdq", "f.sdq", "g.sdq"})
    EcrireOctets(b.Chemin(nom), Fichier({}));

  ASSERT_TRUE(b.Ouvrir("a.sdq", "a").Reussi());
  ASSERT_TRUE(b.Ouvrir("b.sdq", "b").Reussi());
  // The trace is emptied so that it holds only what the third opening writes.
  b.magasin.ecritures.clear();
  ASSERT_TRUE(b.Ouvrir("a.sdq", "a").Reussi());
  // Opening a file already listed moves it to the top instead of adding it twice: after a, b, a
  // the list is a, b and four empty places.
  const ListeMRU deux{b.Nom("a.sdq"), b.Nom("b.sdq"), "", "", "", ""};
  EXPECT_EQ(b.jeu.partie.reglages.MRU, deux);
  // Only the filled places are written, after the default folder.
  EXPECT_EQ(b.magasin.ecritures, (std::vector<std::string>{"CheminDefaut", "MRU0", "MRU1"}));
  EXPECT_EQ(b.magasin.Chaine("CheminDefaut"), TexteDeChemin(b.dossier / ""));
  EXPECT_EQ(b.magasin.Chaine("MRU0"), b.Nom("a.sdq"));
  EXPECT_EQ(b.magasin.Chaine("MRU1"), b.Nom("b.sdq"));

  for (const char* nom : {"c.sdq", "d.sdq", "e.sdq", "f.sdq", "g.sdq"}) ASSERT_TRUE(b.Ouvrir(nom).Reussi());
  // The list has six places. From a, b, opening c to f gives f e d c a b; g then pushes b out, as
  // it was the one opened longest ago.
  const ListeMRU six{b.Nom("g.sdq"), b.Nom("f.sdq"), b.Nom("e.sdq"), b.Nom("d.sdq"), b.Nom("c.sdq"), b.Nom("a.sdq")};
  EXPECT_EQ(b.jeu.partie.reglages.MRU, six);

  // A new problem file written goes to the top; a snapshot written does not.
  b.magasin.ecritures.clear();
  ASSERT_TRUE(b.Enregistrer("h.sdq").Reussi());
  EXPECT_EQ(b.jeu.partie.reglages.MRU[0], b.Nom("h.sdq"));
  // With h on top the list is h g f e d c, so a has dropped off and c is last.
  EXPECT_EQ(b.jeu.partie.reglages.MRU[5], b.Nom("c.sdq"));
  EXPECT_EQ(b.magasin.Chaine("MRU0"), b.Nom("h.sdq"));
  const int validations = b.magasin.validations;
  const ResultatFichier cliche = b.Enregistrer("h_1.sdqi");
  ASSERT_TRUE(cliche.Reussi());
  EXPECT_EQ(b.jeu.partie.reglages.MRU[0], b.Nom("h.sdq"));
  // Saving the snapshot must not even validate the store again, so the count stays where h.sdq
  // left it.
  EXPECT_EQ(b.magasin.validations, validations);
}

struct CasAbime {
  // Becomes part of the test's name, so GoogleTest needs it unique and made of plain letters and
  // digits.
  const char* nom;
  std::string contenu;
  std::vector<std::string> afficher;  // the first cells; the others are empty
  std::string memo;
};

class FichierAbime : public ::testing::TestWithParam<CasAbime> {};

TEST_P(FichierAbime, LuSansRienDeNonDessinable) {
  const auto& c = GetParam();
  Banc b;
  // 81 givens showing 5: a cell that the damaged file leaves out must end up empty, not keep its
  // old 5.
  b.jeu.Charger(std::string(81, 'E'));  // what was there before must not survive
  EcrireOctets(b.Chemin("pb.sdq"), c.contenu);
  b.jeu.partie.etat.MemoireMemo = "ancien";
  const ResultatFichier r = b.Ouvrir("pb.sdq");
  // Damaged content is not a failure: what can be read is kept and the rest becomes empty cells.
  // Only a file that cannot be read at all gives an error.
  ASSERT_TRUE(r.Reussi()) << r.erreur.texte;
  VerifierCasesDessinables(b.jeu.partie);
  auto attendu = c.afficher;
  attendu.resize(81);
  EXPECT_EQ(b.jeu.Afficher(), attendu);
  EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, c.memo);
  EXPECT_FALSE(b.jeu.partie.etat.ProblemeModifie);
}

// In OctetsNuls the literal is split so that "\0" does not join the next digit into an octal
// escape, and the final s keeps the bytes after the first null. Its third line is a dash, a null
// and a 3: the null uses up the dash, so the 3 is shown, not struck out. In LigneImmense, 200000
// times the same digit count once.
INSTANTIATE_TEST_SUITE_P(
    Abimes, FichierAbime,
    ::testing::Values(
        CasAbime{"FinsCrSeules", Fichier({"5i", "7", "149-4"}, {"note"}, "\r"), {"5", "7", "149"}, "note\r\n"},
        CasAbime{"FinsLfSeules", Fichier({"5i", "7", "149-4"}, {"note"}, "\n"), {"5", "7", "149"}, "note\r\n"},
        CasAbime{"SansFinDeDerniereLigne", SansDerniereFin(Fichier({"5i"}, {"note"})), {"5"}, "note\r\n"},
        CasAbime{"DerniereCaseSansFin", SansDerniereFin(Fichier(Cases({{0, "5i"}, {80, "8"}}))),
                 Cases({{0, "5"}, {80, "8"}}), ""},
        CasAbime{"TropPeuDeLignes", "5i\r\n7", {"5", "7"}, ""},
        CasAbime{"FichierVide", "", {}, ""},
        CasAbime{"OctetsNuls", "\0" "5\0i\r\n\0\0\r\n-\0" "3"s, {"5", "", "3"}, ""},
        CasAbime{"NonChiffres", Fichier({"a b c", "0", "x9x8", "99"}), {"", "", "89", "9"}, ""},
        CasAbime{"LigneImmense", std::string(200000, '3') + "\r\n" + std::string(100000, 'z'), {"3"}, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(OuvrirFichier, OctetsAuHasard) {
  for (unsigned graine = 1; graine <= 20; ++graine) {
    std::mt19937 gen(graine);
    // The draw is in int because the standard does not allow char types for this distribution;
    // each value is then narrowed to a byte.
    std::uniform_int_distribution<int> octet(0, 255);
    // Two byte values in 256 end a line, so 3000 bytes hold about 23 line ends: this covers short
    // files, whose missing lines must read as empty cells.
    std::string contenu(3000, '\0');
    for (char& c : contenu) c = static_cast<char>(octet(gen));
    Banc b;
    EcrireOctets(b.Chemin("pb.sdq"), contenu);
    ASSERT_TRUE(b.Ouvrir("pb.sdq").Reussi());
    VerifierCasesDessinables(b.jeu.partie);
    // Whatever was read is written back as a file that reads the same.
    ASSERT_TRUE(b.Enregistrer("pb_1.sdqi").Reussi());
    // The raw bytes cannot be compared, since junk is dropped on reading; the shown digits after
    // the first read are the reference for the second.
    const auto avant = b.jeu.Afficher();
    ASSERT_TRUE(b.Ouvrir("pb_1.sdqi").Reussi());
    EXPECT_EQ(b.jeu.Afficher(), avant) << "seed " << graine;
  }
}

TEST(OuvrirFichier, FichierIlisibleNeChangeRien) {
  Banc b;
  b.jeu.Charger("E7" + std::string(79, '.'));
  b.jeu.partie.etat.MemoireMemo = "note\r\n";
  b.jeu.partie.etat.ProblemeModifie = true;
  b.jeu.partie.reglages.CheminProblemes = "ancien/";
  // A folder with a problem's name exists but cannot be read as a file, a different failure from
  // the missing file, and it must change just as little.
  fs::create_directory(b.Chemin("dossier.sdq"));
  for (const char* nom : {"absent.sdq", "dossier.sdq"}) {
    const ResultatFichier r = b.Ouvrir(nom);
    ASSERT_FALSE(r.Reussi()) << nom;
    EXPECT_FALSE(r.erreur.texte.empty());
    EXPECT_EQ(b.Case(0).GetAfficher(), "5");
    EXPECT_EQ(b.Case(1).GetAfficher(), "7");
    EXPECT_EQ(b.jeu.partie.etat.MemoireMemo, "note\r\n");
    EXPECT_TRUE(b.jeu.partie.etat.ProblemeModifie);
    // The starting values are ones that a successful opening would replace, so any step done
    // before the read succeeded would show here.
    EXPECT_EQ(b.jeu.partie.reglages.CheminProblemes, "ancien/");
    EXPECT_EQ(b.jeu.partie.reglages.MRU[0], "");
    EXPECT_TRUE(b.magasin.ecritures.empty());
  }
  EXPECT_EQ(b.Ouvrir("absent.sdq").erreur.texte, "Fichier ou dossier introuvable");
}

// What a failed write must leave: the old file whole, nothing else on disk,
// the game still modified and the list of recent files as it was.
void VerifierEchecSansDegats(Banc& b, const ResultatFichier& r, const std::string& ancien, const std::string& texte) {
  ASSERT_FALSE(r.Reussi());
  EXPECT_EQ(r.erreur.texte, texte);
  EXPECT_EQ(LireOctets(b.Chemin("pb.sdq")), ancien);
  // The folder must hold nothing but the old file: no partial or temporary file stays behind.
  EXPECT_EQ(NomsDans(b.dossier), std::vector<std::string>{"pb.sdq"});
  EXPECT_TRUE(b.jeu.partie.etat.ProblemeModifie);
  EXPECT_TRUE(b.jeu.partie.etat.CorrectionDemandee);
  // A successful save would have moved the cursor to cell 1, the first that is not a given; a
  // failed one leaves it at 30.
  EXPECT_EQ(b.jeu.partie.etat.CaseActive, 30);
  EXPECT_EQ(b.jeu.partie.reglages.MRU[0], "");
  EXPECT_TRUE(b.magasin.ecritures.empty());
}

// The base is built first, then `ancien` gets its initial value, and only then does the
// constructor's body run, so it can already use Chemin, jeu and `ancien`.
struct BancEcriture : Banc {
  BancEcriture() {
    EcrireOctets(Chemin("pb.sdq"), ancien);
    // The grid in memory differs from the old file ("5i" against "1i"), so an overwritten file
    // could not pass for the old one.
    jeu.Charger("E" + std::string(80, '.'));
    jeu.partie.etat.ProblemeModifie = true;
    jeu.partie.etat.CorrectionDemandee = true;
    jeu.partie.etat.CaseActive = 30;
  }
  const std::string ancien = Fichier({"1i", "2i"}, {"commentaire"});
};

TEST(EnregistrerFichier, DisquePleinEnCoursDEcriture) {
  BancEcriture b;
  DisquePlein disque;
  const ResultatFichier r = b.Enregistrer("pb.sdq", disque);
  // Proves that some bytes did reach the disk before the failure; without it the check for
  // leftovers would have nothing to find.
  EXPECT_TRUE(disque.partielEcrit);
  VerifierEchecSansDegats(b, r, b.ancien, "Le disque est plein");
}

TEST(EnregistrerFichier, DossierEnLectureSeule) {
  BancEcriture b;
  // Some accounts can write whatever the folder's rights say; the failure cannot be produced
  // there, so the test is skipped.
  if (!ProtegerEnEcriture(b.dossier)) GTEST_SKIP() << "folder rights do not stop this process (root?)";
  const ResultatFichier r = b.Enregistrer("pb.sdq");
  // The rights come back before any check, so that a failing check cannot leave a folder that the
  // cleanup is unable to empty.
  RendreEcrivable(b.dossier);
  VerifierEchecSansDegats(b, r, b.ancien, "Accès refusé");
}

TEST(EnregistrerFichier, CurseurSurLaPremiereCaseNonDonnee) {
  Banc b;
  b.jeu.Charger("ABC" + std::string(78, '.'));
  b.jeu.partie.etat.CaseActive = 50;
  // Draws the bar on cell 50, so that the save has one to erase.
  b.Case(50).Set_Cursor(true);
  ASSERT_TRUE(b.Enregistrer("pb.sdq").Reussi());
  // A, B and C fill cells 0 to 2 with givens, which makes 3 the first free cell.
  EXPECT_EQ(b.jeu.partie.etat.CaseActive, 3);
  EXPECT_EQ(b.jeu.images[3]->traits.back().couleur, CouleurNoir);
  EXPECT_EQ(b.jeu.images[50]->traits.back().couleur, CouleurBlanc);  // the old bar is erased
}

// Another running copy saves a snapshot of the same problem while this one
// writes: the number chosen is taken by the time the file would appear.
class AutreCopieEnMemeTemps : public OperationsFichier {
 public:
  explicit AutreCopieEnMemeTemps(fs::path sien) : sien_(std::move(sien)) {}
  std::error_code EcrireTout(const fs::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    // The other copy's file appears only at the first write, after the number was chosen and
    // before our own bytes are written; later writes go undisturbed.
    if (++ecritures == 1) EcrireOctets(sien_, "de l'autre copie");
    return OperationsFichier::EcrireTout(chemin, octets, ecriture);
  }
  int ecritures = 0;

 private:
  fs::path sien_;
};

TEST(EnregistrerInstantane, DeuxCopiesAuMemeMomentNePerdentRien) {
  Banc b;
  b.jeu.Charger("5" + std::string(80, '.'));
  b.jeu.partie.etat.NomProbleme = "pb";
  b.jeu.partie.etat.NomFichierATraiter = b.Nom("pb.sdq");
  EcrireOctets(b.Chemin("pb_1.sdqi"), "le premier");
  AutreCopieEnMemeTemps autre(b.Chemin("pb_2.sdqi"));
  const ResultatInstantane r = EnregistrerInstantane(b.jeu.partie, b.magasin, b.dossier, autre);
  ASSERT_TRUE(r.Reussi()) << r.erreur.texte;
  EXPECT_EQ(r.numero, 3);
  // The first write was for number 2, free when chosen but taken since; the second is for 3. The
  // other copy's file is never overwritten.
  EXPECT_EQ(autre.ecritures, 2);
  EXPECT_EQ(b.jeu.partie.etat.NomFichierATraiter, b.Nom("pb_3.sdqi"));
  EXPECT_EQ(LireOctets(b.Chemin("pb_1.sdqi")), "le premier");
  EXPECT_EQ(LireOctets(b.Chemin("pb_2.sdqi")), "de l'autre copie");
  // The digit 5 given to Charger is the player's, so the line has no "i".
  EXPECT_EQ(LireOctets(b.Chemin("pb_3.sdqi")).substr(0, 3), "5\r\n");
  EXPECT_EQ(NomsDans(b.dossier), (std::vector<std::string>{"pb_1.sdqi", "pb_2.sdqi", "pb_3.sdqi"}));

  // Nine taken: nothing is written, the names stay.
  for (int n = 4; n <= 9; ++n) EcrireOctets(b.Chemin("pb_" + std::to_string(n) + ".sdqi"), "x");
  // Numbers 1 to 3 came from above and 4 to 9 were just made, so no number is left.
  const ResultatInstantane plein = EnregistrerInstantane(b.jeu.partie, b.magasin, b.dossier);
  EXPECT_TRUE(plein.plein);
  EXPECT_EQ(b.jeu.partie.etat.NomFichierATraiter, b.Nom("pb_3.sdqi"));
}

}  // namespace
}  // namespace quadrillo::test
