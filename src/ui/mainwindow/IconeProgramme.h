// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, drawn in several sizes, decoded only when a size is
// asked for: a start decodes one picture instead of seven.

#include <QIcon>
#include <QList>
#include <QString>

namespace quadrillo {

// modele holds "%1" where the side goes (":/icones/quadrillo-%1.png");
// cotes are the sides drawn, ascending. The icon names one size, annonce, as
// available: the one a window manager that takes every available size is
// given. Any size asked for comes from the smallest picture at least as large
// (the largest beyond), decoded then and kept.
QIcon IconeParesseuse(const QString& modele, const QList<int>& cotes, int annonce);

// The program's own icon, from the resources of the executable.
QIcon IconeProgramme();

}  // namespace quadrillo
