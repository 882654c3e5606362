// SPDX-License-Identifier: GPL-3.0-or-later
// "Coller une grille" in a shown window, from the command to the settled
// repaint: an 81-character line, a candidate grid, 100 kB texts that are no
// grid, and (on X11, e.g. under xvfb-run with QT_QPA_PLATFORM=xcb) a line or
// 100 kB that another program holds on the clipboard. With --pic-memoire=ligne or
// --pic-memoire=lignes it pastes 100 MB once instead, on one line (digits
// between blanks) or in lines of 81, and prints the peak memory.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <iostream>
#include <QThread>

#include "mainwindow/TForm1.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

namespace quadrillo {
namespace {

// Every prompt answered at once: "Non" to the save question, a message closed.
class DialoguesMuets : public Dialogues {
 public:
  void Message(const QString&) override {}
  int Question(const QString&, const QString&, const QStringList&) override { return 1; }
  QString FichierAOuvrir(const QString&, const QString&, const QString&) override { return {}; }
  QString FichierAEnregistrer(const QString&, const QString&, const QString&) override { return {}; }
  int Executer(QDialog&) override { return QDialog::Rejected; }
  std::optional<QColor> ChoisirCouleur(const QColor&) override { return std::nullopt; }
  bool ChoisirImprimante(QPrinter&) override { return false; }
  bool LancerEtAttendre(const QString&, const QStringList&) override { return false; }
  bool OuvrirAdresse(const QUrl&) override { return false; }
};

struct Fenetre {
  Fenetre() {
    const std::filesystem::path racine = VersChemin(dossier.path());
    magasin = std::make_unique<MagasinIni>(racine / "registre.ini");
    Reglages r;
    CreerRegistre(r, *magasin);
    Services s;
    s.dialogues = &dialogues;
    s.magasin = magasin.get();
    s.dossierProgramme = racine / "programme";
    s.dossierDocuments = racine / "documents";
    form = std::make_unique<TForm1>(s);
    form->show();
    for (int i = 0; i < 200 && !(form->Modele().CasesCreees() && form->DemarrageFini()); ++i) {
      QApplication::processEvents();
      QThread::msleep(5);
    }
    Apaiser();
  }
  // Lets every pending repaint reach the window, and on X11 waits until the
  // server has drawn it.
  static void Apaiser() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QGuiApplication::sync();
  }

  QTemporaryDir dossier;
  DialoguesMuets dialogues;
  std::unique_ptr<MagasinIni> magasin;
  std::unique_ptr<TForm1> form;
};

// Made at first use, gone before the application: a window outliving it
// crashes on X11.
std::unique_ptr<Fenetre> fenetre;

Fenetre& LaFenetre() {
  if (!fenetre) fenetre = std::make_unique<Fenetre>();
  return *fenetre;
}

constexpr const char* probleme =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Pastes the texts in turn, each put on the clipboard outside the timing.
void Coller(benchmark::State& state, const QStringList& textes) {
  TForm1& form = *LaFenetre().form;
  qsizetype i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QGuiApplication::clipboard()->setText(textes[i]);
    i = (i + 1) % textes.size();
    Fenetre::Apaiser();
    state.ResumeTiming();
    form.MenuCollerClick();
    Fenetre::Apaiser();
  }
}

void BM_CollerLaMemeLigne(benchmark::State& state) {
  Coller(state, {QString::fromLatin1(probleme)});
  state.SetLabel("81-character line, again and again");
}
BENCHMARK(BM_CollerLaMemeLigne)->Unit(benchmark::kMillisecond);

void BM_CollerUneLigne(benchmark::State& state) {
  // The same problem turned a quarter: nearly every cell changes.
  QString tourne(81, QChar('.'));
  for (int n = 0; n < 81; ++n) tourne[9 * (n % 9) + 8 - n / 9] = QChar::fromLatin1(probleme[n]);
  Coller(state, {QString::fromLatin1(probleme), tourne});
  state.SetLabel("81-character line, two problems in turn");
}
BENCHMARK(BM_CollerUneLigne)->Unit(benchmark::kMillisecond);

void BM_CollerUneGrilleDeCandidats(benchmark::State& state) {
  QString grille;
  for (int l = 0; l < 9; ++l) {
    for (int c = 0; c < 9; ++c) grille += QString(c == 0 ? "" : c % 3 == 0 ? " | " : " ") + "1245789";
    grille += '\n';
  }
  Coller(state, {grille, QString::fromLatin1(probleme)});
  state.SetLabel("81 cells of 7 candidates and a line in turn");
}
BENCHMARK(BM_CollerUneGrilleDeCandidats)->Unit(benchmark::kMillisecond);

