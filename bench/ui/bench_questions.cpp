// SPDX-License-Identifier: GPL-3.0-or-later
// A question answered by its underlined letter: from the key press (Alt+N,
// or N alone) to the program's question returning its answer, with Qt's own
// delayed click and with the program's immediate one.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "../support/MesuresFenetre.h"
#include "dialogs/DialoguesQt.h"
#include "dialogs/LettresImmediates.h"

namespace quadrillo {
namespace {

using Horloge = std::chrono::steady_clock;

// range(0): 1 with the immediate answer, 0 with Qt's; range(1): 1 with Alt.
void BM_QuestionParSaLettre(benchmark::State& state) {
  QObject* filtre = state.range(0) == 1 ? RepondreAuxLettresAussitot(*qApp) : nullptr;
  const Qt::KeyboardModifiers alt = state.range(1) == 1 ? Qt::AltModifier : Qt::NoModifier;
  DialoguesQt dialogues;
  int fausses = 0;
  for (auto _ : state) {
    Horloge::time_point touche;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !QTest::qWaitForWindowActive(box)) return;
      touche = Horloge::now();
      QTest::keyClick(box, Qt::Key_N, alt);
    });
    // The save question's three answers, as the program asks it.
    const int r = dialogues.QuestionParDefaut("Quadrillo", "Enregistrer ?", {"Oui", "Non", "Annuler"}, 0);
    const auto fin = Horloge::now();
    if (r != 1) ++fausses;
    state.SetIterationTime(std::chrono::duration<double>(fin - touche).count());
  }
  delete filtre;
  if (fausses) state.SkipWithError("the letter did not answer the question");
  state.SetLabel(std::string(state.range(0) ? "immediate" : "Qt's animateClick") + (alt ? ", Alt+N" : ", N"));
}
BENCHMARK(BM_QuestionParSaLettre)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
}  // namespace quadrillo

int main(int argc, char** argv) { return quadrillo::LancerMesures(argc, argv); }
