// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a problem as it is entered must answer within 10 ms on the
// hardest known problems; a random problem of each level comes with a 99th
// percentile under 30 ms (the two hardest levels: a median under 2 s), and a
// rating takes under 50 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "puzzles/GenerateurProblemes.h"
#include "support/ProblemesDifficiles.h"

namespace {

using namespace quadrillo;

void BM_CompterSolutions(benchmark::State& state) {
  const ValeursGrille g = test::Valeurs(test::ProblemesDifficiles[static_cast<size_t>(state.range(0))]);
  for (auto _ : state) benchmark::DoNotOptimize(CompterSolutions(g));
  state.SetLabel(test::ProblemesDifficiles[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(BM_CompterSolutions)->DenseRange(0, static_cast<int>(test::ProblemesDifficiles.size()) - 1)
    ->Unit(benchmark::kMicrosecond);

// One new seed per iteration; the median, the 99th percentile and the
// slowest problem made are reported beside the mean.
void BM_ProblemeAuHasard(benchmark::State& state) {
  const DefinitionNiveau& niveau = NiveauxStandard()[static_cast<size_t>(state.range(0))];
  std::uint64_t graine = 0;
  std::vector<double> durees;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ProblemeAuHasard(niveau, graine++));
    durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
  }
  std::sort(durees.begin(), durees.end());
  const auto rang = [&](double q) { return durees[static_cast<size_t>(q * static_cast<double>(durees.size() - 1))]; };
  state.counters["median_ms"] = rang(0.5);
  state.counters["p99_ms"] = rang(0.99);
  state.counters["pire_ms"] = durees.back();
  state.SetLabel(niveau.nom);
}
BENCHMARK(BM_ProblemeAuHasard)->DenseRange(0, static_cast<int>(NiveauxStandard().size()) - 1)->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The rating of problems of each level, made beforehand.
void BM_NoterProbleme(benchmark::State& state) {
  const DefinitionNiveau& niveau = NiveauxStandard()[static_cast<size_t>(state.range(0))];
  std::vector<ValeursGrille> problemes;
  for (std::uint64_t graine = 0; graine < 20; ++graine) problemes.push_back(ProblemeAuHasard(niveau, graine));
  size_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NoterProbleme(problemes[k++ % problemes.size()]));
  state.SetLabel(niveau.nom);
}
BENCHMARK(BM_NoterProbleme)->DenseRange(0, static_cast<int>(NiveauxStandard().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
