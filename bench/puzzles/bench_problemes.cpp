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
#include <cmath>
#include <string>
#include <vector>

#include "ProblemesBanc.h"
#include "compteur_simple.h"

#include "puzzles/GenerateurProblemes.h"
#include "support/ProblemesDifficiles.h"

namespace {

using namespace quadrillo;

using Horloge = std::chrono::steady_clock;

// The tests' hard problems first ("connus"), then the benchmark's own.
const std::vector<banc::ProblemeBanc>& Problemes() {
  static const std::vector<banc::ProblemeBanc> tous = [] {
    std::vector<banc::ProblemeBanc> v;
    for (const char* p : test::ProblemesDifficiles) v.push_back({"connus", p, 2, 1});
    v.insert(v.end(), std::begin(banc::ProblemesBanc), std::end(banc::ProblemesBanc));
    return v;
  }();
  return tous;
}

std::vector<std::string> Familles() {
  std::vector<std::string> f;
  for (const auto& p : Problemes())
    if (std::find(f.begin(), f.end(), p.famille) == f.end()) f.emplace_back(p.famille);
  return f;
}

using Compteur = int (*)(const ValeursGrille&, int);
// voie: 0 the count as the program runs it, 1 its portable way (digits
// counted by a table).
Compteur CompteurDeVoie(std::int64_t voie) {
  return voie == 1 ? Compteur{CompterSolutionsParTable} : Compteur{CompterSolutions};
}

// Both counters in turn, so that neither's cache and branch history favours
// it; the iteration time is the program's count.
void BM_CompterSolutions(benchmark::State& state) {
  const banc::ProblemeBanc& p = Problemes()[static_cast<size_t>(state.range(0))];
  const ValeursGrille g = test::Valeurs(p.grille);
  const Compteur compter = CompteurDeVoie(state.range(1));
  if (compter(g, p.limite) != p.attendu || compteur_simple(g.data(), p.limite) != p.attendu)
    state.SkipWithError("a count differs from the one expected");
  double notre = 0, etalon = 0;
  for (auto _ : state) {
    const auto t0 = Horloge::now();
    benchmark::DoNotOptimize(compter(g, p.limite));
    const auto t1 = Horloge::now();
    benchmark::DoNotOptimize(compteur_simple(g.data(), p.limite));
    const auto t2 = Horloge::now();
    notre += std::chrono::duration<double>(t1 - t0).count();
    etalon += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["etalon_us"] = benchmark::Counter(etalon * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = etalon > 0 ? notre / etalon : 0;
  state.SetLabel(std::string(p.famille) + " " + p.grille);
}
BENCHMARK(BM_CompterSolutions)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(Problemes().size()) - 1, 1), {0, 1}})
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.05);

// A whole family at once: each problem is counted often enough in a round to
// weigh as much as any other, by both counters in an order that alternates
// from round to round. "ratio" is the geometric mean of the problems' ratios,
// "pire" the highest, and the label names its problem.
void BM_CompterFamille(benchmark::State& state) {
  const std::string famille = Familles()[static_cast<size_t>(state.range(0))];
  const Compteur compter = CompteurDeVoie(state.range(1));
  struct Mesure {
    const banc::ProblemeBanc* p;
    ValeursGrille g;
    int tours = 1;
    double notre = 0, etalon = 0;
  };
  std::vector<Mesure> mesures;
  for (const auto& p : Problemes()) {
    if (p.famille != famille) continue;
    Mesure m{&p, test::Valeurs(p.grille)};
    const auto t0 = Horloge::now();
    if (compteur_simple(m.g.data(), p.limite) != p.attendu || compter(m.g, p.limite) != p.attendu)
      state.SkipWithError("a count differs from the one expected");
    const double us = std::chrono::duration<double, std::micro>(Horloge::now() - t0).count();
    m.tours = std::clamp(static_cast<int>(100 / std::max(us, 0.01)), 1, 1000);
    mesures.push_back(m);
  }
  bool etalonDabord = false;
  for (auto _ : state) {
    double total = 0;
    for (Mesure& m : mesures) {
      const auto compterTout = [&](auto&& f) {
        const auto t0 = Horloge::now();
        for (int i = 0; i < m.tours; ++i) benchmark::DoNotOptimize(f());
        return std::chrono::duration<double>(Horloge::now() - t0).count();
      };
      const auto notre = [&] { return compter(m.g, m.p->limite); };
      const auto etalon = [&] { return compteur_simple(m.g.data(), m.p->limite); };
      double tn, te;
      if (etalonDabord) {
        te = compterTout(etalon);
        tn = compterTout(notre);
      } else {
        tn = compterTout(notre);
        te = compterTout(etalon);
      }
      m.notre += tn;
      m.etalon += te;
      total += tn;
    }
    etalonDabord = !etalonDabord;
    state.SetIterationTime(total);
  }
  double logs = 0, pire = 0;
  const Mesure* lePire = nullptr;
  for (const Mesure& m : mesures) {
    const double r = m.etalon > 0 ? m.notre / m.etalon : 1;
    logs += std::log(r);
    if (r > pire) pire = r, lePire = &m;
  }
  state.counters["ratio"] = mesures.empty() ? 0 : std::exp(logs / static_cast<double>(mesures.size()));
  state.counters["pire"] = pire;
  state.counters["problemes"] = static_cast<double>(mesures.size());
  state.SetLabel(famille + (lePire ? std::string(", pire ") + lePire->p->grille : std::string()));
}
BENCHMARK(BM_CompterFamille)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(Familles().size()) - 1, 1), {0, 1}})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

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
