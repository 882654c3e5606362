// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "board/Geometrie.h"

namespace quadrillo {
namespace {

// Checks the arithmetic that maps the 81 cells, numbered row by row from 0, to rows, columns and
// sectors, and then the pixel layout of the grid. Units are first compared with lists written out
// by hand. The full table of units is then checked against the number functions of the first test,
// so a failure there makes the later ones hard to read.
TEST(Geometrie, NumerosDeLigneColonneSecteur) {
  struct {
    int n, ligne, colonne, secteur, premiere;
  } cas[] = {{0, 0, 0, 0, 0}, {40, 4, 4, 4, 30}, {80, 8, 8, 8, 60}, {26, 2, 8, 2, 6}, {27, 3, 0, 3, 27}};
  for (const auto& c : cas) {
    EXPECT_EQ(LigneDe(c.n), c.ligne) << c.n;
    EXPECT_EQ(ColonneDe(c.n), c.colonne) << c.n;
    EXPECT_EQ(SecteurDe(c.n), c.secteur) << c.n;
    EXPECT_EQ(PremiereCaseDuSecteur(c.secteur), c.premiere) << c.n;
  }
}

TEST(Geometrie, ListesDesUnites) {
  ListeCases l;
  LesCasesDuSecteurDUneCase(0, l);
  EXPECT_EQ(l, (ListeCases{0, 1, 2, 9, 10, 11, 18, 19, 20}));
  LesCasesDuSecteurDUneCase(40, l);
  EXPECT_EQ(l, (ListeCases{30, 31, 32, 39, 40, 41, 48, 49, 50}));
  LesCasesDuSecteur(8, l);
  EXPECT_EQ(l, (ListeCases{60, 61, 62, 69, 70, 71, 78, 79, 80}));
  LesCasesDeLaColonne(4, l);
  EXPECT_EQ(l, (ListeCases{4, 13, 22, 31, 40, 49, 58, 67, 76}));
  LesCasesDeLaColonneDUneCase(76, l);
  EXPECT_EQ(l, (ListeCases{4, 13, 22, 31, 40, 49, 58, 67, 76}));
  LesCasesDeLaLigneDUneCase(44, l);
  EXPECT_EQ(l, (ListeCases{36, 37, 38, 39, 40, 41, 42, 43, 44}));
  LesCasesDeLaLigne(8, l);
  EXPECT_EQ(l.front(), 72);
  EXPECT_EQ(l.back(), 80);
}

TEST(Geometrie, DansRendLePremierIndice) {
  EXPECT_EQ(Dans(ListeCases{5, 3, 7, 3, 0, 0, 0, 0, 9}, 3), 1);
  EXPECT_EQ(Dans(ListeCases{5, 3, 7, 3, 0, 0, 0, 0, 9}, 9), 8);
  EXPECT_EQ(Dans(ListeCases{5, 3, 7, 3, 0, 0, 0, 0, 9}, 4), -1);
}

TEST(Geometrie, PanneauEtPositionsParDefaut) {
  const MesuresGrille m{52, 3, 2, 5, 2};
  EXPECT_EQ(CotePanneau(m), 495);
  // Steps are 54 inside a sector (52 + 2) and 57 across a sector edge (52 + 5). The last cell ends
  // at 441 + 52 = 493, and 2 more make the 495 of the panel.
  const int attendu[9] = {3, 57, 111, 168, 222, 276, 333, 387, 441};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(PositionCase(m, i), attendu[i]) << i;
}

}  // namespace
TEST(Geometrie, LesVingtSeptUnitesCouvrentChaqueCaseTroisFois) {
  const auto& unites = LesUnites();
  std::array<int, 81> vues{};
  for (std::size_t i = 0; i < unites.size(); ++i) {
    const Unite& u = unites[i];
    // Rows come first, then columns, then sectors, nine of each: i = 13 gives sens 2 and numero 4.
    EXPECT_EQ(u.sens, static_cast<int>(i / 9) + 1) << i;
    EXPECT_EQ(u.numero, static_cast<int>(i % 9)) << i;
    for (std::size_t k = 0; k < 9; ++k) {
      const int n = u.cases[k];
      if (k > 0) {
        EXPECT_LT(u.cases[k - 1], n) << i;
      }
      const int numero = u.sens == EnLigne ? LigneDe(n) : u.sens == EnColonne ? ColonneDe(n) : SecteurDe(n);
      EXPECT_EQ(numero, u.numero) << i;
      ++vues[static_cast<std::size_t>(n)];
    }
  }
  // With nine cells per unit, three visits per cell also fix the size of the table: 81 * 3 / 9 =
  // 27.
  for (int v : vues) EXPECT_EQ(v, 3);
}

}  // namespace quadrillo
