// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests run headless on Qt's offscreen platform unless told otherwise,
// with Qt's French texts loaded and the buttons' letters answering as in the
// program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "dialogs/LettresImmediates.h"
#include "dialogs/TraductionsQt.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#ifdef _WIN32
  // The offscreen platform's font folder has no Arial: its metric twins stand
  // in, as fontconfig gives them on Linux.
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
#endif
  // As the program does: Qt's own texts in French, letters that answer at once.
  quadrillo::ChargerTraductionsQt(app);
  quadrillo::RepondreAuxLettresAussitot(app);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
