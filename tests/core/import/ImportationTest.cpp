// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/Importation.h"

#include <gtest/gtest.h>

#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "import/TIniFetching.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Exercises the import chain one link at a time: decoding the buffer a grabber library fills,
// turning a page title into a file name, exchanging a path through a small file, choosing a
// library from the site table and checking what kind of file that library is. Reponse builds the
// buffer by hand: 81 cell characters, each followed by a comma, then the title. The buffer starts
// out zeroed, so a title shorter than the room left is followed by null bytes. The tests share no
// state; those that need files work in a temporary folder of their own.
ReponseGlaneur Reponse(const std::string& grille81, const std::string& titre) {
  ReponseGlaneur r{};
  for (int k = 0; k < 81; ++k) {
    // Cell k sits at byte 2k with its comma at 2k + 1: cell 40 is byte 80, and cell 80 with its
    // comma fills bytes 160 and 161, which is why the title starts at 162.
    r[static_cast<size_t>(2 * k)] = static_cast<unsigned char>(grille81[static_cast<size_t>(k)]);
    r[static_cast<size_t>(2 * k + 1)] = ',';
  }
  // The smaller of the two sizes keeps the copy inside the buffer. A title that reaches the end
  // has no null byte after it, a case the decoder has to stand.
  std::memcpy(r.data() + 162, titre.data(), std::min(titre.size(), r.size() - 162));
  return r;
}

// These are '0' characters, not null bytes: a grid that was read but has no digit in it.
const std::string kVide(81, '0');

TEST(Importation, DecoderReponse) {
  std::string g = kVide;
  g[0] = '5';
  g[80] = '9';
  GrilleImportee d = DecoderReponse(Reponse(g, "e-sudoku-12"));
  EXPECT_EQ(d.etat, GrilleImportee::Etat::Grille);
  // With digits in the first and the last cell, a wrong step or offset in the decoding would show
  // at one end or the other.
  EXPECT_EQ(std::string(d.cases.begin(), d.cases.end()), g);
  EXPECT_EQ(d.titre, "e-sudoku-12");

  // The cells decide the state, not the title: text after a blank grid still gives Vide.
  EXPECT_EQ(DecoderReponse(Reponse(kVide, "Titre du site non trouvé")).etat, GrilleImportee::Etat::Vide);
  // Null bytes in place of cells also count as an empty reply, not as invalid cells.
  EXPECT_EQ(DecoderReponse(ReponseGlaneur{}).etat, GrilleImportee::Etat::Vide);

  // A page character passed on as it is never reaches a cell.
  g[40] = 'a';
  d = DecoderReponse(Reponse(g, "t"));
  EXPECT_EQ(d.etat, GrilleImportee::Etat::CaseInvalide);
  // The number reported is the cell's, 40, not its byte offset in the reply, 80.
  EXPECT_EQ(d.caseInvalide, 40);

  // A title that fills the buffer to its last byte stops there.
  g[40] = '1';
  d = DecoderReponse(Reponse(g, std::string(300, 'x')));
  // Of the 300 characters offered, 238 fit between byte 162 and the end, and the decoder must stop
  // there without looking for a terminator.
  EXPECT_EQ(d.titre, std::string(400 - 162, 'x'));
}

