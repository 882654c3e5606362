// SPDX-License-Identifier: GPL-3.0-or-later
// Every technique, on every position a player meets solving the shipped
// problems, checked against the solution the test computes: no strike-out
// may hit a digit of the solution, no value placed may differ from it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/SolveurDeTest.h"
#include "techniques/TableTechniques.h"

namespace quadrillo::test {
namespace {

// The file holds the generator's problems of each level, then minimal ones;
// the cut-down run takes one line in Pas, so as to keep every kind.
#ifdef QUADRILLO_TESTS_REDUITS
constexpr int Pas = 20;
#else
constexpr int Pas = 1;
#endif
constexpr int NbProblemes = 10000 / Pas;

std::vector<std::string> Problemes() {
  std::ifstream in(std::string(QUADRILLO_FIXTURES) + "/techniques/problemes.txt");
  std::vector<std::string> lignes;
  int k = 0;
  for (std::string l; std::getline(in, l);)
    if (k++ % Pas == 0 && l.size() == 81) lignes.push_back(l);
  return lignes;
}

// The finding keeps to the grid and to the solution; on failure, says what went wrong.
std::string Faute(const Trouvaille& t, const GrilleMasques& g, const ValeursGrille& solution) {
  if (!t.Progresse()) return "no progress";
  for (const CandidatVise& e : t.eliminations) {
    if (!g.Possible(e.cellule, e.chiffre)) return "strikes a digit already gone";
    if (solution[e.cellule] == e.chiffre)
      return "strikes the solution's " + std::to_string(e.chiffre) + " in cell " + std::to_string(e.cellule);
  }
  if (t.casePlacee >= 0 && solution[t.casePlacee] != t.valeurPlacee) return "places a wrong value";
  if (t.phrase.empty()) return "no sentence";
  return "";
}

TEST(TechniquesSurLesProblemes, AucuneTechniqueNeRayeUnChiffreDeLaSolution) {
  const std::vector<std::string> problemes = Problemes();
  ASSERT_EQ(static_cast<int>(problemes.size()), NbProblemes);
  const auto table = TableDesTechniques();
  const OptionsTechniques options{.solutionUnique = true};
  std::map<std::string, int> vues;
  int finis = 0;
  for (const std::string& texte : problemes) {
    GrilleMasques g = GrilleDeTexte(texte);
    const auto solution = SolveurDeTest::Resoudre(g.valeurs);
    ASSERT_TRUE(solution) << texte;
    while (!g.Finie()) {
      // Singles are checked and played at once; where none is left, every technique is tried.
      std::optional<Trouvaille> suivante;
      for (const RangTechnique& r : table) {
        auto t = Lancer(r, g, options);
        if (!t) continue;
        ++vues[r.nom];
        const std::string faute = Faute(*t, g, *solution);
        ASSERT_EQ(faute, "") << r.nom << " on " << texte << ": " << t->phrase;
        if (!suivante) suivante = std::move(t);
        if (r.niveau == NiveauTechnique::Facile || r.niveau == NiveauTechnique::Moyen) break;
      }
      if (!suivante) break;
      Appliquer(g, *suivante);
    }
    finis += g.Finie();
  }
  for (const RangTechnique& r : table) {
    std::cout << r.nom << " : " << vues[r.nom] << '\n';
#ifndef QUADRILLO_TESTS_REDUITS
    EXPECT_GT(vues[r.nom], 0) << r.nom << " never fired over the problems";
#endif
  }
  std::cout << finis << " of " << problemes.size() << " problems finished by the ladder\n";
}

}  // namespace
}  // namespace quadrillo::test
