// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CompteSolutions.h"

#include <gtest/gtest.h>

#include "support/GrilleExemple.h"
#include "support/ProblemesDifficiles.h"

namespace quadrillo::test {
namespace {

constexpr const char* Solution = SolutionExemple;
constexpr const char* Probleme = ProblemeExemple;

struct Cas {
  const char* nom;
  std::string grille;
  int attendu;
};

TEST(CompteSolutions, CompteJusquADeuxSelonLaGrille) {
  const Cas cas[] = {
      {"grille vide", std::string(81, '.'), 2},
      {"un seul chiffre donné", "1" + std::string(80, '.'), 2},
      {"grille pleine juste", Solution, 1},
      {"deux chiffres retirés d'une grille pleine", ".." + std::string(Solution + 2), 1},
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
  v[2] = 10;
  EXPECT_EQ(CompterSolutions(v), 0);
  EXPECT_EQ(CompterSolutionsParTable(v), 0);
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

}  // namespace
}  // namespace quadrillo::test
