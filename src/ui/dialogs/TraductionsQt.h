// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in French (file, colour and print dialogs, standard buttons)
// whatever the system's locale: the player reads French everywhere.

class QCoreApplication;

namespace quadrillo {

// Installs Qt's French catalogue on app, found beside the program (its
// "translations" folder, as a Windows installation ships it) or in Qt's own
// folder, and makes French the default locale. False when no catalogue was
// found: Qt's texts then stay as they are.
bool ChargerTraductionsQt(QCoreApplication& app);

}  // namespace quadrillo
