// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/GrilleTexte.h"
#include "support/PartieDeTest.h"

namespace quadrillo {
namespace {

// Checks reading and writing of grids as text, from two sources: games loaded into a PartieDeTest
// and copied out, and texts built from this one 81-digit problem, where 0 stands for an empty
// cell. Disposer and the small separator functions below it lay the problem out in many styles,
// and LireGrilleTexte must bring them back to the same 81 characters. A reading is judged by
// `donnees` (present only when the text is accepted), `cases` (the content cell by cell),
// `marquees` and, on refusal, `erreur` and the message made from it. Most tests are tables of
// named or quoted texts run through one loop, so a new format is covered by adding a row.
constexpr std::string_view probleme =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Callers dereference the optional `donnees` to get here, so they first assert that it is set.
std::string Texte(const Donnees& d) { return std::string(d.begin(), d.end()); }

// The problem laid out cell by cell: `vide` for an empty cell, `entre(colonne)`
// before each cell but the first of a line, `regle` before lines 3 and 6, and
// `finLigne` after each line.
std::string Disposer(const std::string& vide, std::string (*entre)(int), const std::string& regle,
                     const std::string& finLigne) {
  std::string s;
  for (int l = 0; l < 9; ++l) {
    // The rule is added as it stands, so it must bring its own line end; a rule of "\n" leaves a
    // blank line between the bands.
    if (l == 3 || l == 6) s += regle;
    for (int c = 0; c < 9; ++c) {
      // A row gets eight separators, never one after its last cell. Tests that want a trailing
      // separator put it in `finLigne`, as in ",\n".
      if (c > 0) s += entre(c);
      const char ch = probleme[static_cast<std::size_t>(9 * l + c)];
      s += ch == '0' ? vide : std::string(1, ch);
    }
    s += finLigne;
  }
  return s;
}

// These functions share one signature so that they can be passed to Disposer as plain function
// pointers; those that use the same separator everywhere ignore the column.
std::string Rien(int) { return ""; }
std::string Espace(int) { return " "; }
std::string Virgule(int) { return ","; }
std::string VirguleEspace(int) { return ", "; }
std::string PointVirgule(int) { return ";"; }
std::string Tabulation(int) { return "\t"; }
// Disposer never asks for column 0, so the remainder is zero only at columns 3 and 6, the two
// borders between sectors. A row thus starts "5 3 . | . 7 .".
std::string Secteurs(int c) { return c % 3 == 0 ? " | " : " "; }
std::string SecteursSerres(int c) { return c % 3 == 0 ? "|" : ""; }
std::string Groupes(int c) { return c % 3 == 0 ? " " : ""; }
std::string GroupesEtTraits(int c) { return c % 3 == 0 ? " | " : ""; }
// UTF-8 bytes: C2 A0 is the no-break space, put around the bars, and E2 80 AF the narrow no-break
// space, put between cells. The reader has to take both as ordinary blanks.
std::string Insecable(int c) { return c % 3 == 0 ? "\xC2\xA0|\xC2\xA0" : "\xE2\x80\xAF"; }

// Each line of a text between `avant` and `apres`.
std::string Entourer(const std::string& texte, const std::string& avant, const std::string& apres) {
  std::string s;
  // The line ends are put back here because the prefix and suffix must fall inside them; the
  // result therefore ends in a newline even if `texte` did not.
  for (const auto l : DecouperLignes(texte)) s += avant + std::string(l) + apres + "\n";
  return s;
}

TEST(GrilleTexte, CeQueLaCopieEcrit) {
  test::PartieDeTest t;
  t.Charger("E3..7....");  // a given 5, a value 3, a value 7
  // Several digits in a cell are candidates, and they set the width of its column in the grid
  // below while staying out of the line of givens.
  t.partie.Case(2).SetAfficher("149");
  t.partie.Case(80).SetAfficher("26");
  // The givens alone on the line; the values and candidates in the grid.
  EXPECT_EQ(LigneDesDonnees(t.partie.tabCase), "5" + std::string(80, '.'));
  // Padding follows the widest cell of each column: "." takes two places in column 0 and three in
  // column 2. The first band is then "5i 3 149 " with the blank before the bar, nine characters,
  // hence nine dashes before the first "+". Column 8 is not padded on the right: its rows end in
  // "." although "26" is wider.
  const std::string g = GrilleDeCandidats(t.partie.tabCase);
  // Column 0 is as wide as "5i", column 2 as "149", column 8 as "26"; the
  // rules cross the "|" of the rows.
  const std::string vide = ".  . .   | . . . | . . .";
  EXPECT_EQ(g, "5i 3 149 | . 7 . | . . .\n" + vide + "\n" + vide + "\n" +
                   "---------+-------+-------\n" + vide + "\n" + vide + "\n" + vide + "\n" +
                   "---------+-------+-------\n" + vide + "\n" + vide + "\n" + ".  . .   | . . . | . . 26\n");
  EXPECT_EQ(TexteDeLaGrille(t.partie.tabCase), LigneDesDonnees(t.partie.tabCase) + "\n" + g);

  // A problem still being entered has no given: its values are the line's.
  t.Charger("53..7....");
  // With no given in the game, the 5, the 3 and the 7 are all written, whereas the game above,
  // which had one given, wrote that one alone.
  EXPECT_EQ(LigneDesDonnees(t.partie.tabCase), "53..7" + std::string(76, '.'));
}

// Each part of the copy, and the whole, reads back as the same game: a
// wrong one too (the player's 3 twice in row 1), and the empty grid.
TEST(GrilleTexte, CeQueLaCopieEcritSeRelitALIdentique) {
  test::PartieDeTest t;
  // A letter loads a given and a digit a value: E is the given 5 in cell 0, B the given 2 in cell
  // 11. The last 9 falls in cell 72, after 9 + 3 + 60 characters, and is a value of the player.
  t.Charger("E3.37...." "..B" + std::string(60, '.') + "9");
  t.partie.Case(2).SetAfficher("149");
  t.partie.Case(4).SetIgnorer("2");  // struck-out digits are not copied
  // All nine candidates at once, the widest a cell can be.
  t.partie.Case(79).SetAfficher("123456789");
  t.partie.Case(80).SetAfficher("26");
  // Only the two givens are expected here; the player's 3, 3, 7 and 9 must stay 0. This is also
  // why the repeated 3 does not get the text refused: it is not a given.
  std::string donnees(81, '0');
  donnees[0] = '5';
  donnees[11] = '2';

  // The grid alone and the line followed by the grid must read alike: the line repeats the givens
  // and must not be taken for a second, different grid.
  for (const std::string& texte : {GrilleDeCandidats(t.partie.tabCase), TexteDeLaGrille(t.partie.tabCase)}) {
    const GrilleLue lue = LireGrilleTexte(texte);
    ASSERT_TRUE(lue.donnees) << texte;
    EXPECT_TRUE(lue.marquees);
    EXPECT_EQ(Texte(*lue.donnees), donnees);
    for (int n = 0; n < 81; ++n) {
      const TCase& c = t.partie.Case(n);
      // The middle member, the struck-out digits, is expected empty even for cell 4, where the
      // game has a 2 struck out. The last member tells a given from a value, which the "i" mark
      // carries through the text.
      EXPECT_EQ(lue.cases[static_cast<std::size_t>(n)], (ContenuCase{c.GetAfficher(), "", c.GetFixe()})) << n;
    }
    // Laid into another game, the grid copies back as the same text.
    test::PartieDeTest u;
    // Compared as text rather than cell by cell, since the struck-out 2 of cell 4 does not reach
    // the second game and the text does not show it in either.
    PoserGrille(u.partie, lue.cases);
    EXPECT_EQ(TexteDeLaGrille(u.partie.tabCase), TexteDeLaGrille(t.partie.tabCase));
  }
  // The line alone: the givens, as givens of a problem to play.
  const GrilleLue ligne = LireGrilleTexte(LigneDesDonnees(t.partie.tabCase));
  ASSERT_TRUE(ligne.donnees);
  // The line has no "i" to mark givens, so its digits are taken as the givens without being
  // reported as marked.
  EXPECT_FALSE(ligne.marquees);
  EXPECT_EQ(Texte(*ligne.donnees), donnees);

  test::PartieDeTest vide;
  const GrilleLue rien = LireGrilleTexte(TexteDeLaGrille(vide.partie.tabCase));
  ASSERT_TRUE(rien.donnees);
  EXPECT_EQ(Texte(*rien.donnees), std::string(81, '0'));
  // The empty grid is accepted, not refused: no givens, and 81 cells left at their default
  // content.
  EXPECT_EQ(rien.cases, CasesLues{});
}

// The program's own copy keeps every cell whole, struck-out digits included;
// anything else under its type is left to the plain text.
TEST(GrilleTexte, LaCopiePourLeProgrammeGardeLesChiffresBarres) {
  test::PartieDeTest t;
  t.Charger("E3.37...." "..B" + std::string(60, '.') + "9");
  t.partie.Case(2).SetAfficher("149");
  t.partie.Case(2).SetIgnorer("4");
  t.partie.Case(4).SetIgnorer("2");  // struck out in a cell of one value too
  // Written and read back by the pair made for the program itself, unlike LireGrilleTexte, which
  // loses the struck-out digits.
  const GrilleLue lue = LireGrilleCopiee(GrilleCopiee(t.partie.tabCase));
  ASSERT_TRUE(lue.donnees);
  EXPECT_TRUE(lue.marquees);
  EXPECT_EQ((*lue.donnees)[0], '5');
  EXPECT_EQ((*lue.donnees)[3], '0');  // the player's second 3 is no given
  // Compares whole cells, so the 4 struck out of "149" and the 2 struck out beside the single 7
  // must both come back.
  EXPECT_EQ(lue.cases, CasesDeLaGrille(t.partie.tabCase));

  // 81 lines ended by CR LF, the first two "5i" and the others empty: two givens 5 side by side in
  // row 1. The shape is right, so the refusal has to be Doublon and not PasUneGrille, which also
  // shows that CR LF is accepted.
  const std::string lignes81 = [] {
    std::string s;
    for (int n = 0; n < 81; ++n) s += n == 0 ? "5i\r\n" : n == 1 ? "5i\r\n" : "\r\n";
    return s;
  }();
  // The count must be exact, 80 and 82 line ends being refused alike, and a grid that
  // LireGrilleTexte would accept is refused by this reader.
  const struct {
    const char* nom;
    std::string texte;
    ErreurGrilleTexte erreur;
  } refus[] = {
      {"vide", "", ErreurGrilleTexte::PasUneGrille},
      {"80 lignes", std::string(80, '\n'), ErreurGrilleTexte::PasUneGrille},
      {"82 lignes", std::string(82, '\n'), ErreurGrilleTexte::PasUneGrille},
      {"grille de forum", GrilleDeCandidats(t.partie.tabCase), ErreurGrilleTexte::PasUneGrille},
      {"caractere etranger", "5x\n" + std::string(80, '\n'), ErreurGrilleTexte::PasUneGrille},
      {"donnees en double", lignes81, ErreurGrilleTexte::Doublon},
  };
  for (const auto& r : refus) {
    const GrilleLue g = LireGrilleCopiee(r.texte);
    EXPECT_FALSE(g.donnees) << r.nom;
    EXPECT_EQ(g.erreur, r.erreur) << r.nom;
  }
}

TEST(GrilleTexte, FormesDUnChiffreParCase) {
  const std::string ligne(probleme);
  // The rows vary one thing at a time: the sign for an empty cell, the separator, the rules and
  // frame, the line ends, the blanks. Where empty cells are written as nothing, only the
  // separators tell them apart: "une ligne de 81 champs" has eight semicolons within each row and
  // one after it, so 81 fields with no line break at all.
  const struct {
    const char* nom;
    std::string texte;
  } cas[] = {
      {"ligne", ligne},
      {"ligne pointee", Disposer(".", Rien, "", "")},
      {"blancs autour", "  " + Disposer(".", Rien, "", "") + "\n\n"},
      {"neuf lignes CR LF", Disposer("0", Rien, "", "\r\n")},
      {"regles", Disposer(".", Secteurs, "------+-------+------\n", "\n")},
      {"cadre", "+-------+-------+-------+\n" + Disposer("_", Secteurs, "|-------+-------+-------|\n", "\n") +
                    "+-------+-------+-------+\n"},
      {"cadre serre", Disposer("*", SecteursSerres, "---+---+---\n", "\n")},
      {"cadre aux coins en etoile",
       "*-----------*\n" + Entourer(Disposer(".", SecteursSerres, "---+---+---\n", "\n"), "|", "|") + "*-----------*\n"},
      {"cadre en etoile et filets en etoile",
       "*---*---*---*\n" + Entourer(Disposer(".", SecteursSerres, "*---*---*---*\n", "\n"), "|", "|") + "*---*---*---*\n"},
      {"groupes de trois", Disposer("0", Groupes, "\n", "\n")},
      {"groupes de trois entre traits", Disposer(".", GroupesEtTraits, "----+-----+----\n", "\n")},
      {"regle suivie d'une tabulation", Disposer(".", Secteurs, "------+-------+------\t\n", "\n")},
      {"bandes entre signes egal", Disposer(".", Secteurs, "======+=======+======\n", "\n")},
      {"une ligne de 81 champs", Disposer("", PointVirgule, "", ";")},
      {"espaces", Disposer("0", Espace, "", "\n")},
      {"virgules", Disposer("0", Virgule, "", "\n")},
      {"virgules et espaces", Disposer("0", VirguleEspace, "", ",\n")},
      {"points-virgules", Disposer("0", PointVirgule, "", "\n")},
      {"tabulations", Disposer("0", Tabulation, "", "\n")},
      {"champs vides entre virgules", Disposer("", Virgule, "", "\n")},
      {"champs vides et separateur final", Disposer("", PointVirgule, "", ";\r\n")},
      {"tableur", Disposer("", Tabulation, "", "\n")},
      {"marque d'ordre", "\xEF\xBB\xBF" + ligne},
      {"insecables", "\xEF\xBB\xBF" + Disposer(".", Insecable, "\xC2\xA0---+---+---\n", "\xC2\xA0\r\n")},
  };
  for (const auto& c : cas) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    ASSERT_TRUE(lue.donnees) << c.nom << "\n" << c.texte;
    EXPECT_EQ(Texte(*lue.donnees), probleme) << c.nom;
    // A cell of one digit is a value: the text does not say it is a given.
    EXPECT_EQ(lue.cases[0], (ContenuCase{"5", "", false})) << c.nom;
    // Cell 2 is a 0 in the problem; whatever sign the format gives it, it must read as the default
    // content and not as a digit or a candidate.
    EXPECT_EQ(lue.cases[2], ContenuCase{}) << c.nom;
  }
}

TEST(GrilleTexte, GrillesDeCandidats) {
  // Framed as other programs write it, the candidates in any order.
  const std::string encadree =
      ".---------------.-----------.-----------.\n"
      "| 5   3     941 | 26  7  8  | 9  1  2   |\n"
      "| 6   27    2   | 1   9  5  | 3  4  8   |\n"
      "| 1   9     8   | 3   4  2  | 5  6  7   |\n"
      ":---------------+-----------+-----------:\n"
      "| 8   5     9   | 7   6  1  | 4  2  3   |\n"
      "| 4   2     6   | 8   5  3  | 7  9  1   |\n"
      "| 7   1     3   | 9   2  4  | 8  5  6   |\n"
      ":---------------+-----------+-----------:\n"
      "| 9   6     1   | 5   3  7  | 2  8  4   |\n"
      "| 2   8     7   | 4   1  9  | 6  3  5   |\n"
      "| 3   4     5   | 2   8  6  | 1  7  .   |\n"
      "'---------------'-----------'-----------'\n";
  // The last row writes its first three cells as "_", "*" and "0", three signs for an empty cell,
  // so cells 72 to 74 are expected empty. Cell 80 holds all nine candidates.
  const std::string marquee =
      "5i 3 . | . 7i . | . . .\n" + std::string(". . . | . . . | . . .\n") + ". . . | . . . | . . .\n" +
      ". . . | . . . | . . .\n. . . | . . . | . . .\n. . . | . . . | . . .\n" +
      ". . . | . . . | . . .\n. . . | . . . | . . .\n" + "_ * 0 | . . . | . . 123456789\n";
  // The same from a spreadsheet: tabs between cells, an empty cell empty.
  std::string tableur;
  for (std::size_t i = 0; i < marquee.size(); ++i) {
    // The bar with its blanks must be tried before the single blank: it becomes one tab, and the
    // three characters are skipped together. A row then has six tabs from its blanks and two from
    // its bars, eight in all for nine fields. Dots are dropped, which leaves their fields empty.
    if (marquee.compare(i, 3, " | ") == 0) {
      tableur += '\t';
      i += 2;
    } else if (marquee[i] == ' ') {
      tableur += '\t';
    } else if (marquee[i] != '.') {
      tableur += marquee[i];
    }
  }
  // The same framed by stars, on the outside only or at every crossing.
  std::string etoiles;
  std::string etoilesPartout;
  for (const auto l : DecouperLignes(encadree)) {
    std::string ligne(l);
    std::string partout(l);
    // Only the rules contain three dashes, so only they are changed. Without this test the "." of
    // the last row, an empty cell, would become a star too.
    if (ligne.find("---") != std::string::npos) {
      for (char& c : ligne)
        if (c == '.' || c == ':' || c == '\'') c = '*';
      // Here the "+" of the inner crossings becomes a star as well; in `etoiles` it is kept.
      for (char& c : partout)
        if (c != '-') c = '*';
    }
    etoiles += ligne + "\n";
    etoilesPartout += partout + "\n";
  }
  // Bands parted by blank lines.
  std::string espacee;
  int rang = 0;
  // The blank line comes before rows 0, 3 and 6, so the text also begins with one.
  for (const auto l : DecouperLignes(marquee)) espacee += std::string(rang++ % 3 == 0 ? "\n" : "") + std::string(l) + "\n";
  // Spreadsheet rows: a field of several digits is one cell's candidates.
  const struct {
    const char* nom;
    std::string texte;
    std::vector<std::pair<int, ContenuCase>> attendues;
  } cas[] = {
      {"encadree d'etoiles", etoiles, {{0, {"5", "", false}}, {2, {"149", "", false}}, {80, {}}}},
      {"etoiles a chaque croisement", etoilesPartout, {{2, {"149", "", false}}, {10, {"27", "", false}}}},
      {"lignes vides entre les bandes", espacee,
       {{0, {"5", "", true}}, {80, {"123456789", "", false}}}},
      {"champs de candidats", "8,12,,0,0,0,0,0,0\n5;9;7;;23;8;6;4;1\n" + std::string(7, '\t') + "\t\n" +
                                  std::string(6, ',') + ",,\n" + ";;;;;;;;\n;;;;;;;;\n;;;;;;;;\n;;;;;;;;\n;;;;;;;;\n",
       {{0, {"8", "", false}}, {1, {"12", "", false}}, {2, {}}, {3, {}}, {9, {"5", "", false}}, {12, {}},
        {13, {"23", "", false}}, {14, {"8", "", false}}, {17, {"1", "", false}}}},
      // A row of empty cells first or last is still a row.
      {"tableur commencant par une ligne vide", std::string(8, '\t') + "\n" + tableur.substr(tableur.find('\n') + 1),
       {{0, {}}, {9, {}}, {80, {"123456789", "", false}}}},
      {"tableur finissant par une ligne vide",
       tableur.substr(0, tableur.rfind('\n', tableur.size() - 2) + 1) + std::string(8, '\t') + "\n",
       {{0, {"5", "", true}}, {80, {}}}},
      {"encadree", encadree,
       {{0, {"5", "", false}}, {2, {"149", "", false}}, {3, {"26", "", false}}, {10, {"27", "", false}},
        {80, {}}}},
      {"donnees marquees", marquee,
       {{0, {"5", "", true}}, {1, {"3", "", false}}, {4, {"7", "", true}}, {72, {}}, {73, {}}, {74, {}},
        {80, {"123456789", "", false}}}},
      {"tableur", tableur,
       {{0, {"5", "", true}}, {1, {"3", "", false}}, {2, {}}, {72, {}}, {80, {"123456789", "", false}}}},
      {"insecables", "\xEF\xBB\xBF" + std::string("5\xC2\xA0" "12") + marquee.substr(marquee.find(" .")),
       {{0, {"5", "", false}}, {1, {"12", "", false}}}},
  };
  for (const auto& c : cas) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    ASSERT_TRUE(lue.donnees) << c.nom << "\n" << c.texte;
    for (const auto& [n, contenu] : c.attendues)
      EXPECT_EQ(lue.cases[static_cast<std::size_t>(n)], contenu) << c.nom << ", case " << n;
  }
}

