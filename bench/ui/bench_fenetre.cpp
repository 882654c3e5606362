// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands from the key (or the dialog's "Ok") to the
// settled repaint, on Qt's offscreen platform: a digit and Backspace on a grid
// full of candidates, "Préférences" Ok with and without a new width, and a
// snapshot taken in a folder of 10 or 10,000 problems. Beside the new width,
// its floor: a bare Qt window of the same shape resized the same way, and the
// store's write alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStaticText>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fstream>
#include <map>

#include "../support/MesuresFenetre.h"
#include "board/Geometrie.h"
#include "board/ImageQt.h"
#include "mainwindow/TForm1.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"
#include "settings/TForm3.h"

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

// The floor of a new width: a bare main window with the program's menu titles
// and a black panel of 81 squares, resized as the preferences resize the
// program's. Each square paints itself in its paint event, white, or white
// with the nine candidates in the program's font and places (chiffres).
struct FenetreNue {
  struct Carre : QWidget {
    Carre(QWidget* parent, const FenetreNue& f) : QWidget(parent), fenetre(f) {
      setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.fillRect(rect(), Qt::white);
      if (!fenetre.chiffres) return;
      p.setFont(fenetre.police);
      p.setPen(fenetre.couleur);
      for (int d = 0; d < 9; ++d) p.drawStaticText(fenetre.places[d], (*fenetre.textes)[d]);
    }
    const FenetreNue& fenetre;
  };

  explicit FenetreNue(bool avecChiffres) : chiffres(avecChiffres) {
    fenetre.setCentralWidget(new QWidget);
    for (const char* titre : {"&Fichier", "&Edition", "&Jeu", "&Points de reprise", "&Aide"})
      fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
    panneau = new QWidget(fenetre.centralWidget());
    panneau->setAutoFillBackground(true);
    QPalette noir = panneau->palette();
    noir.setColor(QPalette::Window, Qt::black);
    panneau->setPalette(noir);
    for (auto& c : carres) c = new Carre(panneau, *this);
    Placer(551);
    fenetre.show();
    Apaiser();
  }
  // The window, the panel and the squares at the sizes of this width.
  void Placer(int largeur) {
    Reglages r;
    TForm3::AppliquerLargeur(r, largeur);
    police = QFont(QString::fromStdString(r.PolicePetitCaracteres));
    police.setPixelSize(ImageQt::PixelsDePoints(r.TailPolicePetit));
    police.setBold(r.BoldPetit);
    police.setStyleHint(QFont::SansSerif);
    couleur = ImageQt::VersQColor(r.CouleurPetit);
    textes = &textesParTaille[police.pixelSize()];
    for (int d = 0; d < 9; ++d) {
      places[d] = QPointF(r.PosXChiffre[d + 1], r.PosYChiffre[d + 1]);
      if ((*textes)[d].text().isEmpty()) (*textes)[d].setText(QString(QChar('1' + d)));
    }
    fenetre.setFixedSize(r.TailleHorizontaleForm, r.TailleVerticaleForm);
    const MesuresGrille m{r.DimCase, r.dimBord, r.dimEtroit, r.dimLarge, r.dimBordRight};
    const int cote = CotePanneau(m);
    panneau->setGeometry((largeur - cote) / 2 + 3, 13, cote, cote);
    for (int n = 0; n < 81; ++n) {
      carres[n]->setGeometry(PositionCase(m, n % 9), PositionCase(m, n / 9), r.DimCase, r.DimCase);
      carres[n]->update();
    }
  }

  QMainWindow fenetre;
  QWidget* panneau = nullptr;
  std::array<Carre*, 81> carres{};
  bool chiffres;
  QFont police;
  QColor couleur;
  // Laid out once for each font size, as the program keeps them.
  std::map<int, std::array<QStaticText, 9>> textesParTaille;
  std::array<QStaticText, 9>* textes = nullptr;
  std::array<QPointF, 9> places;
};

void BM_LargeurFenetreNue(benchmark::State& state) {
  FenetreNue f(state.range(0) == 1);
  int largeur = 551;
  for (auto _ : state) {
    largeur = largeur == 551 ? 565 : 551;
    f.Placer(largeur);
    Apaiser();
  }
  state.SetLabel(f.chiffres ? "bare window, 81 squares with 9 digits" : "bare window, 81 white squares");
}
BENCHMARK(BM_LargeurFenetreNue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What "Ok" with a new width writes, alone: the sizes of the other width
// into a store holding range(0) values of someone else's.
void BM_EcritureLargeur(benchmark::State& state) {
  Fenetre f(0, static_cast<int>(state.range(0)));
  Reglages r = f.form->Modele().reglages;
  int largeur = 551;
  for (auto _ : state) {
    largeur = largeur == 551 ? 565 : 551;
    TForm3::AppliquerLargeur(r, largeur);
    if (!MiseAJourRegistre(r, *f.magasin)) state.SkipWithError("the store was not written");
  }
  state.SetLabel(std::to_string(state.range(0)) + " other values in the store");
}
BENCHMARK(BM_EcritureLargeur)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// What "Ok" with a new width pays for the dialog itself: the preferences
// dialog, its width typed and "Ok" pressed, destroyed with its widgets and
// what Qt keeps for each of them.
void BM_FermeturePreferences(benchmark::State& state) {
  Fenetre f;
  Reglages r = f.form->Modele().reglages;
  f.dialogues.largeur = 565;
  for (auto _ : state) {
    state.PauseTiming();
    auto d = std::make_unique<TForm3>(r, f.dialogues, QSize(1280, 1024), f.form.get());
    f.dialogues.Executer(*d);
    state.ResumeTiming();
    d.reset();
  }
}
BENCHMARK(BM_FermeturePreferences)->Unit(benchmark::kMillisecond);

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
