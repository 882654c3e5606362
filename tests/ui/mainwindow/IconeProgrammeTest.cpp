// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "mainwindow/IconeProgramme.h"

namespace quadrillo::test {
namespace {

// Each size its own colour, so that a pixmap tells which picture it came from.
TEST(IconeParesseuse, ChaqueTailleDeSonDessin) {
  QTemporaryDir dossier;
  // arg() puts the side in place of %1: 16 gives icone-16.png.
  const QString modele = dossier.filePath(QStringLiteral("icone-%1.png"));
  const QList<int> cotes{16, 32, 64};
  const QList<QColor> couleurs{Qt::red, Qt::green, Qt::blue};
  for (int i = 0; i < cotes.size(); ++i) {
    QImage im(cotes[i], cotes[i], QImage::Format_RGB32);
    im.fill(couleurs[i]);
    ASSERT_TRUE(im.save(modele.arg(cotes[i])));
  }
  // The last argument is the one size the icon reports, although three pictures exist.
  const QIcon icone = IconeParesseuse(modele, cotes, 32);
  EXPECT_EQ(icone.availableSizes(), QList<QSize>{QSize(32, 32)});
  struct Cas {
    int cote;
    QColor couleur;
    int obtenu;
  };
  // 20 has no picture of its own: it comes from the next larger one, the green 32, reduced to 20.
  // 300 is beyond the largest, so the blue 64 is returned at its own size and not enlarged.
  for (const Cas& c : {Cas{16, Qt::red, 16}, Cas{20, Qt::green, 20}, Cas{64, Qt::blue, 64}, Cas{300, Qt::blue, 64}}) {
    const QImage im = icone.pixmap(QSize(c.cote, c.cote), 1.0).toImage();
    EXPECT_EQ(im.width(), c.obtenu) << c.cote;
    EXPECT_EQ(im.pixelColor(im.width() / 2, im.height() / 2), c.couleur) << c.cote;
  }
}

}  // namespace
}  // namespace quadrillo::test
