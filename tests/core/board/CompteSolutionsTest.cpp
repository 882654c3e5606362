// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CompteSolutions.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/GrilleExemple.h"
#include "support/ProblemesDifficiles.h"

namespace quadrillo::test {
namespace {

// Checks a solution counter that stops at a limit, two by default, which is enough to tell no
// solution, one solution and several apart. Valeurs turns an 81-character string into the grid of
// values that CompterSolutions takes.
constexpr const char* Solution = SolutionExemple;
constexpr const char* Probleme = ProblemeExemple;

struct Cas {
  const char* nom;
  std::string grille;
  // 2 means at least two, since counting stops there.
  int attendu;
};

TEST(CompteSolutions, CompteJusquADeuxSelonLaGrille) {
  const Cas cas[] = {
      {"grille vide", std::string(81, '.'), 2},
      {"un seul chiffre donné", "1" + std::string(80, '.'), 2},
      {"grille pleine juste", Solution, 1},
      {"deux chiffres retirés d'une grille pleine", ".." + std::string(Solution + 2), 1},
      // The cells are read eight at a time, the last one alone.
      {"dernière case vide", std::string(Solution).replace(80, 1, "."), 1},
      {"cases 63 et 64 vides", std::string(Solution).replace(63, 2, ".."), 1},
      {"dernière case fausse", std::string(Solution).replace(80, 1, Solution[80] == '9' ? "8" : "9"), 0},
      {"problème à solution unique", Probleme, 1},
      {"doublon dans une ligne", "55" + std::string(Probleme + 2), 0},
      {"doublon dans une colonne", std::string(Probleme).replace(9, 1, "5"), 0},
      // Row 0 lacks only its 9, which column 8 already holds further down.
      {"sans doublon mais sans issue", "12345678.........9" + std::string(63, '.'), 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CompterSolutions(Valeurs(c.grille)), c.attendu) << c.nom;
    EXPECT_EQ(CompterSolutionsParTable(Valeurs(c.grille)), c.attendu) << c.nom << ", table";
  }
}

TEST(CompteSolutions, DeuxSolutionsQuandDesChiffresManquent) {
  // Four cells of two rows of one band and two columns holding the same two
  // digits crosswise: emptied, they can be filled either way round.
  std::string g = Solution;
  bool trouve = false;
  for (int l1 = 0; l1 < 9 && !trouve; ++l1)
    for (int l2 = l1 + 1; l2 < 9 && !trouve && l2 / 3 == l1 / 3; ++l2)
      for (int c1 = 0; c1 < 9 && !trouve; ++c1)
        for (int c2 = c1 + 1; c2 < 9 && !trouve; ++c2) {
          const auto a = [&](int l, int c) { return g[static_cast<size_t>(9 * l + c)]; };
          if (a(l1, c1) == a(l2, c2) && a(l1, c2) == a(l2, c1)) {
            for (int n : {9 * l1 + c1, 9 * l1 + c2, 9 * l2 + c1, 9 * l2 + c2}) g[static_cast<size_t>(n)] = '.';
            trouve = true;
          }
        }
  ASSERT_TRUE(trouve);
  EXPECT_EQ(CompterSolutions(Valeurs(g)), 2);
  EXPECT_EQ(CompterSolutions(Valeurs(g), 5), 2) << "exactly two ways, counted to five";
  EXPECT_EQ(CompterSolutionsParTable(Valeurs(g), 5), 2) << "the same by the table";
}

TEST(CompteSolutions, ValeurHorsDesChiffresOuLimiteNulle) {
  ValeursGrille v = Valeurs(Probleme);
  EXPECT_EQ(CompterSolutions(v, 0), 0);
  EXPECT_EQ(CompterSolutionsParTable(v, 0), 0);
  EXPECT_EQ(CompterSolutions(v, 1), 1);
  // Just over 9, with the high bit of a byte, in each word read and the last cell.
  const std::pair<size_t, std::uint8_t> hors[] = {{2, 10}, {40, 128}, {63, 0x8A}, {70, 255}, {80, 10}};
  for (const auto& [n, valeur] : hors) {
    ValeursGrille w = v;
    w[n] = valeur;
    EXPECT_EQ(CompterSolutions(w), 0) << n;
    EXPECT_EQ(CompterSolutionsParTable(w), 0) << n;
  }
}

// Counts past two and proofs of none walk the whole search, where a branch
// lost or counted twice shows: hard problems with a given taken away (their
// counts checked by a second counter) or a wrong digit added.
TEST(CompteSolutions, CompteJusquALaLimiteSurDesProblemesDifficiles) {
  constexpr const char* Cinq = "........2.5.1234...3....16.9.8.......7.....9.......2.5.91....5...7439.2.4....7...";
  constexpr const char* Treize = "...3.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";
  constexpr const char* QuaranteTrois =
      "....7..3.1......2.7...234......8...4..7..4...49....6.5.42...3.....7..9....18.....";
  const struct {
    const char* nom;
    std::string grille;
    int limite, attendu;
  } cas[] = {
      {"cinq solutions, compté à dix", Cinq, 10, 5},
      {"cinq solutions, compté à cinq", Cinq, 5, 5},
      {"cinq solutions, compté à quatre", Cinq, 4, 4},
      {"treize solutions", Treize, 100, 13},
      {"quarante-trois solutions", QuaranteTrois, 100, 43},
      {"quarante-trois solutions, compté à vingt", QuaranteTrois, 20, 20},
      {"grille vide, comptée à mille", std::string(81, '.'), 1000, 1000},
      {"Platinum Blonde et un 3 faux",
       "3......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...", 2, 0},
      {"Golden Nugget et un 2 faux",
       "2......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....", 2, 0},
      {"un 1 faux", "1263.....4.....3....3.5......42..5......8...9.6...5.7...15..2......9..6......7..8", 2, 0},
  };
  ChiffresPermis tous;
  tous.fill(0x1FF);
  for (const auto& c : cas) {
    const ValeursGrille v = Valeurs(c.grille);
    EXPECT_EQ(CompterSolutions(v, c.limite), c.attendu) << c.nom;
    EXPECT_EQ(CompterSolutionsParTable(v, c.limite), c.attendu) << c.nom << ", table";
    EXPECT_EQ(CompterSolutionsAvecPermis(v, tous, c.limite), c.attendu) << c.nom << ", tout permis";
  }
}

TEST(CompteSolutions, LesProblemesDifficilesConnusOntUneSolution) {
  for (const char* p : ProblemesDifficiles) {
    EXPECT_EQ(CompterSolutions(Valeurs(p)), 1) << p;
    EXPECT_EQ(CompterSolutionsParTable(Valeurs(p)), 1) << p << ", table";
  }
}

}  // namespace
}  // namespace quadrillo::test

