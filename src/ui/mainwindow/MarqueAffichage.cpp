// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MarqueAffichage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <ctime>
#include <cstdio>

namespace quadrillo {

namespace {

// The kernel's high-water mark of this process's resident memory.
long long PicMemoireKo() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& ligne : f.readAll().split('\n'))
    if (ligne.startsWith("VmHWM:")) return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// Sees every delivery that paints the window: an expose of its native window
// or an update request of the widget. Each one is delivered from here so that
// its end, the flush to the screen included, can be dated.
class Marqueur : public QObject {
 public:
  explicit Marqueur(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {
    calme_.setSingleShot(true);
    calme_.setInterval(250);
    connect(&calme_, &QTimer::timeout, this, [this] {
      if (!dernier_) return;
      std::printf("affiche %lld %lld %lld\n", dernier_, PicMemoireKo(), cpu_);
      std::fflush(stdout);
      qApp->removeEventFilter(this);
    });
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* event) override {
    const bool fenetre = objet == &fenetre_ || objet == fenetre_.windowHandle();
    if (dedans_ || !fenetre || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
      return false;
    dedans_ = true;
    QCoreApplication::sendEvent(objet, event);
    dedans_ = false;
    dernier_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
    cpu_ = static_cast<long long>(static_cast<double>(std::clock()) * 1e6 / CLOCKS_PER_SEC);
    calme_.start();
    return true;
  }

 private:
  QWidget& fenetre_;
  QTimer calme_;
  bool dedans_ = false;
  long long dernier_ = 0;
  long long cpu_ = 0;  // processor time of the whole process by then, us
};

}  // namespace

void MarquerPremierAffichage(QWidget& fenetre) {
  if (qEnvironmentVariableIsEmpty("QUADRILLO_MARQUE_AFFICHAGE")) return;
  new Marqueur(fenetre);
}

}  // namespace quadrillo
