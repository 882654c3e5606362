// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window benchmarks share: a seam that answers every prompt at once,
// and a main that runs Google Benchmark inside a QApplication (offscreen
// unless QT_QPA_PLATFORM says otherwise).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/Dialogues.h"
#include "mainwindow/Services.h"
#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

namespace quadrillo {

// No prompt waits: a message is closed, a question gets reponse (-1: none
// chosen), a dialog is cancelled unless a benchmark says otherwise.
class DialoguesMuets : public Dialogues {
 public:
  explicit DialoguesMuets(int reponse = -1) : reponse_(reponse) {}
  void Message(const QString&) override {}
  int Question(const QString&, const QString&, const QStringList&) override { return reponse_; }
  QString FichierAOuvrir(const QString&, const QString&, const QString&) override { return {}; }
  QString FichierAEnregistrer(const QString&, const QString&, const QString&) override { return {}; }
  int Executer(QDialog&) override { return QDialog::Rejected; }
  std::optional<QColor> ChoisirCouleur(const QColor&) override { return std::nullopt; }
  bool ChoisirImprimante(QPrinter&) override { return false; }
  bool LancerEtAttendre(const QString&, const QStringList&) override { return false; }
  void OuvrirAdresse(const QUrl&, std::function<void()> siEchec) override { siEchec(); }

 private:
  int reponse_;
};

// The services of a window kept in the temporary folder racine: its store
// made there with the defaults (into magasin), the program and documents
// folders beside it.
inline Services ServicesDeMesure(const std::filesystem::path& racine, Dialogues& dialogues,
                                 std::unique_ptr<MagasinIni>& magasin) {
  magasin = std::make_unique<MagasinIni>(racine / "registre.ini");
  Reglages r;
  CreerRegistre(r, *magasin);
  Services s;
  s.dialogues = &dialogues;
  s.magasin = magasin.get();
  s.dossierProgramme = racine / "programme";
  s.dossierDocuments = racine / "documents";
  return s;
}

inline int LancerMesures(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quadrillo