namespace quadrillo::test {
namespace {

TEST(CompterSolutions, LesChiffresPermisRetiennentLesCasesVides) {
  const ValeursGrille probleme = Valeurs(ProblemeExemple);
  ChiffresPermis permis;
  permis.fill(0x1FF);
  EXPECT_EQ(CompterSolutionsAvecPermis(probleme, permis), 1);
  // L1C3 is 4 in the solution: forbidding 4 there leaves none, forbidding 1 changes nothing.
  permis[2] = static_cast<std::uint16_t>(0x1FF & ~(1u << 3));
  EXPECT_EQ(CompterSolutionsAvecPermis(probleme, permis), 0);
  permis[2] = static_cast<std::uint16_t>(0x1FF & ~1u);
  EXPECT_EQ(CompterSolutionsAvecPermis(probleme, permis), 1);
  // A value overrides what its cell was permitted; an empty grid kept to one digit per cell has none.
  permis.fill(0);
  EXPECT_EQ(CompterSolutionsAvecPermis(Valeurs(SolutionExemple), permis), 1);
  EXPECT_EQ(CompterSolutionsAvecPermis(ValeursGrille{}, permis), 0);
}

// The digits permitted a cell keep a hard problem's search to them: the
// solution's digit forbidden there leaves none, every other one forbidden
// leaves the one solution.
TEST(CompterSolutions, LesChiffresPermisDansUneRechercheDifficile) {
  const ValeursGrille golden = Valeurs(".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....");
  int chiffre = 0;  // the solution's digit in the first cell
  for (int d = 1; d <= 9; ++d) {
    ValeursGrille essai = golden;
    essai[0] = static_cast<std::uint8_t>(d);
    if (CompterSolutions(essai) == 1) {
      ASSERT_EQ(chiffre, 0) << "two digits fit the first cell";
      chiffre = d;
    }
  }
  ASSERT_NE(chiffre, 0);
  const std::uint16_t bit = static_cast<std::uint16_t>(1u << (chiffre - 1));
  ChiffresPermis permis;
  permis.fill(0x1FF);
  permis[0] = static_cast<std::uint16_t>(0x1FF & ~bit);
  EXPECT_EQ(CompterSolutionsAvecPermis(golden, permis), 0);
  permis[0] = bit;
  EXPECT_EQ(CompterSolutionsAvecPermis(golden, permis), 1);
}

}  // namespace
}  // namespace quadrillo::test
