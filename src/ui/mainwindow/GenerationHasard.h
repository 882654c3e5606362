// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random problem made on a thread of its own, so that the window keeps
// drawing; after half a second a box offers to cancel it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

#include "puzzles/GenerateurProblemes.h"

class QProgressDialog;
class QWidget;

namespace quadrillo {

// What the player is told when no problem of the level came in time.
QString MessageHorsDelai(const DefinitionNiveau& niveau);

class GenerationHasard : public QObject {
  Q_OBJECT
 public:
  // Starts at once. Termine comes exactly once, on the window's thread,
  // unless the object is destroyed first (which cancels and waits).
  GenerationHasard(QWidget* fenetre, const DefinitionNiveau& niveau, std::span<const DefinitionNiveau> niveaux,
                   std::uint64_t graine, std::chrono::milliseconds delai);
  ~GenerationHasard() override;

  void Annuler() { annule_ = true; }
  // The box with the cancel button, once shown; nullptr before.
  QProgressDialog* Boite() const;

 signals:
  void Termine(const quadrillo::ProblemeGenere& resultat);

 private:
  std::atomic<bool> annule_{false};
  QPointer<QProgressDialog> boite_;
  std::thread fil_;
};

}  // namespace quadrillo
