// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the About box says of the program itself: its version, the platform
// it runs on and the toolchain that built it.

#include <QString>

namespace quadrillo {

// The "FileVersion" of the running program's version information (on
// Windows, read from its version resource; elsewhere the build's version).
// Empty when the program carries none.
QString GetInfoVersion();

// "Pour Windows 64 bits", "Pour Linux x86-64"...: the system and the program's processor.
QString LignePlateforme();
// The same from a kernel type and a processor architecture as QSysInfo names
// them ("winnt", "linux", "darwin"...; "x86_64", "i386", "arm64"...).
QString LignePlateforme(const QString& noyau, const QString& architecture);

// "avec : " and the compiler and Qt version the program was built with.
QString LigneOutils();

}  // namespace quadrillo
