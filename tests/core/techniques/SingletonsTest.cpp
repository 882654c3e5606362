// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/GrilleCandidats.h"
#include "support/GrilleExemple.h"
#include "techniques/TableTechniques.h"

namespace quadrillo::test {
namespace {

// Looks up techniques by their French name and runs them on small hand-made grids, then lets the
// whole ladder loose on full problems. Each grid starts empty and loses just enough candidates for
// one finding, whose cell, digit, units and sentence are then compared. The lookup failure is a
// non-fatal expectation, so the helper still has to avoid the null pointer and answers with no
// finding. The ladder tests cover the order of the table and the cap on the level.
std::optional<Trouvaille> Chercher(const char* nom, const GrilleMasques& g, OptionsTechniques o = {}) {
  const RangTechnique* r = TechniqueNommee(nom);
  EXPECT_NE(r, nullptr) << nom;
  return r ? r->chercher(g, o) : std::nullopt;
}

TEST(Singletons, UneCaseAvecUnSeulChiffreEstUnSingletonNu) {
  GrilleMasques g = GrilleDeTexte("");
  // Cell 30 is 3 * 9 + 3, hence L4C4. Only its mask is cut, so the peers still hold their 6 and no
  // other cell is a single.
  g.masques[30] = BitDe(6);
  const auto t = Chercher("Singleton nu", g);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->casePlacee, 30);
  EXPECT_EQ(t->valeurPlacee, 6);
  EXPECT_TRUE(t->eliminations.empty());
  EXPECT_EQ(t->phrase, "Il y a un singleton nu en L4C4 : seul le 6 y est encore possible.");
  // An empty grid has none, nor a finished one.
  EXPECT_FALSE(Chercher("Singleton nu", GrilleDeTexte("")));
  EXPECT_FALSE(Chercher("Singleton nu", GrilleDeTexte(SolutionExemple)));
}

TEST(Singletons, UnChiffreAvecUneSeuleCaseDansUneUniteEstUnSingletonCache) {
  // 4 has one place in row 2, every cell keeping several digits.
  GrilleMasques g = GrilleDeTexte("");
  // Cells 9 to 17 are row 2, and 14 is its sixth cell. The others keep eight digits, so no naked
  // single can hide the result.
  for (int n = 9; n < 18; ++n)
    if (n != 14) g.Rayer(n, 4);
  EXPECT_FALSE(Chercher("Singleton nu", g));
  const auto t = Chercher("Singleton caché", g);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->casePlacee, 14);
  EXPECT_EQ(t->valeurPlacee, 4);
  // Column 6 and sector 2 still have other places for the 4, so the row is the only unit to name.
  EXPECT_EQ(t->unites, std::vector<int>{1});
  EXPECT_EQ(t->phrase, "Il y a un singleton caché sur le 4, dans la ligne 2 : seule la case L2C6 peut le recevoir.");
  EXPECT_FALSE(Chercher("Singleton caché", GrilleDeTexte("")));
}

TEST(Echelle, LesSinglesFinissentLExempleEtLeNiveauEstCeluiDuPlusDur) {
  const ResultatEchelle r = AppliquerLEchelle(GrilleDeTexte(ProblemeExemple), {});
  EXPECT_TRUE(r.finie);
  EXPECT_GE(r.plusDur, 0);
  // With only the naked singles allowed, the ladder either finishes or stops: it never loops.
  const ResultatEchelle facile = AppliquerLEchelle(GrilleDeTexte(ProblemeExemple), {}, NiveauTechnique::Facile);
  EXPECT_LE(facile.plusDur, 0);
  // A finished grid needs nothing; an empty one is beyond every technique.
  EXPECT_EQ(AppliquerLEchelle(GrilleDeTexte(SolutionExemple), {}).plusDur, -1);
  EXPECT_TRUE(AppliquerLEchelle(GrilleDeTexte(SolutionExemple), {}).finie);
  EXPECT_FALSE(AppliquerLEchelle(GrilleDeTexte(""), {}).finie);
}

TEST(Echelle, PremiereTrouvailleSuitLOrdreDeLaTable) {
  GrilleMasques g = GrilleDeTexte("");
  for (int n = 9; n < 18; ++n)
    if (n != 14) g.Rayer(n, 4);
  // The grid now holds two findings, the hidden 4 in L2C6 and this naked 2 in L8C8; the one
  // earlier in the table must win.
  g.masques[70] = BitDe(2);
  const auto t = PremiereTrouvaille(g, {});
  ASSERT_TRUE(t);
  EXPECT_STREQ(t->nom, "Singleton nu");
  EXPECT_FALSE(PremiereTrouvaille(GrilleDeTexte(""), {}));
  // Two digits in the cell end the naked single. The hidden 4 is still there, but lies above the
  // level allowed.
  g.masques[70] |= BitDe(3);
  EXPECT_FALSE(PremiereTrouvaille(g, {}, NiveauTechnique::Facile));
}

}  // namespace
}  // namespace quadrillo::test
