// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a problem as it is entered must answer within 10 ms on the
// hardest known problems, and a random problem of each level come within 1 s.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

// One new seed per iteration; the slowest problem made is reported beside the mean.
void BM_ProblemeAuHasard(benchmark::State& state) {
  const DefinitionNiveau& niveau = NiveauxStandard()[static_cast<size_t>(state.range(0))];
  std::uint64_t graine = 0;
  double pire = 0;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ProblemeAuHasard(niveau, graine++));
    pire = std::max(pire, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
  }
  state.counters["pire_ms"] = pire;
  state.SetLabel(niveau.nom);
}
BENCHMARK(BM_ProblemeAuHasard)->DenseRange(0, static_cast<int>(NiveauxStandard().size()) - 1)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
