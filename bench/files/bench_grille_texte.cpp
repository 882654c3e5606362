// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of pasted grids alone: each form it reads, the longest text it
// still reads, and texts past that length, which it refuses unread.

#include <benchmark/benchmark.h>

#include "files/GrilleTexte.h"

namespace quadrillo {
namespace {

constexpr std::string_view probleme =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

void Lire(benchmark::State& state, const std::string& texte, bool lue) {
  for (auto _ : state) {
    const GrilleLue r = LireGrilleTexte(texte);
    benchmark::DoNotOptimize(r);
    if (r.donnees.has_value() != lue) state.SkipWithError("unexpected outcome");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texte.size()));
}

std::string Encadree() {
  std::string s = "+-------+-------+-------+\n";
  for (int l = 0; l < 9; ++l) {
    for (int c = 0; c < 9; ++c) s += std::string(c % 3 == 0 ? "| " : "") + probleme[9 * l + c] + ' ';
    s += "|\n";
    if (l % 3 == 2) s += "+-------+-------+-------+\n";
  }
  return s;
}

// Every cell holding its nine digits, framed: the widest form.
std::string PleineDeCandidats() {
  const std::string regle = "+-------------------------------+-------------------------------+-------------------------------+\n";
  std::string s = regle;
  for (int l = 0; l < 9; ++l) {
    for (int c = 0; c < 9; ++c) s += std::string(c % 3 == 0 ? "| " : "") + "123456789 ";
    s += "|\n";
    if (l % 3 == 2) s += regle;
  }
  return s;
}

void BM_LireUneLigne(benchmark::State& state) { Lire(state, std::string(probleme), true); }
BENCHMARK(BM_LireUneLigne);

void BM_LireUneGrilleEncadree(benchmark::State& state) { Lire(state, Encadree(), true); }
BENCHMARK(BM_LireUneGrilleEncadree);

void BM_LireUneGrillePleineDeCandidats(benchmark::State& state) {
  state.SetLabel(std::to_string(PleineDeCandidats().size()) + " bytes");
  Lire(state, PleineDeCandidats(), true);
}
BENCHMARK(BM_LireUneGrillePleineDeCandidats);

void BM_LireLePlusLongTexte(benchmark::State& state) {
  std::string texte = PleineDeCandidats();
  texte += std::string(LongueurMaxGrilleTexte - texte.size(), ' ');
  Lire(state, texte, true);
}
BENCHMARK(BM_LireLePlusLongTexte);

// Refused before they are read: 100 kB on one line or in lines of 81, 100 MB on one line.
void BM_LireUnTexteTropLong(benchmark::State& state) {
  const auto taille = static_cast<std::size_t>(state.range(0));
  std::string texte;
  if (state.range(1) == 0) {
    texte.reserve(taille);
    while (texte.size() + 2 <= taille) texte += "5 ";
  } else {
    while (texte.size() + 82 <= taille) texte += std::string(probleme) + '\n';
  }
  state.SetLabel(state.range(1) == 0 ? "one line" : "lines of 81");
  Lire(state, texte, false);
}
BENCHMARK(BM_LireUnTexteTropLong)->Args({100 * 1024, 0})->Args({100 * 1024, 1})->Args({100 * 1000 * 1000, 0});

}  // namespace
}  // namespace quadrillo