QString EnLignes(qsizetype taille) {
  QString texte;
  texte.reserve(taille);
  while (texte.size() + 82 <= taille) texte += QString::fromLatin1(probleme) + '\n';
  return texte;
}

void BM_Coller100ko(benchmark::State& state) {
  Coller(state, {state.range(0) == 0 ? QString(100 * 1024, QChar('5')) : EnLignes(100 * 1024)});
  state.SetLabel(state.range(0) == 0 ? "100 kB on one line, refused" : "100 kB in lines of 81, refused");
}
BENCHMARK(BM_Coller100ko)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the other program holds: the line, or 100 kB on one line.
QString TexteDuProprietaire(const std::string& forme) {
  return forme == "100ko" ? QString(100 * 1024, QChar('5')) : QString::fromLatin1(probleme);
}

// A text held by another program: the clipboard comes through the X server.
void BM_CollerDepuisUnAutreProgramme(benchmark::State& state) {
  const bool gros = state.range(0) == 1;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    state.SkipWithError("needs QT_QPA_PLATFORM=xcb");
    return;
  }
  TForm1& form = *LaFenetre().form;
  QProcess proprietaire;
  proprietaire.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--proprietaire"), gros ? QStringLiteral("100ko") : QStringLiteral("ligne")});
  if (!proprietaire.waitForReadyRead(10000)) {
    state.SkipWithError("the other program did not start");
    return;
  }
  const QString attendu = TexteDuProprietaire(gros ? "100ko" : "ligne");
  for (int i = 0; i < 200 && QGuiApplication::clipboard()->text() != attendu; ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  for (auto _ : state) {
    form.MenuCollerClick();
    Fenetre::Apaiser();
  }
  if (!gros && form.Modele().Case(0).GetAfficher() != "5") state.SkipWithError("nothing pasted");
  proprietaire.kill();
  proprietaire.waitForFinished();
  state.SetLabel(gros ? "100 kB on one line from another program, refused" : "81-character line from another program");
}
BENCHMARK(BM_CollerDepuisUnAutreProgramme)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first paste after the start, then the next ones, each timed alone.
int PremiersCollages() {
  LaFenetre();
  QGuiApplication::clipboard()->setText(QString::fromLatin1(probleme));
  Fenetre::Apaiser();
  QString tourne(81, QChar('.'));
  for (int n = 0; n < 81; ++n) tourne[9 * (n % 9) + 8 - n / 9] = QChar::fromLatin1(probleme[n]);
  for (int i = 0; i < 6; ++i) {
    if (i == 2) { QGuiApplication::clipboard()->setText(tourne); Fenetre::Apaiser(); }
    if (i == 4) { QGuiApplication::clipboard()->setText(QString::fromLatin1(probleme)); Fenetre::Apaiser(); }
    QElapsedTimer chrono;
    chrono.start();
    LaFenetre().form->MenuCollerClick();
    Fenetre::Apaiser();
    std::cout << "paste " << i + 1 << ": " << chrono.nsecsElapsed() / 1000 << " us\n";
  }
  return 0;
}

long PicMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

int PicMemoire(const std::string& forme) {
  LaFenetre();
  const qsizetype taille = 100 * 1000 * 1000;
  // One line of digits between blanks (fifty million cells), or lines of 81.
  QString texte;
  if (forme == "ligne") {
    texte = QStringLiteral("5 ").repeated(taille / 2);
  } else {
    texte = EnLignes(taille);
  }
  QGuiApplication::clipboard()->setText(texte);
  texte.clear();
  texte.squeeze();
  Fenetre::Apaiser();
  const long avant = PicMo();
  LaFenetre().form->MenuCollerClick();
  Fenetre::Apaiser();
  std::cout << "100 MB " << (forme == "ligne" ? "on one line" : "in lines of 81") << ": peak " << PicMo()
            << " MB, " << avant << " MB before the paste\n";
  return 0;
}

}  // namespace
}  // namespace quadrillo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string premier = argc > 1 ? argv[1] : "";
  if (premier == "--proprietaire") {
    QGuiApplication::clipboard()->setText(quadrillo::TexteDuProprietaire(argc > 2 ? argv[2] : ""));
    std::cout << "pret" << std::endl;
    return QApplication::exec();
  }
  int resultat = 0;
  if (premier == "--premiers-collages") {
    resultat = quadrillo::PremiersCollages();
  } else if (premier.starts_with("--pic-memoire=")) {
    resultat = quadrillo::PicMemoire(premier.substr(premier.find('=') + 1));
  } else {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  quadrillo::fenetre.reset();
  return resultat;
}
