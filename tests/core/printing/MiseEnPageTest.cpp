// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "printing/MiseEnPage.h"

namespace quadrillo {
namespace {

TEST(MiseEnPage, GrilleCentreeSurLaPage) {
  const Reglages r;
  EXPECT_EQ(MargeGaucheGrille(4960, r), 876);
  EXPECT_EQ(MargeGaucheGrille(4961, r), 877);  // the odd pixel goes left of the grid
  EXPECT_EQ(MargeGaucheGrille(3000, r), -104);  // a grid wider than the page overhangs both sides
  Reglages large;
  large.PrtLargeurTotale = 3208;
  // -3 / 2 rounds to -1; the rule's +1 then brings it to 0.
  EXPECT_EQ(MargeGaucheGrille(3205, large), 0);
  EXPECT_EQ(GaucheTitre(4960, 601), 2179);
}

TEST(MiseEnPage, TraitsAuxPositionsParDefaut) {
  const Reglages r;
  const auto l = LignesDeLaGrille(876, 2070, r);
  const Pixels epais[] = {0, 1060, 2120, 3180};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(l[k], (RectanglePage{876, 2070 + epais[k], 876 + 3208, 2070 + epais[k] + 28})) << k;
    EXPECT_EQ(l[4 + k], (RectanglePage{876 + epais[k], 2070, 876 + epais[k] + 28, 2070 + 3208})) << k;
  }
  EXPECT_EQ(l[7].droite - 876, 3208);
  const Pixels fins[] = {364, 712, 1424, 1772, 2484, 2832};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(l[8 + k], (RectanglePage{876, 2070 + fins[k], 876 + 3208, 2070 + fins[k] + 12})) << k;
    EXPECT_EQ(l[14 + k], (RectanglePage{876 + fins[k], 2070, 876 + fins[k] + 12, 2070 + 3208})) << k;
  }
}

// Every cell fills exactly the space between the lines on either side of it.
TEST(MiseEnPage, CasesEntreLesTraits) {
  Reglages r;
  r.PrtTraitEpais = 7;
  r.PrtTraitFin = 3;
  r.PrtLargeurCase = 84;
  r.PrtLargeurTotale = 4 * 7 + 6 * 3 + 9 * 84;
  for (const Reglages& reg : {Reglages{}, r}) {
    const auto l = LignesDeLaGrille(10, 20, reg);
    // Vertical lines from left to right: thick 4..7 and thin 14..19 interleaved.
    const int ordre[] = {4, 14, 15, 5, 16, 17, 6, 18, 19, 7};
    for (int c = 0; c < 9; ++c) {
      const PointPage o = OrigineCase(c, 10, 20, reg);
      EXPECT_EQ(o.x, l[ordre[c]].droite) << c;
      EXPECT_EQ(o.x + reg.PrtLargeurCase, l[ordre[c + 1]].gauche) << c;
      EXPECT_EQ(o.y, 20 + reg.PrtTraitEpais) << c;
      // Rows go the same way as columns.
      EXPECT_EQ(OrigineCase(9 * c, 10, 20, reg).y - 20, o.x - 10) << c;
    }
  }
}

TEST(MiseEnPage, PlacesDesChiffres) {
  const Reglages r;  // cells of 336
  const PointPage o{1000, 2000};
  EXPECT_EQ(PlaceGrandChiffre(o, 100, 150, r), (PointPage{1118, 2093}));
  // 3 x 50 wide leaves 186, four gaps of 46; 3 x 80 high leaves 96, gaps of 24.
  const struct {
    int d;
    PointPage attendu;
  } cas[] = {{1, {1046, 2024}}, {3, {1238, 2024}}, {5, {1142, 2128}}, {7, {1046, 2232}}, {9, {1238, 2232}}};
  for (const auto& c : cas) EXPECT_EQ(PlacePetitChiffre(c.d, o, 50, 80, r), c.attendu) << c.d;
}

TEST(MiseEnPage, ReglagesAbsurdesSansDebordement) {
  Reglages r;
  const int max = std::numeric_limits<int>::max();
  r.PrtTraitEpais = r.PrtTraitFin = r.PrtLargeurCase = r.PrtLargeurTotale = max;
  const RectanglePage page{0, 0, 4960, 7016};
  const auto l = LignesDeLaGrille(MargeGaucheGrille(4960, r), max, r);
  EXPECT_GT(l[19].droite, l[19].gauche);
  EXPECT_FALSE(Intersection(l[0], page));  // far below the page
  EXPECT_GT(OrigineCase(80, 0, 0, r).x, Pixels{max} * 8);

  // Cells of no size turn the lines upside down: nothing to fill.
  r = Reglages{};
  r.PrtLargeurCase = -336;
  r.PrtLargeurTotale = 0;
  for (const auto& t : LignesDeLaGrille(876, 2070, r)) EXPECT_FALSE(Intersection(t, page));

  EXPECT_EQ(Intersection({-5, -5, 10, 20}, page), (RectanglePage{0, 0, 10, 20}));
}

}  // namespace
}  // namespace quadrillo
