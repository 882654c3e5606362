// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <memory>

#include "mainwindow/StyleParesseux.h"

namespace quadrillo::test {
namespace {

// The deferred arrows are the style's own: the same sizes, the same pixels;
// any other picture comes straight from the style.
TEST(StyleParesseux, FlechesCommeLeStyle) {
  StyleParesseux style(QStyleFactory::create(QStringLiteral("Fusion")));
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QMenuBar barre;
  for (const auto quoi : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                          QStyle::SP_DialogOkButton}) {
    const QIcon differee = style.standardIcon(quoi, nullptr, &barre);
    const QIcon attendue = fusion->standardIcon(quoi, nullptr, &barre);
    EXPECT_FALSE(differee.isNull()) << quoi;
    EXPECT_EQ(differee.availableSizes(), attendue.availableSizes()) << quoi;
    for (int cote : {8, 16, 32})
      EXPECT_EQ(differee.pixmap(cote, cote).toImage(), attendue.pixmap(cote, cote).toImage()) << quoi << " " << cote;
  }
}

}  // namespace
}  // namespace quadrillo::test
