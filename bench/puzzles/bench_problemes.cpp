// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a problem as it is entered must answer within 10 ms on the
// hardest known problems; a random problem of each level comes with a 99th
// percentile under 30 ms (the two hardest levels: a median under 2 s), and a
// rating takes under 50 ms. The count is measured beside a plain C counter of
// the same kind, on the same problems in the same process: "ratio" is its
// time over the yardstick's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "compteur_simple.h"

#include "puzzles/GenerateurProblemes.h"
#include "support/ProblemesDifficiles.h"

namespace {

using namespace quadrillo;

using Horloge = std::chrono::steady_clock;

// Both counters in turn, so that neither's cache and branch history favours
// it; the iteration time is the program's count. range(1): 0 the count as
// the program runs it, 1 its portable way (digits counted by a table).
void BM_CompterSolutions(benchmark::State& state) {
  const ValeursGrille g = test::Valeurs(test::ProblemesDifficiles[static_cast<size_t>(state.range(0))]);
  using Compteur = int (*)(const ValeursGrille&, int);
  const Compteur CompterSolutions = state.range(1) == 1 ? Compteur{quadrillo::CompterSolutionsParTable}
                                                        : Compteur{quadrillo::CompterSolutions};
  if (CompterSolutions(g, 2) != compteur_simple(g.data(), 2)) state.SkipWithError("the two counters disagree");
  double notre = 0, etalon = 0;
  for (auto _ : state) {
    const auto t0 = Horloge::now();
    benchmark::DoNotOptimize(CompterSolutions(g, 2));
    const auto t1 = Horloge::now();
    benchmark::DoNotOptimize(compteur_simple(g.data(), 2));
    const auto t2 = Horloge::now();
    notre += std::chrono::duration<double>(t1 - t0).count();
    etalon += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["etalon_us"] = benchmark::Counter(etalon * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = etalon > 0 ? notre / etalon : 0;
  state.SetLabel(test::ProblemesDifficiles[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(BM_CompterSolutions)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(test::ProblemesDifficiles.size()) - 1, 1), {0, 1}})
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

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
