// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/GenerationHasard.h"

#include <QProgressDialog>
#include <QTimer>
#include <limits>

namespace quadrillo {

namespace {

constexpr std::chrono::milliseconds AvantLaBoite{500};

}  // namespace

// Both niveau and the array behind niveaux are used by the worker without being copied, so the
// caller must keep them alive until this object is destroyed.
GenerationHasard::GenerationHasard(QWidget* fenetre, const DefinitionNiveau& niveau,
                                   std::span<const DefinitionNiveau> niveaux, std::uint64_t graine,
                                   std::chrono::milliseconds delai) {
  boite_ = new QProgressDialog(
        QStringLiteral("Recherche d'un problème « %1 »…").arg(QString::fromUtf8(niveau.nom)),
        QStringLiteral("Annuler"), 0, 0, fenetre);
  boite_->setWindowTitle(QStringLiteral("Nouveau problème au hasard"));
  boite_->setWindowModality(Qt::WindowModal);
  // Shown by our timer only: a quick problem must not flash a box.
  boite_->setMinimumDuration(std::numeric_limits<int>::max());
  boite_->setAutoReset(false);
  boite_->setAutoClose(false);
  boite_->hide();
  connect(boite_, &QProgressDialog::canceled, this, &GenerationHasard::Annuler);
  // The box is the timer's context object, so deleting it within the 500 ms also drops the pending
  // show.
  QTimer::singleShot(AvantLaBoite, boite_, [b = boite_] { b->show(); });

  // The search is handed a pointer to annule_, which Annuler and the destructor set from the
  // window's thread; hence the atomic.
  ArretGeneration arret{&annule_, std::chrono::steady_clock::now() + delai};
  fil_ = std::thread([this, &niveau, niveaux, graine, arret] {
    const ProblemeGenere r = GenererProbleme(niveau, graine, arret, niveaux);
    // Posted to this object: dropped if it is destroyed before it is delivered.
    QMetaObject::invokeMethod(this, [this, r] { emit Termine(r); }, Qt::QueuedConnection);
  });
}

GenerationHasard::~GenerationHasard() {
  // Raised before the join, which would otherwise wait for a search nobody has told to stop.
  annule_ = true;
  if (fil_.joinable()) fil_.join();
  // The parent window may have deleted the box already; the QPointer is then null and the delete
  // does nothing.
  delete boite_;
}

QProgressDialog* GenerationHasard::Boite() const { return boite_ && boite_->isVisible() ? boite_.data() : nullptr; }

}  // namespace quadrillo