TEST(GrilleTexte, TextesRefuses) {
  std::string ligneDouble(probleme);
  // This 5 is twice in sector 1 as well, yet the message expected below names the row.
  ligneDouble[2] = '5';  // 5 twice in row 1
  std::string colonneDouble(probleme);
  // Row 7 already has a 6 in the same sector, so the sector repeats it too; the message expected
  // names the column.
  colonneDouble[9 * 8] = '6';  // 6 twice in column 1
  std::string secteurDouble(probleme);
  secteurDouble[11] = '3';  // 3 twice in sector 1, not in its row or column
  std::string candidats;  // a candidate grid of 9 lines, each "12 . . . . . . . ."
  for (int l = 0; l < 9; ++l) candidats += "12 . . | . . . | . . .\n";
  std::string candidatsDouble = candidats;
  // The cells become single digits without a mark, and such cells count as givens when no cell is
  // marked, so the repeat is refused. The text is one character shorter after the first
  // replacement, so the second position is searched for again.
  candidatsDouble.replace(0, 2, "4");
  candidatsDouble.replace(candidatsDouble.find('\n') + 1, 2, "4");  // 4 twice in column 1
  // Length of a row without its line end, 22 characters. The rows being identical, fin + 1 is the
  // length of any of them with its line end, which is how the table below removes the last row or
  // adds a tenth.
  const std::size_t fin = candidats.find('\n');
  const std::string dixCases = candidats.substr(0, fin) + " .\n" + candidats.substr(fin + 1);
  // Brings the problem to exactly the longest length accepted: with one more blank it is refused,
  // and without it the last checks of this test read it.
  const std::string pad(LongueurMaxGrilleTexte - probleme.size(), ' ');
  // Drops the final " ." of the first row, leaving eight cells.
  const std::string huitCases = candidats.substr(0, fin - 2) + "\n" + candidats.substr(fin + 1);
  std::string autre(probleme);
  // The 4 clashes with nothing in its row, column or sector, so this is a valid grid that differs
  // from the problem by one cell, and DeuxGrilles is the only ground for refusal.
  autre[2] = '4';
  const std::string champsVides = std::string(8, ',') + "\n";
  // The same text may come back, as "Bonjour" does, to check another part of its message. Two rows
  // fix where counting begins: 40 dots are no grid at all, while 41 are a grid with the wrong
  // number of cells, 81 - 41 = 40 missing.
  const struct {
    std::string texte;
    ErreurGrilleTexte erreur;
    std::string message;
  } cas[] = {
      {"", ErreurGrilleTexte::PasUneGrille, "Le presse-papiers ne contient pas de grille"},
      {"Bonjour", ErreurGrilleTexte::PasUneGrille, "9 lignes de 9 champs séparés par des virgules"},
      {"Bonjour", ErreurGrilleTexte::PasUneGrille, "une grille de candidats"},
      {std::string(probleme.substr(0, 80)), ErreurGrilleTexte::NombreDeCases, "80 cases au lieu de 81 (il en manque 1)"},
      {std::string(probleme) + "1", ErreurGrilleTexte::NombreDeCases, "82 cases au lieu de 81 (1 de trop)"},
      {Disposer(".", Secteurs, "------+-------+------\n", "\n").substr(2), ErreurGrilleTexte::NombreDeCases,
       "80 cases"},
      {std::string(probleme.substr(0, 40)) + "x" + std::string(probleme.substr(41)), ErreurGrilleTexte::PasUneGrille, ""},
      // A grid padded past the longest grid text is refused unread.
      {std::string(probleme) + pad + " ", ErreurGrilleTexte::PasUneGrille, "9 lignes de 9 cases"},
      {std::string(100'000, '5'), ErreurGrilleTexte::PasUneGrille, ""},
      {candidats.substr(0, candidats.size() - fin - 1), ErreurGrilleTexte::PasUneGrille, ""},  // 8 lines
      {candidats + candidats.substr(0, fin + 1), ErreurGrilleTexte::PasUneGrille, ""},          // 10 lines
      {dixCases, ErreurGrilleTexte::PasUneGrille, ""},
      {"5,3,,,7,,,,,\n" + candidats.substr(fin + 1), ErreurGrilleTexte::PasUneGrille, ""},  // ten fields
      {"12i" + candidats.substr(2), ErreurGrilleTexte::PasUneGrille, ""},  // a given of two digits
      {"10" + candidats.substr(2), ErreurGrilleTexte::PasUneGrille, ""},
      {"11" + candidats.substr(2), ErreurGrilleTexte::PasUneGrille, ""},          // a digit twice
      {"1234567891" + candidats.substr(2), ErreurGrilleTexte::PasUneGrille, ""},  // ten digits
      {"1234567891" + champsVides + champsVides + champsVides + champsVides + champsVides + champsVides +
           champsVides + champsVides + champsVides,
       ErreurGrilleTexte::PasUneGrille, ""},
      {huitCases, ErreurGrilleTexte::PasUneGrille, ""},
      {Disposer("", Virgule, "", ",,\n"), ErreurGrilleTexte::PasUneGrille, ""},  // eleven fields a line
      {Disposer("", Virgule, "", ",1\n"), ErreurGrilleTexte::PasUneGrille, ""},  // ten
      {Disposer("", Virgule, "", "\n") + "5,,,,,,,,\n", ErreurGrilleTexte::PasUneGrille, ""},  // ten lines
      {Disposer("", Virgule, "", "\n") + "12\n", ErreurGrilleTexte::PasUneGrille, ""},  // a line without fields
      {"2027", ErreurGrilleTexte::PasUneGrille, "ne contient pas de grille"},    // too few to count
      {std::string(40, '.'), ErreurGrilleTexte::PasUneGrille, "ne contient pas de grille"},
      {std::string(41, '.'), ErreurGrilleTexte::NombreDeCases, "41 cases au lieu de 81 (il en manque 40)"},
      {std::string(probleme) + "\n\n" + autre, ErreurGrilleTexte::DeuxGrilles, "deux grilles différentes"},
      {"1a" + candidats.substr(2), ErreurGrilleTexte::PasUneGrille, ""},
      {ligneDouble, ErreurGrilleTexte::Doublon, "le chiffre donné 5 figure deux fois dans la ligne 1."},
      {colonneDouble, ErreurGrilleTexte::Doublon, "le chiffre donné 6 figure deux fois dans la colonne 1."},
      {secteurDouble, ErreurGrilleTexte::Doublon, "le chiffre donné 3 figure deux fois dans le secteur 1."},
      {candidatsDouble, ErreurGrilleTexte::Doublon, "le chiffre donné 4 figure deux fois dans la colonne 1."},
  };
  for (const auto& c : cas) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    EXPECT_FALSE(lue.donnees) << c.texte;
    EXPECT_EQ(lue.erreur, c.erreur) << c.texte;
    // A fragment is looked for, so the rest of the sentence can be reworded without touching the
    // table.
    EXPECT_NE(MessageGrilleRefusee(lue).find(c.message), std::string::npos) << MessageGrilleRefusee(lue);
  }
  // The longest text still read.
  EXPECT_TRUE(LireGrilleTexte(std::string(probleme) + pad).donnees);
  // Candidates alone are digits enough.
  EXPECT_TRUE(LireGrilleTexte(candidats).donnees);
}

// A grid among sentences, as a forum post is copied whole.
TEST(GrilleTexte, UneGrilleAuMilieuDUnTexte) {
  const std::string encadree = "+-------+-------+-------+\n" +
                               Disposer(".", Secteurs, "|-------+-------+-------|\n", "\n") +
                               "+-------+-------+-------+\n";
  // The frame's own rules are enclosed too, giving lines such as "| +-------+-------+-------+ |",
  // and each row gains an outer bar on both sides.
  const std::string boxee = Entourer(encadree, "| ", " |");
  std::string autre(probleme);
  autre[2] = '4';
  // All of these must give the plain problem. In the candidate grid given twice, the first "| . "
  // is replaced by "| 12 ", so cell 3 holds two candidates; that is no given, and the 81
  // characters stay the same. A grid repeated identically is one grid, even when its two layouts
  // differ.
  const struct {
    const char* nom;
    std::string texte;
  } lus[] = {
      {"message de forum", "Bonjour à tous,\nvoici la grille du jour, 3 étoiles :\n\n" + encadree +
                               "\nBonne chance ! (12 minutes pour moi)\n"},
      {"titre au-dessus", "Grille du jour\n*-----------*\n" +
                              Entourer(Disposer(".", SecteursSerres, "---+---+---\n", "\n"), "|", "|") +
                              "*-----------*\n"},
      {"ligne dans une phrase", "Essayez celle-ci : " + std::string(probleme) + ". Difficile !"},
      {"ligne entre guillemets", "La grille \"" + std::string(probleme) + "\", niveau 2."},
      {"chiffres sous la grille", encadree + "\n2027\n"},
      {"la meme grille deux fois", std::string(probleme) + "\nsoit :\n" + encadree},
      {"la meme grille de candidats deux fois",
       encadree.substr(0, encadree.find("| .")) + "| 12 " + encadree.substr(encadree.find("| .") + 4) + "ou encore\n" +
           encadree.substr(0, encadree.find("| .")) + "| 12 " + encadree.substr(encadree.find("| .") + 4)},
      {"grille dans un cadre de texte", boxee},
  };
  for (const auto& c : lus) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    ASSERT_TRUE(lue.donnees) << c.nom << "\n" << c.texte;
    // The full comparison also proves that numbers in the sentences, such as "3 étoiles" or "12
    // minutes", have not slipped into the grid.
    EXPECT_EQ(Texte(*lue.donnees), probleme) << c.nom;
  }

  // Text around a grid must not blur the reason for refusal: digits in sentences alone are no
  // grid, while a line that lost its first digit is still counted, 80 cells, despite the words
  // around it. In the last row both grids repeat a digit, 1 and then 2, and the message must speak
  // of the 1.
  const struct {
    std::string texte;
    ErreurGrilleTexte erreur;
    std::string message;
  } refuses[] = {
      {"Bonjour à tous,\n12 essais, 3 réussis.\n", ErreurGrilleTexte::PasUneGrille, "seule ou au milieu d'un texte"},
      {"Grille 1 :\n" + std::string(probleme) + "\nGrille 2 :\n" + autre + "\n", ErreurGrilleTexte::DeuxGrilles,
       "deux grilles différentes"},
      {"La grille du jour :\n" + std::string(probleme.substr(1)) + "\nBon jeu.", ErreurGrilleTexte::NombreDeCases,
       "80 cases au lieu de 81 (il en manque 1)"},
      // The grid's own count, not that of the grid and a number under it.
      {"La grille du jour :\n" + std::string(probleme.substr(1)) + "\n\n2027\n", ErreurGrilleTexte::NombreDeCases,
       "80 cases au lieu de 81"},
      // The first repeat found is the one said.
      {std::string(81, '.').replace(0, 2, "11") + "\npuis\n" + std::string(81, '.').replace(0, 2, "22"),
       ErreurGrilleTexte::Doublon, "le chiffre donné 1 figure deux fois dans la ligne 1"},
  };
  for (const auto& c : refuses) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    EXPECT_FALSE(lue.donnees) << c.texte;
    EXPECT_EQ(lue.erreur, c.erreur) << c.texte;
    EXPECT_NE(MessageGrilleRefusee(lue).find(c.message), std::string::npos) << MessageGrilleRefusee(lue);
  }
}

}  // namespace
}  // namespace quadrillo

