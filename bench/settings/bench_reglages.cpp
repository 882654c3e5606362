// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store as the program uses it: the write after "Préférences"
// Ok (about 120 values), with one value changed and with none, and a store
// holding thousands of values besides ours, read at start and written;
// beside them the floor, the same bytes written safely and nothing else.
// The store lives under TMPDIR (a tmpfs there leaves the disk's flush out).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "disk/FichierSur.h"
#include "disk/VerrouFichier.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

namespace {

using namespace quadrillo;
namespace fs = std::filesystem;

struct Dossier {
  Dossier() {
    std::random_device rd;
    chemin = fs::temp_directory_path() / ("quadrillo-bench-" + std::to_string(rd()));
    fs::create_directories(chemin);
  }
  ~Dossier() {
    std::error_code ec;
    fs::remove_all(chemin, ec);
  }
  fs::path chemin;
};

// A store made by a first start, with `autres` values of someone else's
// added under a key of their own.
fs::path PreparerMagasin(const Dossier& d, int autres) {
  const fs::path fichier = d.chemin / "registre.ini";
  {
    MagasinIni m(fichier);
    Reglages r;
    CreerRegistre(r, m);
  }
  std::ofstream(fichier, std::ios::app) << [&] {
    std::string texte = "\n[Software\\Quadrillo\\Extra]\n";
    for (int i = 0; i < autres; ++i) texte += "Valeur" + std::to_string(i) + "=dword:0000002a\n";
    return texte;
  }();
  return fichier;
}

// The settings as the program holds them once the store is read.
Reglages Charges(MagasinIni& m) {
  Reglages r;
  CreerRegistre(r, m);
  ChargerRegistre(r, m);
  return r;
}

// Stores from the default one to 20,000 extra values: the time must grow
// linearly. The small ones show the fixed costs of a write (the lock, the
// checks before replacing the file).
void TaillesDeMagasin(benchmark::internal::Benchmark* b) {
  for (int extras : {0, 100, 1000, 2500, 5000, 10000, 20000}) b->Arg(extras);
  b->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

void BM_PreferencesUneValeurChangee(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  MagasinIni m(fichier);
  Reglages r = Charges(m);
  for (auto _ : state) {
    r.DimCase = r.DimCase == 52 ? 53 : 52;
    benchmark::DoNotOptimize(MiseAJourRegistre(r, m));
  }
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_PreferencesUneValeurChangee)->Apply(TaillesDeMagasin);

void BM_PreferencesRienDeChange(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  MagasinIni m(fichier);
  Reglages r = Charges(m);
  for (auto _ : state) benchmark::DoNotOptimize(MiseAJourRegistre(r, m));
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_PreferencesRienDeChange)->Apply(TaillesDeMagasin);

// One value written alone, as a store's user may: the store's own cost
// beside the floor below.
void BM_UneValeurEcrite(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  MagasinIni m(fichier);
  Charges(m);
  int dim = 52;
  for (auto _ : state) {
    dim = dim == 52 ? 53 : 52;
    m.EcrireEntier(CleQuadrillo, "DimCase", dim);
    benchmark::DoNotOptimize(m.Valider());
  }
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_UneValeurEcrite)->Apply(TaillesDeMagasin);

// The floor of the write: the same bytes as the store holds after a write of
// BM_PreferencesUneValeurChangee, written as any safe write must (a temporary
// file, flushed to the disk, renamed over the store), with none of the
// store's own work. A write of the store costs at most 1.5 times this.
void BM_PlancherEcriture(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  std::string octets;
  if (LireFichierEntier(fichier, octets)) state.SkipWithError("the store could not be read");
  fs::path temporaire = fichier;
  temporaire += ".tmp";
  for (auto _ : state) {
    benchmark::DoNotOptimize(OperationsStandard().EcrireTout(temporaire, octets));
    benchmark::DoNotOptimize(OperationsStandard().Renommer(temporaire, fichier));
  }
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_PlancherEcriture)->Apply(TaillesDeMagasin);

// The lock taken and given back beside the store, as every write does: a
// fixed cost that no store size hides.
void BM_VerrouPrisEtRendu(benchmark::State& state) {
  Dossier d;
  VerrouFichier verrou(d.chemin / "registre.ini.lock");
  for (auto _ : state) {
    benchmark::DoNotOptimize(verrou.Prendre());
    verrou.Rendre();
  }
}
BENCHMARK(BM_VerrouPrisEtRendu)->Unit(benchmark::kMicrosecond);

// The floor above with the lock taken and given back around it: what any
// write under the lock costs before the store does anything of its own.
void BM_PlancherSousVerrou(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  std::string octets;
  if (LireFichierEntier(fichier, octets)) state.SkipWithError("the store could not be read");
  fs::path temporaire = fichier;
  temporaire += ".tmp";
  VerrouFichier verrou(fs::path(fichier) += ".lock");
  for (auto _ : state) {
    benchmark::DoNotOptimize(verrou.Prendre());
    benchmark::DoNotOptimize(OperationsStandard().EcrireTout(temporaire, octets));
    benchmark::DoNotOptimize(OperationsStandard().Renommer(temporaire, fichier));
    verrou.Rendre();
  }
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_PlancherSousVerrou)->Apply(TaillesDeMagasin);

// What the start costs: the store read once, every value looked up.
void BM_LectureAuDemarrage(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MagasinIni m(fichier);
    Reglages r;
    if (!CreerRegistre(r, m)) ChargerRegistre(r, m);
    benchmark::DoNotOptimize(r.DimCase);
  }
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_LectureAuDemarrage)->Apply(TaillesDeMagasin);

// A recent file added: the store locked, read afresh and written.
void BM_FichierRecent(benchmark::State& state) {
  Dossier d;
  const fs::path fichier = PreparerMagasin(d, static_cast<int>(state.range(0)));
  MagasinIni m(fichier);
  Reglages r = Charges(m);
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(AjouterFichierRecent(r, m, "/p" + std::to_string(++n % 8) + ".sdq"));
  state.SetComplexityN(120 + state.range(0));
}
BENCHMARK(BM_FichierRecent)
    ->Arg(0)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
