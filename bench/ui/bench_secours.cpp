// SPDX-License-Identifier: GPL-3.0-or-later
// What the recovery copy costs the interface thread. A key that lands while
// the periodic copy is made waits for whatever the tick does on that thread:
// BM_TicSecours is that wait, the game changed before every tick so that a
// copy is due each time. BM_EcrireSecours is the safe write itself (made
// durable, renamed into place) on the same disk, for comparison.
// BM_ToucheSecours times an arrow key from its press to its handling, with no
// copy under way (0) and while the copy's write is under way (1).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "../support/MesuresFenetre.h"
#include "files/Secours.h"
#include "files/SecoursDisque.h"
#include "mainwindow/TForm1.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

namespace quadrillo {
namespace {

// A shown main window keeping recovery copies, its grid full of candidates.
struct FenetreAvecSecours {
  FenetreAvecSecours() {
    const std::filesystem::path racine = VersChemin(dossier.path());
    Services s = ServicesDeMesure(racine, dialogues, magasin);
    s.dossierDonnees = racine / "donnees";
    form = std::make_unique<TForm1>(s);
    form->show();
    for (int i = 0; i < 1000 && !form->DemarrageFini(); ++i) QApplication::processEvents();
    Partie& p = form->Modele();
    for (int n = 0; n < 81; ++n) {
      p.Case(n).SetAfficher("123456789");
      p.Case(n).fonctionAfficher();
    }
  }

  QTemporaryDir dossier;
  DialoguesMuets dialogues;
  std::unique_ptr<MagasinIni> magasin;
  std::unique_ptr<TForm1> form;
};

void BM_TicSecours(benchmark::State& state) {
  FenetreAvecSecours f;
  Partie& p = f.form->Modele();
  int tour = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous copy is on the disk: this tick does not find a write under way.
    f.form->AttendreSecours();
    p.Case(40).SetAfficher(++tour % 2 ? "12" : "123");
    state.ResumeTiming();
    f.form->EntretenirSecours();
  }
  f.form->AttendreSecours();
  state.SetLabel("interface thread, a copy due at each tick");
}
BENCHMARK(BM_TicSecours)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ToucheSecours(benchmark::State& state) {
  FenetreAvecSecours f;
  Partie& p = f.form->Modele();
  const bool pendantLEcriture = state.range(0) != 0;
  int tour = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.form->AttendreSecours();
    if (pendantLEcriture) {
      p.Case(40).SetAfficher(tour % 2 ? "12" : "123");
      f.form->EntretenirSecours();
    }
    ++tour;
    state.ResumeTiming();
    const Qt::Key cle = tour % 2 ? Qt::Key_Right : Qt::Key_Left;
    QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier);
    QApplication::sendEvent(f.form.get(), &appui);
    QApplication::sendEvent(f.form.get(), &relache);
  }
  f.form->AttendreSecours();
  state.SetLabel(pendantLEcriture ? "a copy being written" : "no copy under way");
}
BENCHMARK(BM_ToucheSecours)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_EcrireSecours(benchmark::State& state) {
  FenetreAvecSecours f;
  const std::filesystem::path fichier = VersChemin(f.dossier.path()) / "copie.sdqi";
  std::string texte = TexteDeSecours(f.form->Modele());
  for (auto _ : state) {
    texte[0] = texte[0] == '1' ? '2' : '1';
    if (EcrireSecours(fichier, texte)) state.SkipWithError("write failed");
  }
  state.SetLabel("the safe write alone");
}
BENCHMARK(BM_EcrireSecours)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace quadrillo

int main(int argc, char** argv) { return quadrillo::LancerMesures(argc, argv); }
