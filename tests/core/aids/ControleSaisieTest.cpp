// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/ControleSaisie.h"

#include <gtest/gtest.h>

#include "aids/MessagesAides.h"
#include "support/GrilleExemple.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

constexpr const char* Solution = SolutionExemple;
constexpr const char* Probleme = ProblemeExemple;

// The problem's digits as givens, and a wrong value of the player in cell 2.
std::string DonnesEtValeurFausse() {
  std::string g(Probleme);
  for (char& c : g)
    if (c >= '1' && c <= '9') c = static_cast<char>('A' + (c - '1'));
  g[2] = '5';  // beside the given 5 of row 1
  return g;
}

TEST(ControlerLesSolutions, UneAucuneOuPlusieurs) {
  struct Cas {
    const char* nom;
    std::string grille;
    std::optional<std::string> attendu;
  };
  const Cas cas[] = {
      {"unique", Probleme, std::nullopt},
      // Once a cell is a given, the givens alone are the problem.
      {"deux donnés, le reste valeurs", std::string("EC") + (Probleme + 2), messPlusieursSolutions},
      {"donnés uniques et valeur fausse du joueur", DonnesEtValeurFausse(), std::nullopt},
      {"vide", std::string(81, '.'), messPlusieursSolutions},
      {"doublon", "55" + std::string(Probleme + 2), messAucuneSolution},
      {"sans issue", "12345678.........9" + std::string(63, '.'), messAucuneSolution},
  };
  for (const Cas& c : cas) {
    PartieDeTest p;
    p.Charger(c.grille);
    EXPECT_EQ(ControlerLesSolutions(p.partie), c.attendu) << c.nom;
  }
}

TEST(ControlerLesSolutions, LesPetitsChiffresNeSontPasDesDonnes) {
  PartieDeTest p;
  p.Charger(Probleme);
  // Two small digits in a cell leave it empty for the count: the solution
  // has a 4 there, so either digit taken as a value would leave none.
  p.partie.Case(2).SetAfficher("19");
  EXPECT_EQ(ValeursDesCases(p.partie)[2], 0);
  EXPECT_EQ(ValeursDesCases(p.partie)[0], 5);
  EXPECT_EQ(ControlerLesSolutions(p.partie), std::nullopt);
}

TEST(FinDePartieSiPleine, SeulementQuandLaGrilleVientDEtreRemplie) {
  std::string fausse = Solution;
  // Row 0 still has its nine digits after the swap, but two columns now repeat one: the grid is
  // full without being the solution.
  std::swap(fausse[0], fausse[1]);
  struct Cas {
    const char* nom;
    std::string grille;
    // Whether the grid was full before the last change. If so no message is due, which avoids
    // announcing the end again.
    bool pleineAvant;
    std::optional<std::string> attendu;
  };
  const Cas cas[] = {
      {"juste", Solution, false, messTermine},
      {"fausse", fausse, false, messPasLaSolution},
      {"déjà pleine avant", Solution, true, std::nullopt},
      {"une case vide", "." + std::string(Solution + 1), false, std::nullopt},
  };
  for (const Cas& c : cas) {
    PartieDeTest p;
    p.Charger(c.grille);
    EXPECT_EQ(FinDePartieSiPleine(p.partie, c.pleineAvant), c.attendu) << c.nom;
  }
  PartieDeTest p;
  p.Charger(Solution);
  p.partie.Case(40).SetAfficher("35");
  EXPECT_FALSE(GrillePleine(p.partie)) << "two small digits are not a value";
  EXPECT_EQ(FinDePartieSiPleine(p.partie, false), std::nullopt);
}

}  // namespace
}  // namespace quadrillo::test
