// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Services.h"

#include <algorithm>

#include "disk/CheminTexte.h"

namespace quadrillo {

std::filesystem::path VersChemin(const QString& s) {
#ifdef Q_OS_WIN
  // Windows would read a narrow string in the active code page, so the path is built from wide
  // text, its native form there.
  return std::filesystem::path(s.toStdWString());
#else
  return std::filesystem::path(s.toStdString());
#endif
}

QString DeChemin(const std::filesystem::path& p) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(p.wstring());
#else
  return QString::fromStdString(p.string());
#endif
}

QString DeTexteDeChemin(const std::string& utf8) {
  const auto p = CheminSiValide(utf8);
  return p ? DeChemin(*p) : QString::fromStdString(utf8);
}

std::vector<std::string> ArgumentsBruts(int argc, char* argv[]) {
  std::vector<std::string> bruts;
#ifndef Q_OS_WIN
  for (int i = 1; i < argc; ++i) bruts.emplace_back(argv[i]);
#else
  (void)argc;
  (void)argv;
#endif
  return bruts;
}

OptionGraine RetirerGraine(QStringList& arguments, std::vector<std::string>& argumentsBruts) {
  const QString option = QStringLiteral("--graine");
  OptionGraine lue;
  // Only an argument equal to the option matches, and only its first occurrence is handled.
  const qsizetype i = arguments.indexOf(option);
  if (i < 0) return lue;
  bool nombre = false;
  // With the option last, value() gives an empty string instead of reading past the end; the
  // conversion then fails and nombre stays false.
  const qulonglong n = arguments.value(i + 1).toULongLong(&nombre);
  // A file named after the option is still opened.
  const qsizetype retires = nombre ? 2 : 1;
  if (nombre) {
    lue.graine = n;
  } else {
    lue.refus = QStringLiteral("L'option --graine attend un nombre, par exemple « --graine 42 »");
    lue.refus += i + 1 < arguments.size() ? QStringLiteral(" : « %1 » n'en est pas un.").arg(arguments[i + 1])
                                          : QStringLiteral(".");
  }
  // Removed only now, because the refusal text above quotes the argument after the option.
  arguments.remove(i, retires);
  // The raw list is searched separately, as it can be empty. The count is capped at its end:
  // "--graine", "42", "a" leaves "a", and a lone "--graine" leaves nothing.
  const auto brut = std::find(argumentsBruts.begin(), argumentsBruts.end(), "--graine");
  if (brut != argumentsBruts.end())
    argumentsBruts.erase(brut, brut + std::min<std::ptrdiff_t>(retires, argumentsBruts.end() - brut));
  return lue;
}

}  // namespace quadrillo
