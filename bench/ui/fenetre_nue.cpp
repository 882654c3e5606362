// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up tool: a bare Qt window of the given size,
// marked at its first settled paint as the program is.
//   bench_fenetre_nue WIDTH HEIGHT [texte]
// With "texte" the window shows one line of text, which brings the font
// machinery (fontconfig, a font engine) that any window with a menu pays.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "mainwindow/MarqueAffichage.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget fenetre;
  const QStringList args = QCoreApplication::arguments();
  fenetre.setFixedSize(args.value(1, QStringLiteral("551")).toInt(), args.value(2, QStringLiteral("555")).toInt());
  if (args.value(3) == QLatin1String("texte")) new QLabel(QStringLiteral("Fichier  Édition  Jeu  Aide"), &fenetre);
  quadrillo::MarquerPremierAffichage(fenetre);
  fenetre.show();
  return app.exec();
}
