// SPDX-License-Identifier: GPL-3.0-or-later
// The aids a player runs over and over on one grid: each must stay well under
// a millisecond, and cost the same on the hundredth run as on the first.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "aids/Candidats.h"
#include "aids/NTuples.h"
#include "program/Partie.h"

namespace {

using namespace quadrillo;

// Times the candidate and tuple aids on 81-cell grids built from strings, with drawing and undo
// recording replaced by empty overrides so that neither adds to the figures. A Grille wires the
// silent journal and images into a Partie, then loads the cells. Benchmarks that need the same
// start every time reload the grid with the clock paused; the others keep working on one grid.
class ImageMuette : public ImageCase {
 public:
  void Remplir(TCouleur) override {}
  void Texte(int, int, char, const Police&, TCouleur) override {}
  void Ligne(int, int, int, int, TCouleur) override {}
};

class JournalMuet : public JournalModifs {
 public:
  void FillDefaire(TypeDefaire, std::uint8_t, std::uint8_t, const std::vector<CaseGardee>&) override {}
  // What SetEnTrainDeDefaire receives is dropped, so this stays false even after a call with true.
  bool EnTrainDeDefaire() const override { return false; }
  void SetEnTrainDeDefaire(bool) override {}
};

struct Grille {
  explicit Grille(const std::string& valeurs) : valeurs(valeurs) {
    partie.journal = &journal;
    for (int n = 0; n < 81; ++n) partie.CreerCase(n, std::make_unique<ImageMuette>());
    Recharger();
  }
  // Overwrites text, fixed flag and ignored digits of each cell, so nothing a run put there
  // survives. The string needs at least 81 characters. With Difficile, cell 0 reads '4' and
  // becomes a fixed "4"; cell 1 reads '.' and becomes empty and not fixed.
  void Recharger() {
    for (int n = 0; n < 81; ++n) {
      TCase& c = partie.Case(n);
      const char v = valeurs[static_cast<size_t>(n)];
      c.SetAfficher(v >= '1' && v <= '9' ? std::string(1, v) : std::string());
      c.SetFixe(v >= '1' && v <= '9');
      c.SetIgnorer("");
    }
  }
  std::string valeurs;
  // Declared before partie, which keeps its address, so it is destroyed after it.
  JournalMuet journal;
  Partie partie;
};

// 17 givens: 64 open cells, many candidates in each.
const std::string Difficile = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string PresqueVide = "1...............................5..........................................9....";
// Solved by obvious digits alone, in several passes.
const std::string Facile = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

void NTuplesNeufUnites(benchmark::State& state) {
  Grille g(Difficile);
  g.partie.reglages.VerifSequentiels = false;
  // One result object serves every iteration, keeping its construction out of the timing.
  TuplesTrouves tuples;
  const int sens = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    g.Recharger();
    state.ResumeTiming();
    benchmark::DoNotOptimize(NTuples(g.partie, sens, tuples));
  }
}
BENCHMARK(NTuplesNeufUnites)->Arg(EnLigne)->Arg(EnColonne)->Arg(EnSecteur)->Unit(benchmark::kMicrosecond);

// Run again and again on the grid it leaves behind.
void NTuplesRepete(benchmark::State& state) {
  Grille g(Difficile);
  g.partie.reglages.VerifSequentiels = false;
  TuplesTrouves tuples;
  for (auto _ : state) benchmark::DoNotOptimize(NTuples(g.partie, EnLigne, tuples));
}
BENCHMARK(NTuplesRepete)->Unit(benchmark::kMicrosecond);

// No reload here: whatever one run writes to the grid, the next one starts from.
void EvidentsPresqueVide(benchmark::State& state) {
  Grille g(PresqueVide);
  for (auto _ : state) benchmark::DoNotOptimize(CalculerLesEvidents(g.partie));
}
BENCHMARK(EvidentsPresqueVide)->Unit(benchmark::kMicrosecond);

void EvidentsJusquALaFin(benchmark::State& state) {
  Grille g(Facile);
  for (auto _ : state) {
    // Without this untimed reload, later runs would start from the digits already placed.
    state.PauseTiming();
    g.Recharger();
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalculerLesEvidents(g.partie));
  }
}
BENCHMARK(EvidentsJusquALaFin)->Unit(benchmark::kMicrosecond);

void TVPPresqueVide(benchmark::State& state) {
  Grille g(PresqueVide);
  for (auto _ : state) benchmark::DoNotOptimize(CalculerLesTVP(g.partie));
}
BENCHMARK(TVPPresqueVide)->Unit(benchmark::kMicrosecond);

}  // namespace
