// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the problems the techniques are checked on, one 81-character line
// each: problems of the program's own generator for every level, then
// minimal problems (no given can go without a second solution) made from
// random full grids, which need the harder techniques. Fixed seeds: the same
// file every time.
//   quadrillo_faire_problemes_techniques <file> [generated per level] [minimal]

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <string>

#include "puzzles/GenerateurProblemes.h"
#include "puzzles/Niveaux.h"
#include "support/SolveurDeTest.h"

using namespace quadrillo;

namespace {

std::string Texte(const ValeursGrille& g) {
  std::string s;
  for (std::uint8_t v : g) s += v ? static_cast<char>('0' + v) : '.';
  return s;
}

ValeursGrille Minimal(std::mt19937_64& hasard) {
  ValeursGrille g = *test::SolveurDeTest::Resoudre(ValeursGrille{}, &hasard);
  std::array<int, 81> ordre{};
  std::iota(ordre.begin(), ordre.end(), 0);
  std::shuffle(ordre.begin(), ordre.end(), hasard);
  for (int n : ordre) {
    const std::uint8_t v = g[n];
    g[n] = 0;
    if (CompterSolutions(g) != 1) g[n] = v;
  }
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int parNiveau = argc > 2 ? std::atoi(argv[2]) : 900 / static_cast<int>(NiveauxStandard().size());
  const int minimaux = argc > 3 ? std::atoi(argv[3]) : 9100;
  std::ofstream out(argv[1]);
  for (const DefinitionNiveau& niveau : NiveauxStandard())
    for (int graine = 0; graine < parNiveau; ++graine)
      out << Texte(ProblemeAuHasard(niveau, static_cast<std::uint64_t>(graine))) << '\n';
  std::mt19937_64 hasard(20270102);
  for (int k = 0; k < minimaux; ++k) out << Texte(Minimal(hasard)) << '\n';
  return out ? 0 : 1;
}
