// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the grid on screen, on Qt's offscreen platform: redrawing the
// 81 cells full of candidates (729 small digits), highlighting a digit across
// such a grid from the command to the settled repaint of the window, and each
// aid by its key, with the number of cells repainted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "../support/MesuresFenetre.h"
#include "board/ImageQt.h"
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
    // A keyboard learnt on a layout whose digit row gives 48 to 57, for the
    // aids by their keys.
    Reglages r;
    r.touche4 = 52;
    r.touche6 = 54;
    MiseAJourRegistre(r, *magasin);
    magasin->Valider();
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

// Each round gives the 81 cells new colours, so that every picture changes
// (a cell redrawn as it was is not drawn again), up to the settled repaint.
void BM_DessinerLesCandidats(benchmark::State& state) {
  Partie& p = Grille().form->Modele();
  bool evidence = false;
  for (auto _ : state) {
    evidence = !evidence;
    const std::string codes(9, evidence ? ColorSurbrillance : ColorStandard);
    for (int n = 0; n < 81; ++n) {
      p.Case(n).SetCouleurs(codes);
      p.Case(n).fonctionAfficher();
    }
    GrillePleine::Apaiser();
  }
  for (int n = 0; n < 81; ++n) p.Case(n).SetCouleurs(std::string(9, ColorStandard));
  state.SetLabel("81 cells, 729 digits, repaint included");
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

// Counts the cell images Qt paints.
class CompteurDePeintures : public QObject {
 public:
  explicit CompteurDePeintures(TForm1& form) {
    for (int n = 0; n < 81; ++n) form.ImageDeCase(n)->installEventFilter(this);
  }
  int peintes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++peintes;
    return false;
  }
};

// An aid by its key, from the key to the settled repaint, on a grid full of
// candidates: range(0) 0 highlights 5 and 6 in turn (every cell changes),
// 1 highlights 5 again (no cell changes), 2 clears the highlight (none left
// to clear), 3 looks for n-tuples in rows (none on such a grid).
void BM_AideParSaTouche(benchmark::State& state) {
  TForm1& form = *Grille().form;
  const Reglages& r = form.Modele().reglages;
  const auto aide = state.range(0);
  const auto touche = [&](std::uint16_t prefixe, char chiffre) {
    form.FormKeyDown(prefixe, false);
    form.FormKeyDown(static_cast<std::uint16_t>(chiffre), false);
  };
  // From a settled grid with 5 highlighted.
  touche(r.ToucheSurbrillance, '5');
  if (aide == 2) touche(r.ToucheSurbrillance, '0');
  GrillePleine::Apaiser();
  if (form.Modele().Case(40).GetCouleurs() != (aide == 2 ? "000000000" : "000010000"))
    state.SkipWithError("the highlight key did not act");
  CompteurDePeintures compteur(form);
  char chiffre = '6';
  for (auto _ : state) {
    switch (aide) {
      case 0: touche(r.ToucheSurbrillance, chiffre); chiffre = chiffre == '5' ? '6' : '5'; break;
      case 1: touche(r.ToucheSurbrillance, '5'); break;
      case 2: touche(r.ToucheSurbrillance, '0'); break;
      default: touche(r.ToucheN_Tuples, '1'); break;
    }
    GrillePleine::Apaiser();
  }
  state.counters["cases_repeintes"] = benchmark::Counter(compteur.peintes, benchmark::Counter::kAvgIterations);
  constexpr const char* noms[] = {"highlight 5, then 6", "highlight 5 again", "clear the highlight", "n-tuples in rows"};
  state.SetLabel(noms[aide]);
  touche(r.ToucheSurbrillance, '0');
  GrillePleine::Apaiser();
}
BENCHMARK(BM_AideParSaTouche)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrillo

int main(int argc, char** argv) { return quadrillo::LancerMesures(argc, argv); }
