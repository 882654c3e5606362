// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Services.h"

#include <algorithm>

#include "disk/CheminTexte.h"

namespace quadrillo {

std::filesystem::path VersChemin(const QString& s) {
#ifdef Q_OS_WIN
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

std::optional<std::uint64_t> RetirerGraine(QStringList& arguments, std::vector<std::string>& argumentsBruts) {
  const QString option = QStringLiteral("--graine");
  std::optional<std::uint64_t> graine;
  if (const qsizetype i = arguments.indexOf(option); i >= 0) {
    bool nombre = false;
    const qulonglong n = arguments.value(i + 1).toULongLong(&nombre);
    if (nombre) graine = n;
    arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
  }
  for (auto it = argumentsBruts.begin(); it != argumentsBruts.end(); ++it) {
    if (*it != "--graine") continue;
    argumentsBruts.erase(it, it + std::min<std::ptrdiff_t>(2, argumentsBruts.end() - it));
    break;
  }
  return graine;
}

}  // namespace quadrillo
