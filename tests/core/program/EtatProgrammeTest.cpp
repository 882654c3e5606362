// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "program/EtatProgramme.h"
#include "support/DossierTemporaire.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Checks how the player's folders are prepared at start, then how a problem's name is taken from
// its path. Each folder test builds a small tree in a temporary folder, with "prog" as the
// program's side and "docs" as the player's, runs PreparerDossiers and looks at what arrived.
// Running it again on the same tree stands for a later start, which must leave the player's files
// and deletions alone.
void Ecrire(const fs::path& p, const std::string& texte) {
  fs::create_directories(p.parent_path());
  // The unnamed stream is closed at the end of the statement, so the text is on disk before
  // PreparerDossiers looks for it.
  std::ofstream(p, std::ios::binary) << texte;
}

// A file that cannot be opened reads as an empty string, so absence is tested with fs::exists
// instead.
std::string Lire(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PreparerDossiers, CreeLesDossiersEtCopieFic) {
  DossierTemporaire t;
  Ecrire(t.chemin / "prog" / "Images" / "fic.txt", "original");
  PreparerDossiers(t.chemin / "docs", t.chemin / "prog");
  EXPECT_TRUE(fs::is_directory(t.chemin / "docs" / "Sudokus" / "Problemes"));
  EXPECT_EQ(Lire(t.chemin / "docs" / "Sudokus" / "Problemes" / "fic.txt"), "original");
}

TEST(PreparerDossiers, SudokusSansProblemesEtFicExistantGarde) {
  DossierTemporaire t;
  Ecrire(t.chemin / "prog" / "Images" / "fic.txt", "nouveau");
  // Only the upper folder exists beforehand; finding it must not stop Problemes from being created
  // inside.
  fs::create_directories(t.chemin / "docs" / "Sudokus");
  PreparerDossiers(t.chemin / "docs", t.chemin / "prog");
  EXPECT_TRUE(fs::is_directory(t.chemin / "docs" / "Sudokus" / "Problemes"));

  // Replaces whatever the first call put there, so the next call meets a fic.txt that differs from
  // the program's and has to keep it.
  Ecrire(t.chemin / "docs" / "Sudokus" / "Problemes" / "fic.txt", "du joueur");
  PreparerDossiers(t.chemin / "docs", t.chemin / "prog");
  EXPECT_EQ(Lire(t.chemin / "docs" / "Sudokus" / "Problemes" / "fic.txt"), "du joueur");
}

TEST(PreparerDossiers, ProblemesLivresCopiesAuPremierDemarrageSeulement) {
  DossierTemporaire t;
  Ecrire(t.chemin / "prog" / "Images" / "fic.txt", "fic");
  Ecrire(t.chemin / "prog" / "Problemes" / "Hasard-Facile-1.sdq", "livre");
  // Sits beside the problem to show that the folder is not copied wholesale.
  Ecrire(t.chemin / "prog" / "Problemes" / "notes.txt", "autre");
  const fs::path problemes = t.chemin / "docs" / "Sudokus" / "Problemes";
  PreparerDossiers(t.chemin / "docs", t.chemin / "prog");
  EXPECT_EQ(Lire(problemes / "Hasard-Facile-1.sdq"), "livre");
  EXPECT_FALSE(fs::exists(problemes / "notes.txt"));

  // Deleted by the player, it stays deleted.
  fs::remove(problemes / "Hasard-Facile-1.sdq");
  PreparerDossiers(t.chemin / "docs", t.chemin / "prog");
  EXPECT_FALSE(fs::exists(problemes / "Hasard-Facile-1.sdq"));
}

TEST(PreparerDossiers, SourceManquanteOuDossierImpossibleNeBloquePas) {
  DossierTemporaire t;
  PreparerDossiers(t.chemin / "docs", t.chemin / "absent");
  EXPECT_FALSE(fs::exists(t.chemin / "docs" / "Sudokus" / "Problemes" / "fic.txt"));
  Ecrire(t.chemin / "fichier", "x");  // a file where a folder should be
  // No folder can be created beneath a plain file, so the file system calls fail here; the failure
  // must not leave PreparerDossiers as an exception.
  EXPECT_NO_THROW(PreparerDossiers(t.chemin / "fichier", t.chemin / "absent"));
}

}  // namespace
}  // namespace quadrillo::test

#include "program/TextesFichiers.h"

namespace quadrillo::test {
namespace {

TEST(TextesFichiers, NomDuProblemeEtEspaces) {
#ifdef _WIN32
  EXPECT_EQ(ExtractNomProbleme("C:\\Users\\Zoé\\Sudokus\\Problemes\\Difficile 3.sdq"), "Difficile 3");
  // Both separators count on Windows, even mixed in one path.
  EXPECT_EQ(ExtractNomProbleme("C:\\Users/x\\b.sdq"), "b");
#else
  // Only "/" separates folders here: a backslash is part of the name.
  EXPECT_EQ(ExtractNomProbleme("/home/zoé/x\\b.sdq"), "x\\b");
  EXPECT_EQ(ExtractNomProbleme("x\\b"), "x\\b");
#endif
  // Only the last extension goes, so "grille.v2.sdqi" keeps its ".v2".
  EXPECT_EQ(ExtractNomProbleme("/home/a.b/grille.v2.sdqi"), "grille.v2");
  // The dot in the folder "a.b" must not be taken for the start of an extension.
  EXPECT_EQ(ExtractNomProbleme("/home/a.b/sansextension"), "sansextension");
  EXPECT_EQ(ExtractNomProbleme(""), "");
  // Spaces at both ends, doubled spaces and the tab all go, not just the outer ones.
  EXPECT_EQ(SupprEspaces(" Le\tSudoku du  jour "), "LeSudokudujour");
}

}  // namespace
}  // namespace quadrillo::test