TEST(Importation, NomProposeDeTitre) {
  // Blanks disappear, while separators, reserved characters and control characters become '-'. In
  // these cases a name that keeps a dot gains ".sdq", so "Grille 1.2" does not pass off ".2" as
  // its extension. ". ." loses its space, becomes ".." and is refused like it, with an empty name.
  // The Latin-1 literal is in two pieces because "\xb012" would be read as one long hexadecimal
  // escape.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"e-sudoku-1234", "e-sudoku-1234"},
      {"ProgrammeTv_Grille du 12-03\t_Niveau 4", "ProgrammeTv_Grilledu12-03_Niveau4"},
      {"a/b\\c:d*e?f\"g<h>i|j\x01k\x7f", "a-b-c-d-e-f-g-h-i-j-k-"},
      {"../../etc/passwd", "..-..-etc-passwd.sdq"},
      {"Grille 1.2", "Grille1.2.sdq"},
      {"SudokuNouvelObs-N°12", "SudokuNouvelObs-N°12"},
      {"N\xb0" "12", "N°12"},  // Latin-1 page
      {"", ""},
      {" \t ", ""},
      {"..", ""},
      {". .", ""},
  };
  for (const auto& [titre, nom] : cas) EXPECT_EQ(NomProposeDeTitre(titre), nom) << titre;

  // The title has 300 bytes before the limit applies, half of them slashes, so both the
  // replacement and the cut are at work.
  const std::string long_ = NomProposeDeTitre(std::string(150, '/') + std::string(150, 'e'));
  EXPECT_LE(long_.size(), 240u);
  EXPECT_EQ(long_.find('/'), std::string::npos);
  // Never cut inside a character.
  std::string accents;
  // In UTF-8 an "é" takes two bytes: 150 of them make 300 bytes, and the 240 kept hold 120 whole
  // characters.
  for (int i = 0; i < 150; ++i) accents += "é";
  EXPECT_EQ(NomProposeDeTitre(accents), accents.substr(0, 240));
}

TEST(Importation, TexteGlaneur) {
  for (const std::string& t : {std::string(), std::string("e-sudoku"), std::string(16, 'p')}) {
    const TexteGlaneur g(t);
    std::int64_t longueur = 0;
    // The length is a 64-bit integer in the eight bytes just before the characters. It is copied
    // out with memcpy, which needs neither alignment nor a cast of the pointer.
    std::memcpy(&longueur, g.Donnees() - 8, 8);
    EXPECT_EQ(longueur, static_cast<std::int64_t>(t.size()));
    EXPECT_EQ(std::string(g.Donnees(), t.size()), t);
    // The text also ends with a null byte, which the stored length does not count.
    EXPECT_EQ(g.Donnees()[t.size()], '\0');
  }
}

TEST(Importation, CheminBibliotheque) {
  const fs::path programme = fs::path("prog");
  // A bare file name is looked for in the program's folder; a name that already has a folder part,
  // relative or absolute, is kept as it is.
  EXPECT_EQ(CheminBibliotheque(programme, "libGlaneur.so"), programme / "libGlaneur.so");
  EXPECT_EQ(CheminBibliotheque(programme, "autre/libGlaneur.so"), fs::path("autre/libGlaneur.so"));
  EXPECT_EQ(CheminBibliotheque(programme, "/opt/libGlaneur.so"), fs::path("/opt/libGlaneur.so"));
}

TEST(Importation, PassageEtPage) {
  DossierTemporaire d;
  const fs::path passage = d.chemin / NomFichierPassage;
  // The error object converts to true on failure, so ASSERT_FALSE means that the write succeeded.
  ASSERT_FALSE(EcrirePassage(passage, "/tmp/page été.html"));
  EXPECT_EQ(LireOctets(passage), "/tmp/page été.html\r\n");
  std::string ligne;
  // A UTF-8 byte order mark is dropped and the line ends at CRLF or LF, but its trailing space
  // stays. An empty file is not an error: it gives an empty line.
  for (const auto& [texte, attendu] : std::vector<std::pair<std::string, std::string>>{
           {"\xEF\xBB\xBF/a b.txt\r\nsuite", "/a b.txt"}, {"Annulation \n", "Annulation "}, {"", ""}}) {
    EcrireOctets(passage, texte);
    ASSERT_FALSE(PremiereLignePassage(passage, ligne));
    EXPECT_EQ(ligne, attendu);
  }
  // The cancel word is recognised with the trailing space the line reader leaves on it, but its
  // case has to match.
  EXPECT_TRUE(EstAnnulation("Annulation "));
  EXPECT_FALSE(EstAnnulation("annulation"));
  EXPECT_TRUE(PremiereLignePassage(d.chemin / "absent", ligne));

  std::string page = "avant";
  // The explicit length is needed: without it the string would stop at the null byte. The page
  // must come back with that byte and its CRLF untouched.
  EcrireOctets(d.chemin / "p.html", std::string("a\0b\r\n", 5));
  ASSERT_FALSE(LirePage(d.chemin / "p.html", page));
  EXPECT_EQ(page, std::string("a\0b\r\n", 5));
  // A folder, or a page past the limit (a sparse file), gives the system's
  // error and leaves the text as it was.
  page = "avant";
  EXPECT_TRUE(LirePage(d.chemin, page));
  // The file grows to one byte past the limit, the smallest size that must be refused.
  fs::resize_file(d.chemin / "p.html", TailleMaxFichier + 1);
  const ErreurES e = LirePage(d.chemin / "p.html", page);
  EXPECT_EQ(e.code, std::errc::file_too_large);
  EXPECT_FALSE(e.texte.empty());
  EXPECT_EQ(page, "avant");
}

