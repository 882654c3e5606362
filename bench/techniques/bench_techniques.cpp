// SPDX-License-Identifier: GPL-3.0-or-later
// A hint must answer within 5 ms on any grid, and a whole rating by the
// ladder within 50 ms. Each run times every grid of a set once and reports
// the median and the slowest, in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/PartieDeTest.h"
#include "support/ProblemesDifficiles.h"
#include "support/SolveurDeTest.h"
#include "techniques/Indice.h"

namespace {

using namespace quadrillo;

std::vector<std::string> Problemes(size_t pas) {
  std::ifstream in(std::string(QUADRILLO_FIXTURES) + "/techniques/problemes.txt");
  std::vector<std::string> lignes;
  size_t k = 0;
  for (std::string l; std::getline(in, l);)
    if (k++ % pas == 0) lignes.push_back(l);
  return lignes;
}

// A position of the game: givens in capitals, the player's values in
// figures, and the candidates he struck out.
struct Position {
  std::string texte;
  GrilleMasques candidats;
};

// The grid as the ladder leaves it unfinished, its strike-outs made: where a
// hint tries every technique in vain. Nothing when the ladder finishes it.
std::optional<Position> OuLEchelleSArrete(const std::string& probleme) {
  GrilleMasques g = GrilleDeTexte(probleme);
  while (auto t = PremiereTrouvaille(g, {.solutionUnique = true})) Appliquer(g, *t);
  if (g.Finie()) return std::nullopt;
  std::string s;
  for (int n = 0; n < 81; ++n)
    s += probleme[n] != '.' ? static_cast<char>('A' + (probleme[n] - '1'))
                            : (g.valeurs[n] ? static_cast<char>('0' + g.valeurs[n]) : '.');
  return Position{s, g};
}

void Charger(test::PartieDeTest& p, const Position& position) {
  p.Charger(position.texte);
  for (int n = 0; n < 81; ++n)
    if (!position.candidats.valeurs[n])
      p.partie.Case(n).SetIgnorer(ChiffresDuMasque(
          static_cast<MasqueChiffres>(MasqueNonVisibles(p.partie, n) & ~position.candidats.masques[n])));
}

// preparer(k) sets grid k up, untimed; une(k) is timed. Each grid keeps the
// median of its runs; the counters give the median and the slowest of those.
template <class P, class F>
void Mesurer(benchmark::State& state, size_t nb, P&& preparer, F&& une) {
  std::vector<std::vector<double>> temps(nb);
  for (auto _ : state)
    for (size_t k = 0; k < nb; ++k) {
      preparer(k);
      const auto debut = std::chrono::steady_clock::now();
      une(k);
      temps[k].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
  std::vector<double> medianes;
  for (auto& t : temps) {
    std::sort(t.begin(), t.end());
    medianes.push_back(t[t.size() / 2]);
  }
  std::sort(medianes.begin(), medianes.end());
  state.counters["mediane_ms"] = medianes[nb / 2];
  state.counters["pire_ms"] = medianes.back();
}

// The first press of "Indice", on the game: the solution check, then the ladder.
void BM_Indice(benchmark::State& state, std::vector<Position> grilles) {
  test::PartieDeTest p;
  Mesurer(
      state, grilles.size(), [&](size_t k) { Charger(p, grilles[k]); },
      [&](size_t) {
        Indice indice;
        benchmark::DoNotOptimize(indice.Suivant(p.partie));
      });
}

std::vector<Position> Bloquees() {
  std::vector<Position> v;
  for (const std::string& l : Problemes(5))
    if (auto p = OuLEchelleSArrete(l)) v.push_back(*p);
  return v;
}

std::vector<Position> Difficiles() {
  std::vector<Position> v;
  for (const char* l : test::ProblemesDifficiles) {
    std::string s;
    for (const char* c = l; *c; ++c) s += *c == '.' ? '.' : static_cast<char>('A' + (*c - '1'));
    v.push_back({s, GrilleDeTexte(l)});
  }
  return v;
}

// The hard problems, each empty cell in turn given a wrong value the rules
// still allow there: the solution check must go through the whole search.
std::vector<Position> Fausses() {
  std::vector<Position> v;
  for (const Position& p : Difficiles()) {
    const auto solution = test::SolveurDeTest::Resoudre(p.candidats.valeurs);
    for (int n = 0; n < 81; n += 9) {
      if (p.candidats.valeurs[n]) continue;
      const MasqueChiffres faux = static_cast<MasqueChiffres>(p.candidats.masques[n] & ~BitDe((*solution)[n]));
      if (!faux) continue;
      Position f = p;
      f.texte[n] = static_cast<char>('0' + std::countr_zero(faux) + 1);
      v.push_back(f);
    }
  }
  return v;
}

BENCHMARK_CAPTURE(BM_Indice, grilles_fausses, Fausses())->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Indice, ou_l_echelle_s_arrete, Bloquees())->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Indice, problemes_difficiles, Difficiles())->Iterations(5)->Unit(benchmark::kMillisecond);

// A whole rating: the ladder played to its end on a copy.
void BM_Notation(benchmark::State& state) {
  const std::vector<std::string> problemes = Problemes(5);
  Mesurer(
      state, problemes.size(), [](size_t) {},
      [&](size_t k) {
        benchmark::DoNotOptimize(AppliquerLEchelle(GrilleDeTexte(problemes[k]), {.solutionUnique = true}));
      });
}
BENCHMARK(BM_Notation)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
