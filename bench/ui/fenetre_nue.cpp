// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up tool: a bare Qt window of the given size,
// marked at its first settled paint as the program is.
//   bench_fenetre_nue WIDTH HEIGHT [texte|menus]
// With "texte" the window shows one line of text, which brings the font
// machinery (fontconfig, a font engine) that any window with a menu pays.
// With "menus" it is a main window whose menu bar holds the program's five
// menu titles, empty: the floor of a window built as the program's is.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "mainwindow/MarqueAffichage.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const QString genre = args.value(3);
  QMainWindow principale;
  QWidget simple;
  QWidget& fenetre = genre == QLatin1String("menus") ? static_cast<QWidget&>(principale) : simple;
  fenetre.setFixedSize(args.value(1, QStringLiteral("551")).toInt(), args.value(2, QStringLiteral("555")).toInt());
  if (genre == QLatin1String("texte")) new QLabel(QStringLiteral("Fichier  Édition  Jeu  Aide"), &fenetre);
  if (genre == QLatin1String("menus")) {
    principale.setCentralWidget(new QWidget);
    for (const char* titre : {"&Fichier", "&Edition", "&Jeu", "&Points de reprise", "&Aide"})
      principale.menuBar()->addMenu(QString::fromUtf8(titre));
  }
  quadrillo::MarquerPremierAffichage(fenetre);
  fenetre.show();
  return app.exec();
}
