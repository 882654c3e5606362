// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the grid on screen, on Qt's offscreen platform: redrawing the
// 81 cells full of candidates (729 small digits), and highlighting a digit
// across such a grid from the command to the settled repaint of the window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "../support/MesuresFenetre.h"
#include "mainwindow/TForm1.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

namespace quadrillo {
namespace {

// A shown main window whose 81 cells show every candidate.
struct GrillePleine {
  GrillePleine() {
    const std::filesystem::path racine = VersChemin(dossier.path());
    Services s = ServicesDeMesure(racine, dialogues, magasin);
    form = std::make_unique<TForm1>(s);
    form->show();
    for (int i = 0; i < 100 && !form->Modele().CasesCreees(); ++i) QApplication::processEvents();
    Partie& p = form->Modele();
    p.reglages.VerifSequentiels = false;
    for (int n = 0; n < 81; ++n) {
      p.Case(n).SetAfficher("123456789");
      p.Case(n).fonctionAfficher();
    }
    Apaiser();
  }
  // Lets every pending repaint reach the window.
  static void Apaiser() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
  }

  QTemporaryDir dossier;
  DialoguesMuets dialogues;
  std::unique_ptr<MagasinIni> magasin;
  std::unique_ptr<TForm1> form;
};

GrillePleine& Grille() {
  static GrillePleine g;
  return g;
}

void BM_DessinerLesCandidats(benchmark::State& state) {
  Partie& p = Grille().form->Modele();
  for (auto _ : state) {
    for (int n = 0; n < 81; ++n) p.Case(n).fonctionAfficher();
  }
  GrillePleine::Apaiser();
  state.SetLabel("81 cells, 729 digits");
}
BENCHMARK(BM_DessinerLesCandidats)->Unit(benchmark::kMillisecond);

void BM_MettreEnEvidenceJusquAuRepaint(benchmark::State& state) {
  TForm1& form = *Grille().form;
  int chiffre = 5;
  for (auto _ : state) {
    form.MenuChiffreClick(chiffre);
    GrillePleine::Apaiser();
    chiffre = chiffre == 5 ? 6 : 5;
  }
  state.SetLabel("highlight on a grid of candidates, repaint included");
}
BENCHMARK(BM_MettreEnEvidenceJusquAuRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrillo

int main(int argc, char** argv) { return quadrillo::LancerMesures(argc, argv); }
