// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/GrilleExemple.h"
#include "support/PartieDeTest.h"
#include "techniques/GrilleMasques.h"
#include "techniques/Phrases.h"

namespace quadrillo::test {
namespace {

// Checks the tables of units and peers, the candidate grid built from a text or from a game in
// progress, and the French wording for cells, units and digits. Cells run from 0 to 80 row by row;
// units 0 to 8 are rows, 9 to 17 columns and 18 to 26 sectors. Grids are then filled, struck out
// or emptied by hand to see which digits remain and when the grid reports itself blocked.
TEST(GrilleMasques, LesUnitesEtLesPairsCouvrentLaGrille) {
  for (int u = 0; u < NbUnites; ++u) {
    std::set<int> cases(CasesDesUnites()[u].begin(), CasesDesUnites()[u].end());
    EXPECT_EQ(cases.size(), 9u) << u;
  }
  EXPECT_EQ(CasesDesUnites()[9 + 4][8], 76);   // column 5 ends at the bottom row
  EXPECT_EQ(CasesDesUnites()[18 + 4][0], 30);  // the centre sector starts at row 4, column 4
  for (int n = 0; n < 81; ++n) {
    int vus = 0;
    for (int m = 0; m < 81; ++m) vus += SeVoient(n, m);
    EXPECT_EQ(vus, 20);
    for (std::int8_t p : PairsDesCases()[n]) EXPECT_TRUE(SeVoient(n, p));
    for (std::int8_t u : UnitesDesCases()[n]) {
      const auto& cases = CasesDesUnites()[u];
      EXPECT_NE(std::find(cases.begin(), cases.end(), n), cases.end());
    }
  }
}

TEST(GrilleMasques, LeTexteDonneLesValeursEtCeQueLesPairsLaissent) {
  const GrilleMasques g = GrilleDeTexte(ProblemeExemple);
  EXPECT_EQ(g.valeurs[0], 5);
  // A filled cell has mask 0, yet the grid is not blocked: an empty mask is a dead end only where
  // the cell has no value.
  EXPECT_EQ(g.masques[0], 0);
  // Row 1, column 3 of the example: 1, 2 and 4 are left.
  EXPECT_EQ(ChiffresDuMasque(g.masques[2]), "124");
  EXPECT_FALSE(g.Finie());
  EXPECT_FALSE(g.Bloquee());
  EXPECT_TRUE(GrilleDeTexte(SolutionExemple).Finie());
}

TEST(GrilleMasques, PlacerOteLeChiffreDesPairsEtUneCaseVideSansChiffreBloque) {
  GrilleMasques g = GrilleDeTexte("");
  // Cell 40 is row 5, column 5. Cell 0 shares no row, column or sector with it, so it keeps its 5.
  g.Placer(40, 5);
  EXPECT_EQ(g.valeurs[40], 5);
  for (std::int8_t p : PairsDesCases()[40]) EXPECT_FALSE(g.Possible(p, 5));
  EXPECT_TRUE(g.Possible(0, 5));
  EXPECT_FALSE(g.Bloquee());
  // A digit with no place left in row 1.
  for (int n = 0; n < 9; ++n) g.Rayer(n, 7);
  EXPECT_TRUE(g.Bloquee());
  g = GrilleDeTexte("");
  // One empty cell without digits is enough to block the grid, even though the other cells still
  // offer a place for every digit.
  g.masques[3] = 0;
  EXPECT_TRUE(g.Bloquee());
}

TEST(GrilleMasques, LaPartieDonneSesSinglesEtSesCandidatsMoinsLesRayes) {
  PartieDeTest p;
  p.Charger(ProblemeExemple);
  // The text leaves 1, 2 and 4 here; the player's struck-out 2 comes off as well, which gives 14.
  p.partie.Case(2).SetIgnorer("2");
  p.partie.Case(3).SetAfficher("26");  // small digits a player kept play no part
  const GrilleMasques g = GrilleDeLaPartie(p.partie);
  EXPECT_EQ(g.valeurs, GrilleDeTexte(ProblemeExemple).valeurs);
  EXPECT_EQ(ChiffresDuMasque(g.masques[2]), "14");
  EXPECT_EQ(g.masques[3], GrilleDeTexte(ProblemeExemple).masques[3]);
}

TEST(Phrases, UnitesCasesEtChiffresCommeLeJoueurLesLit) {
  EXPECT_EQ(NomDeCase(0), "L1C1");
  EXPECT_EQ(NomDeCase(80), "L9C9");
  EXPECT_EQ(NomDUnite(1), "la ligne 2");
  EXPECT_EQ(NomDUnite(13), "la colonne 5");
  EXPECT_EQ(NomDUnite(26), "le secteur 9");
  EXPECT_EQ(NomDesUnites({1, 7}), "les lignes 2 et 8");
  // Numbers restart at 1 within each kind of unit: 9, 12 and 15 lose 9 and gain 1, giving columns
  // 1, 4 and 7.
  EXPECT_EQ(NomDesUnites({9, 12, 15}), "les colonnes 1, 4 et 7");
  EXPECT_EQ(NomDesUnites({1, 18}), "la ligne 2 et le secteur 1");
  EXPECT_EQ(NomDesCases({0, 4}), "L1C1 et L1C5");
  EXPECT_EQ(EnumererChiffres(BitDe(1) | BitDe(4) | BitDe(7)), "1, 4 et 7");
  EXPECT_EQ(Enumerer({}), "");
}

}  // namespace
}  // namespace quadrillo::test
