// SPDX-License-Identifier: GPL-3.0-or-later
// "Rétablir" must cost no more than the undo it answers: each pair is timed
// on a grid full of candidates, one command of the pair per benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "aids/Candidats.h"
#include "program/Partie.h"
#include "undo/InstantaneGroupe.h"
#include "undo/TDefaire.h"

namespace {

using namespace quadrillo;
using Horloge = std::chrono::steady_clock;

class ImageMuette : public ImageCase {
 public:
  void Remplir(TCouleur) override {}
  void Texte(int, int, char, const Police&, TCouleur) override {}
  void Ligne(int, int, int, int, TCouleur) override {}
};

// 17 givens: 64 open cells, many candidates in each.
const std::string Difficile = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

struct Grille {
  Grille() {
    partie.journal = &journal;
    partie.reglages.VerifSequentiels = false;
    for (int n = 0; n < 81; ++n) {
      TCase& c = partie.CreerCase(n, std::make_unique<ImageMuette>());
      const char v = Difficile[static_cast<size_t>(n)];
      c.SetAfficher(v == '.' ? std::string() : std::string(1, v));
      c.SetFixe(v != '.');
    }
    CalculerLesTVP(partie);
    journal.Vider();
  }
  JournalDefaire journal;
  Partie partie;
};

double Duree(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// mesurerRetablir: time "Rétablir", else the undo.
template <typename Preparer>
void Paire(benchmark::State& state, bool mesurerRetablir, Preparer preparer) {
  Grille g;
  preparer(g);
  for (auto _ : state) {
    auto debut = Horloge::now();
    benchmark::DoNotOptimize(g.journal.MenuDernModifClick(g.partie));
    const double annuler = Duree(debut);
    debut = Horloge::now();
    benchmark::DoNotOptimize(g.journal.MenuRetablirClick(g.partie));
    state.SetIterationTime(mesurerRetablir ? Duree(debut) : annuler);
  }
}

// A candidate struck out in a cell among 64 open ones.
void UneEdition(Grille& g) {
  for (int n = 0; n < 81; ++n)
    if (g.partie.Case(n).GetAfficher().size() > 1) {
      g.partie.Case(n).InvaliderChiffre(static_cast<std::uint16_t>(g.partie.Case(n).GetAfficher()[0]));
      return;
    }
}

// An aid's run that wrote values among the candidates: a group entry.
void UnGroupe(Grille& g) {
  std::vector<CaseGardee> avant;
  CollecterCasesA1(g.partie.tabCase, avant);
  int ecrites = 0;
  for (int n = 0; n < 81 && ecrites < 3; ++n) {
    TCase& c = g.partie.Case(n);
    if (c.GetAfficher().size() < 2) continue;
    c.SetAfficher(std::string(1, c.GetAfficher()[0]));
    ++ecrites;
  }
  g.journal.FillDefaire(DfrTVP, 0, 0, avant);
}

// What the player would do without "Rétablir": run the aid again after the
// undo. It draws the same candidates back, so it is the yardstick for a group.
void RelancerLAide(benchmark::State& state) {
  Grille g;
  UnGroupe(g);
  for (auto _ : state) {
    g.journal.MenuDernModifClick(g.partie);
    const auto debut = Horloge::now();
    benchmark::DoNotOptimize(CalculerLesTVP(g.partie));
    state.SetIterationTime(Duree(debut));
    g.journal.Vider();
    UnGroupe(g);
  }
}

void AnnulerUneEdition(benchmark::State& state) { Paire(state, false, UneEdition); }
void RetablirUneEdition(benchmark::State& state) { Paire(state, true, UneEdition); }
void AnnulerUnGroupe(benchmark::State& state) { Paire(state, false, UnGroupe); }
void RetablirUnGroupe(benchmark::State& state) { Paire(state, true, UnGroupe); }

BENCHMARK(AnnulerUneEdition)->UseManualTime();
BENCHMARK(RetablirUneEdition)->UseManualTime();
BENCHMARK(AnnulerUnGroupe)->UseManualTime();
BENCHMARK(RetablirUnGroupe)->UseManualTime();
BENCHMARK(RelancerLAide)->UseManualTime();

}  // namespace
