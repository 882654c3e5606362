// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed page, drawn on any painter whose device is in printer pixels:
// a printer, a PDF writer, or an image in the tests.

#include "printing/MiseEnPage.h"

class QPainter;

namespace quadrillo {

// Draws the title, the digits the mode asks for and the grid lines, last so
// that they lie on top. Fonts are in points on the painter's own resolution;
// everything is clipped to the page, whatever the settings.
void DessinerPage(QPainter& p, int largeurPage, const GrilleImprimee& grille, const Reglages& r,
                  ModeImpression mode);

// The twenty lines of the grid with its corner at (Mg, Mh), filled with the
// painter's current brush.
void DessinerLaGrille(QPainter& p, Pixels Mg, Pixels Mh, const Reglages& r);

}  // namespace quadrillo