TEST(Importation, ChercherSite) {
  DossierTemporaire d;
  const fs::path table = d.chemin / NomTableDesSites;
  // The first signature itself contains "=" and quotes, so its value has to run from the first "="
  // to the end of the line.
  EcrireOctets(table, "signature=class=\"gridHeader\"\r\ntitre=programmetv\r\nlib=libGlaneur.so\r\n"
                      "signature=sudoku\r\ntitre=e-sudoku\r\nlib=autre.so\r\n");
  // This page contains both signatures; the record that comes first in the table wins.
  const auto tv = ChercherSite(table, "<div class=\"gridHeader\"> sudoku");
  ASSERT_TRUE(tv);
  EXPECT_EQ(tv->titre, "programmetv");
  EXPECT_EQ(tv->lib, "libGlaneur.so");
  const auto es = ChercherSite(table, "name=\"sudoku[0][0]\"");
  ASSERT_TRUE(es);
  EXPECT_EQ(es->lib, "autre.so");
  // A page no record recognises gives an empty result, whereas a table that cannot be found
  // throws.
  EXPECT_FALSE(ChercherSite(table, "<html>Bonjour</html>"));
  EXPECT_THROW(ChercherSite(d.chemin / "absent.ini", "x"), ErreurIni);
}

#ifndef _WIN32
// Looked at without being opened: a FIFO would block whoever opens it.
TEST(Importation, VerifierBibliotheque) {
  DossierTemporaire d;
  // Three letters are no loadable library, yet this file is accepted below: the check looks at the
  // kind of file, not at its content.
  EcrireOctets(d.chemin / "vraie.so", "ELF");
  ASSERT_EQ(::mkfifo((d.chemin / "tube.so").c_str(), 0600), 0);
  fs::create_symlink(d.chemin / "tube.so", d.chemin / "lien.so");
  fs::create_symlink(d.chemin / "vraie.so", d.chemin / "lienvrai.so");
  fs::create_directory(d.chemin / "dossier.so");
  // Two error codes are equal only if their categories match as well as their values; this one is
  // in the generic category.
  const std::error_code absent = std::make_error_code(std::errc::no_such_file_or_directory);
  const std::error_code pasOrdinaire = RefusLecture::PasUnFichierOrdinaire;
  // An empty code means accepted. Links are judged by their target, so the one to the FIFO is
  // refused and the one to the plain file passes. A folder gets the same answer as a missing file.
  const std::pair<fs::path, std::error_code> cas[] = {
      {d.chemin / "vraie.so", {}},         {d.chemin / "lienvrai.so", {}},  {d.chemin / "tube.so", pasOrdinaire},
      {d.chemin / "lien.so", pasOrdinaire}, {"/dev/zero", pasOrdinaire},     {d.chemin / "dossier.so", absent},
      {d.chemin / "absente.so", absent},
  };
  for (const auto& [chemin, attendu] : cas) EXPECT_EQ(VerifierBibliotheque(chemin), attendu) << chemin;
}
#endif

}  // namespace
}  // namespace quadrillo::test
