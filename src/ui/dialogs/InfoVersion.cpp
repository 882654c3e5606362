// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/InfoVersion.h"

#include <QSysInfo>
#include <QtGlobal>

#include "ConfigProgramme.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>
#endif

namespace quadrillo {

#ifdef Q_OS_WIN
// Goes from the program's own path to its version block, then to the block's first language entry,
// which names the string table to read; a failure at any step gives an empty string.
QString GetInfoVersion() {
  wchar_t chemin[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, chemin, MAX_PATH);
  // A result equal to the buffer size means the path was cut short, so it counts as a failure like
  // 0.
  if (n == 0 || n >= MAX_PATH) return {};
  DWORD inutile = 0;
  const DWORD taille = GetFileVersionInfoSizeW(chemin, &inutile);
  if (taille == 0) return {};
  std::vector<unsigned char> bloc(taille);
  if (!GetFileVersionInfoW(chemin, 0, taille, bloc.data())) return {};
  struct Traduction {
    WORD langue, page;
  };
  Traduction* t = nullptr;
  UINT longueur = 0;
  // On success t points into bloc rather than to a copy, and longueur is in bytes, hence the check
  // against one whole entry.
  if (!VerQueryValueW(bloc.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&t), &longueur) ||
      longueur < sizeof(Traduction))
    return {};
  // The table's name is both numbers as four hex digits each: langue 0x040C and page 0x04B0 give
  // "040c04b0".
  const QString cle = QStringLiteral("\\StringFileInfo\\%1%2\\FileVersion")
                          .arg(t->langue, 4, 16, QLatin1Char('0'))
                          .arg(t->page, 4, 16, QLatin1Char('0'));
  wchar_t* valeur = nullptr;
  if (!VerQueryValueW(bloc.data(), reinterpret_cast<const wchar_t*>(cle.utf16()), reinterpret_cast<void**>(&valeur),
                      &longueur) ||
      longueur == 0)
    return {};
  // valeur also points into bloc, so the text is copied out before bloc is freed.
  return QString::fromWCharArray(valeur).trimmed();
}
#else
QString GetInfoVersion() { return QStringLiteral(QUADRILLO_VERSION); }
#endif

// The architecture is the one the program was built for: a 32-bit build on 64-bit Windows says 32
// bits.
QString LignePlateforme() { return LignePlateforme(QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture()); }

QString LignePlateforme(const QString& noyau, const QString& architecture) {
  if (noyau == QLatin1String("winnt")) {
    if (architecture == QLatin1String("x86_64")) return QStringLiteral("Pour Windows 64 bits");
    if (architecture == QLatin1String("i386")) return QStringLiteral("Pour Windows 32 bits");
    return QStringLiteral("Pour Windows ") + architecture.toUpper();
  }
  // An unlisted kernel name only gains a capital ("openbsd" gives "Openbsd").
  QString systeme;
  if (noyau == QLatin1String("linux"))
    systeme = QStringLiteral("Linux");
  else if (noyau == QLatin1String("darwin"))
    systeme = QStringLiteral("macOS");
  else if (noyau == QLatin1String("freebsd"))
    systeme = QStringLiteral("FreeBSD");
  else if (!noyau.isEmpty())
    systeme = noyau.left(1).toUpper() + noyau.mid(1);
  else
    systeme = QStringLiteral("?");
  QString processeur = architecture.toUpper();
  if (architecture == QLatin1String("x86_64"))
    processeur = QStringLiteral("x86-64");
  else if (architecture == QLatin1String("i386"))
    processeur = QStringLiteral("x86");
  // Without a processor the line ends at the system, with no trailing space.
  return processeur.isEmpty() ? QStringLiteral("Pour ") + systeme : QStringLiteral("Pour %1 %2").arg(systeme, processeur);
}

namespace {

// Clang is tested first because it can define __GNUC__ as well, and MinGW before plain GCC for the
// same reason.
QString Compilateur() {
#if defined(__clang__)
  return QStringLiteral("Clang %1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__MINGW64__)
  return QStringLiteral("MinGW-w64 GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#elif defined(__GNUC__)
  return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#elif defined(_MSC_VER)
  // 1938 gives "19.38"; the padding keeps 1900 as "19.00".
  return QStringLiteral("MSVC %1.%2").arg(_MSC_VER / 100).arg(_MSC_VER % 100, 2, 10, QLatin1Char('0'));
#else
  return QStringLiteral("C++");
#endif
}

}  // namespace

QString LigneOutils() { return QStringLiteral("avec : %1, Qt %2").arg(Compilateur(), QStringLiteral(QT_VERSION_STR)); }

}  // namespace quadrillo
