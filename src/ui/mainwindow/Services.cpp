// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Services.h"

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

}  // namespace quadrillo
