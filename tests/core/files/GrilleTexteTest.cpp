// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/GrilleTexte.h"
#include "support/PartieDeTest.h"

namespace quadrillo {
namespace {

constexpr std::string_view probleme =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::string Texte(const Donnees& d) { return std::string(d.begin(), d.end()); }

// The problem laid out cell by cell: `vide` for an empty cell, `entre(colonne)`
// before each cell but the first of a line, `regle` before lines 3 and 6, and
// `finLigne` after each line.
std::string Disposer(const std::string& vide, std::string (*entre)(int), const std::string& regle,
                     const std::string& finLigne) {
  std::string s;
  for (int l = 0; l < 9; ++l) {
    if (l == 3 || l == 6) s += regle;
    for (int c = 0; c < 9; ++c) {
      if (c > 0) s += entre(c);
      const char ch = probleme[static_cast<std::size_t>(9 * l + c)];
      s += ch == '0' ? vide : std::string(1, ch);
    }
    s += finLigne;
  }
  return s;
}

std::string Rien(int) { return ""; }
std::string Espace(int) { return " "; }
std::string Virgule(int) { return ","; }
std::string VirguleEspace(int) { return ", "; }
std::string PointVirgule(int) { return ";"; }
std::string Tabulation(int) { return "\t"; }
std::string Secteurs(int c) { return c % 3 == 0 ? " | " : " "; }
std::string SecteursSerres(int c) { return c % 3 == 0 ? "|" : ""; }
std::string Insecable(int c) { return c % 3 == 0 ? "\xC2\xA0|\xC2\xA0" : "\xE2\x80\xAF"; }

TEST(GrilleTexte, LaLigneEtLaGrilleDeCandidatsDUnePartie) {
  test::PartieDeTest t;
  t.Charger("E3..7....");  // a given 5, a value 3, a value 7
  t.partie.Case(2).SetAfficher("149");
  t.partie.Case(80).SetAfficher("26");
  EXPECT_EQ(LigneDeGrille(t.partie.tabCase), "53..7" + std::string(76, '.'));

  const std::string g = GrilleDeCandidats(t.partie.tabCase);
  // The given carries its mark; column 0 is as wide as "5i", column 2 as
  // "149", column 8 as "26"; "|" between sectors.
  EXPECT_EQ(g.substr(0, g.find('\n')), "5i 3 149 | . 7 . | . . .");
  EXPECT_EQ(std::count(g.begin(), g.end(), '\n'), 9);
  EXPECT_EQ(g.substr(g.rfind('\n', g.size() - 2) + 1), ".  . .   | . . . | . . 26\n");
}

// Each form the copy writes reads back: the line as the grid's cells of one
// digit, the candidate grid as every cell with its given mark.
TEST(GrilleTexte, CeQueLaCopieEcritSeRelitALIdentique) {
  test::PartieDeTest t;
  t.Charger("E3..7...." "..B" + std::string(60, '.') + "9");
  t.partie.Case(2).SetAfficher("149");
  t.partie.Case(4).SetIgnorer("2");  // struck-out digits are not copied
  t.partie.Case(79).SetAfficher("123456789");
  t.partie.Case(80).SetAfficher("26");

  const GrilleLue candidats = LireGrilleTexte(GrilleDeCandidats(t.partie.tabCase));
  ASSERT_TRUE(candidats.donnees);
  for (int n = 0; n < 81; ++n) {
    const TCase& c = t.partie.Case(n);
    EXPECT_EQ(candidats.cases[static_cast<std::size_t>(n)], (ContenuCase{c.GetAfficher(), "", c.GetFixe()})) << n;
  }
  const GrilleLue ligne = LireGrilleTexte(LigneDeGrille(t.partie.tabCase));
  ASSERT_TRUE(ligne.donnees);
  EXPECT_EQ(ligne.donnees, candidats.donnees);
  EXPECT_EQ(Texte(*ligne.donnees).substr(0, 12), "530070000002");

  // Laid into another game, the grid copies back as the same text.
  test::PartieDeTest u;
  PoserGrille(u.partie, candidats.cases);
  EXPECT_EQ(GrilleDeCandidats(u.partie.tabCase), GrilleDeCandidats(t.partie.tabCase));
}

TEST(GrilleTexte, FormesDUnChiffreParCase) {
  const std::string ligne(probleme);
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
  const std::string marquee =
      "5i 3 . | . 7i . | . . .\n" + std::string(". . . | . . . | . . .\n") + ". . . | . . . | . . .\n" +
      ". . . | . . . | . . .\n. . . | . . . | . . .\n. . . | . . . | . . .\n" +
      ". . . | . . . | . . .\n. . . | . . . | . . .\n" + "_ * 0 | . . . | . . 123456789\n";
  // The same from a spreadsheet: tabs between cells, an empty cell empty.
  std::string tableur;
  for (std::size_t i = 0; i < marquee.size(); ++i) {
    if (marquee.compare(i, 3, " | ") == 0) {
      tableur += '\t';
      i += 2;
    } else if (marquee[i] == ' ') {
      tableur += '\t';
    } else if (marquee[i] != '.') {
      tableur += marquee[i];
    }
  }
  const struct {
    const char* nom;
    std::string texte;
    std::vector<std::pair<int, ContenuCase>> attendues;
  } cas[] = {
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
  ligneDouble[2] = '5';  // 5 twice in row 1
  std::string colonneDouble(probleme);
  colonneDouble[9 * 8] = '6';  // 6 twice in column 1
  std::string secteurDouble(probleme);
  secteurDouble[11] = '3';  // 3 twice in sector 1, not in its row or column
  std::string candidats;  // a candidate grid of 9 lines, each "12 . . . . . . . ."
  for (int l = 0; l < 9; ++l) candidats += "12 . . | . . . | . . .\n";
  std::string candidatsDouble = candidats;
  candidatsDouble.replace(0, 2, "4");
  candidatsDouble.replace(candidatsDouble.find('\n') + 1, 2, "4");  // 4 twice in column 1
  const std::size_t fin = candidats.find('\n');
  const std::string dixCases = candidats.substr(0, fin) + " .\n" + candidats.substr(fin + 1);
  const std::string pad(LongueurMaxGrilleTexte - probleme.size(), ' ');
  const struct {
    std::string texte;
    ErreurGrilleTexte erreur;
    std::string message;
  } cas[] = {
      {"", ErreurGrilleTexte::PasUneGrille, "Le presse-papiers ne contient pas de grille"},
      {"Bonjour", ErreurGrilleTexte::PasUneGrille, "ne contient pas de grille"},
      {std::string(probleme.substr(0, 80)), ErreurGrilleTexte::PasUneGrille, "ligne de 81 caractères"},
      {std::string(probleme) + "1", ErreurGrilleTexte::PasUneGrille, "ne contient pas"},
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
      {"1a" + candidats.substr(2), ErreurGrilleTexte::PasUneGrille, ""},
      {std::string(81, '.'), ErreurGrilleTexte::Vide, "aucun chiffre"},
      {ligneDouble, ErreurGrilleTexte::Doublon, "le chiffre 5 figure deux fois dans la ligne 1."},
      {colonneDouble, ErreurGrilleTexte::Doublon, "le chiffre 6 figure deux fois dans la colonne 1."},
      {secteurDouble, ErreurGrilleTexte::Doublon, "le chiffre 3 figure deux fois dans le secteur 1."},
      {candidatsDouble, ErreurGrilleTexte::Doublon, "le chiffre 4 figure deux fois dans la colonne 1."},
  };
  for (const auto& c : cas) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    EXPECT_FALSE(lue.donnees) << c.texte;
    EXPECT_EQ(lue.erreur, c.erreur) << c.texte;
    EXPECT_NE(MessageGrilleRefusee(lue).find(c.message), std::string::npos) << MessageGrilleRefusee(lue);
  }
  // The longest text still read.
  EXPECT_TRUE(LireGrilleTexte(std::string(probleme) + pad).donnees);
  // Candidates alone are digits enough.
  EXPECT_TRUE(LireGrilleTexte(candidats).donnees);
}

}  // namespace
}  // namespace quadrillo
