// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up tool: a bare Qt window of the given size,
// marked at its first settled paint as the program is.
//   bench_fenetre_nue WIDTH HEIGHT

#include <QApplication>
#include <QWidget>

#include "mainwindow/MarqueAffichage.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget fenetre;
  const QStringList args = QCoreApplication::arguments();
  fenetre.setFixedSize(args.value(1, QStringLiteral("551")).toInt(), args.value(2, QStringLiteral("555")).toInt());
  quadrillo::MarquerPremierAffichage(fenetre);
  fenetre.show();
  return app.exec();
}