namespace quadrillo {
namespace {

// The givens of a read grid: the cells of one digit, or the marked ones alone.
TEST(GrilleTexte, LesDonneesLues) {
  std::string candidats;
  for (int l = 0; l < 9; ++l) candidats += l == 0 ? "5 3 12 | . . . | . . .\n" : ". . . | . . . | . . .\n";
  std::string marquee = candidats;
  // One mark is enough to change the meaning of the whole grid: the unmarked 3 beside it is then a
  // value of the player.
  marquee.replace(0, 1, "5i");
  const struct {
    std::string texte;
    bool marquees;
    std::string donnees;
  } cas[] = {{candidats, false, "530"}, {marquee, true, "500"}};
  for (const auto& c : cas) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    ASSERT_TRUE(lue.donnees) << c.texte;
    EXPECT_EQ(lue.marquees, c.marquees);
    // Four characters are compared: the cells 5, 3 and "12", then an empty one. Without a mark
    // they give "5300", candidates counting as no given; with the mark on the 5 they give "5000".
    EXPECT_EQ(Texte(*lue.donnees).substr(0, 4), c.donnees + "0");
    // The cell itself reads the same in both cases and is not flagged as a given, even when
    // `donnees` counts its 3 as one.
    EXPECT_EQ(lue.cases[1], (ContenuCase{"3", "", false}));
    EXPECT_EQ(lue.cases[2], (ContenuCase{"12", "", false}));
  }
}

}  // namespace
}  // namespace quadrillo
