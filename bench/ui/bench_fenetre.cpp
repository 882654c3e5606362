// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands from the key (or the dialog's "Ok") to the
// settled repaint, on Qt's offscreen platform: a digit and Backspace on a grid
// full of candidates, "Préférences" Ok with and without a new width, and a
// snapshot taken in a folder of 10 or 10,000 problems.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fstream>

#include "../support/MesuresFenetre.h"
#include "mainwindow/TForm1.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

namespace quadrillo {
namespace {

using Horloge = std::chrono::steady_clock;

// No prompt is expected while measuring, except the preferences, whose "Ok"
// is pressed after the fields were typed.
class DialoguesPreferences : public DialoguesMuets {
 public:
  int Executer(QDialog& d) override {
    if (!largeur) return QDialog::Rejected;
    auto* champ = d.findChild<QLineEdit*>(QStringLiteral("txtTailleFenetre"));
    champ->setText(QString::number(largeur));
    Q_EMIT champ->editingFinished();
    d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    apresOk = Horloge::now();
    return d.result();
  }

  int largeur = 0;
  Horloge::time_point apresOk;
};

void Apaiser() {
  QApplication::processEvents();
  QApplication::sendPostedEvents();
}

// A shown main window on temporary folders; nb problems files lie beside the
// problem pb.sdq, which is opened.
struct Fenetre {
  // autresValeurs: values of someone else's that the store holds besides ours.
  explicit Fenetre(int nbProblemes = 0, int autresValeurs = 0) {
    const std::filesystem::path racine = VersChemin(dossier.path());
    Services s = ServicesDeMesure(racine, dialogues, magasin);
    if (autresValeurs > 0) {
      std::string texte = "\n[Software\\Quadrillo\\Extra]\n";
      for (int i = 0; i < autresValeurs; ++i) texte += "Valeur" + std::to_string(i) + "=dword:0000002a\n";
      std::ofstream(racine / "registre.ini", std::ios::app) << texte;
      magasin = std::make_unique<MagasinIni>(racine / "registre.ini");
      s.magasin = magasin.get();
    }
    if (nbProblemes > 0) {
      const std::filesystem::path problemes = racine / "problemes";
      std::filesystem::create_directories(problemes);
      std::string grille;
      for (int n = 0; n < 81; ++n) grille += n % 10 == 0 ? "5i\r\n" : "\r\n";
      for (int i = 1; i < nbProblemes; ++i) std::ofstream(problemes / ("p" + std::to_string(i) + ".sdq")) << grille;
      std::ofstream(problemes / "pb.sdq") << grille;
      s.arguments = {DeChemin(problemes / "pb.sdq")};
      s.argumentsBruts = {(problemes / "pb.sdq").string()};
      instantane = problemes / "pb_1.sdqi";
    }
    form = std::make_unique<TForm1>(s);
    form->show();
    for (int i = 0; i < 200 && !form->DemarrageFini(); ++i) QApplication::processEvents();
    Apaiser();
  }
  void Remplir() {
    Partie& p = form->Modele();
    for (int n = 0; n < 81; ++n) {
      p.Case(n).SetAfficher("123456789");
      p.Case(n).fonctionAfficher();
    }
    Apaiser();
  }

  QTemporaryDir dossier;
  DialoguesPreferences dialogues;
  std::unique_ptr<MagasinIni> magasin;
  std::unique_ptr<TForm1> form;
  std::filesystem::path instantane;
};

// Backspace takes the digit left of the cursor, the digit puts it back.
void BM_ToucheSurGrillePleine(benchmark::State& state) {
  Fenetre f;
  f.Remplir();
  TForm1& w = *f.form;
  // The active cell lacks the 9 alone: the 9 goes in, Backspace takes it out.
  w.Modele().CaseActive().SetAfficher("12345678");
  w.Modele().CaseActive().fonctionAfficher();
  Apaiser();
  const bool effacer = state.range(0) == 1;
  for (auto _ : state) {
    if (effacer) state.PauseTiming();
    QTest::keyClick(&w, Qt::Key_9);
    Apaiser();
    if (effacer) state.ResumeTiming(); else state.PauseTiming();
    QTest::keyClick(&w, Qt::Key_Backspace);
    Apaiser();
    if (!effacer) state.ResumeTiming();
  }
  if (w.Modele().CaseActive().GetAfficher() != "12345678") state.SkipWithError("the keys did not edit the cell");
  state.SetLabel(effacer ? "Backspace, repaint included" : "digit 9, repaint included");
}
BENCHMARK(BM_ToucheSurGrillePleine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the dialog's "Ok" to the settled repaint: a new width, or the same;
// range(1) values of someone else's in the store.
void BM_PreferencesOk(benchmark::State& state) {
  Fenetre f(0, static_cast<int>(state.range(1)));
  f.Remplir();
  TForm1& w = *f.form;
  const bool nouvelle = state.range(0) == 1;
  int largeur = 551;
  double commande = 0;
  for (auto _ : state) {
    if (nouvelle) largeur = largeur == 551 ? 565 : 551;
    f.dialogues.largeur = largeur;
    w.MenuParametresClick();
    const auto retour = Horloge::now();
    Apaiser();
    const auto fin = Horloge::now();
    commande += std::chrono::duration<double, std::milli>(retour - f.dialogues.apresOk).count();
    state.SetIterationTime(std::chrono::duration<double>(fin - f.dialogues.apresOk).count());
  }
  // The command's own part, before Qt repaints the window.
  state.counters["commande_ms"] = benchmark::Counter(commande, benchmark::Counter::kAvgIterations);
  state.SetLabel(std::string(nouvelle ? "new width" : "width unchanged") + ", " + std::to_string(state.range(1)) +
                 " other values in the store");
}
BENCHMARK(BM_PreferencesOk)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "Prendre un cliché instantané" in a folder of range(0) problems.
void BM_Instantane(benchmark::State& state) {
  Fenetre f(static_cast<int>(state.range(0)));
  TForm1& w = *f.form;
  if (w.Modele().etat.NomProbleme != "pb") state.SkipWithError("the problem did not open");
  for (auto _ : state) {
    w.MenuCreerInstantaneClick();
    Apaiser();
    state.PauseTiming();
    std::filesystem::remove(f.instantane);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(state.range(0)) + " problems in the folder");
}
BENCHMARK(BM_Instantane)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrillo

int main(int argc, char** argv) { return quadrillo::LancerMesures(argc, argv); }
