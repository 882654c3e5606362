// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two halves of the preferences dialog share: how a field reads as
// a number, how a caption names its field, how "9" is measured.

#include <QSize>
#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace quadrillo::preferences {

// The size of "9" in the font a cell draws its digits with, at that size.
QSize Mesurer9(const std::string& nom, int taille, bool gras);

// The integer a field holds, blanks around it allowed.
std::optional<int> Entier(const QLineEdit* champ);

// A font size from TaillePoliceMin to TaillePoliceMax, else nothing.
std::optional<int> TaillePolice(const QLineEdit* champ);

// A caption as a message names it: no "&", no trailing colon or blank.
QString Nom(QString caption);

}  // namespace quadrillo::preferences
