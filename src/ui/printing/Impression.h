// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends one printed page to the printer the player chose in the print dialog.

#include <QString>
#include <optional>

#include "printing/MiseEnPage.h"

class QPrinter;

namespace quadrillo {

// The layout's defaults are made for this resolution: an A4 page is then
// 4960 pixels wide and the default grid 13.6 cm.
inline constexpr int ResolutionImpression = 600;

// A printer for the print dialog, or nothing when the system has none.
std::optional<QString> PreparerImprimante(QPrinter& imprimante);

// Prints the page on the whole sheet, at ResolutionImpression where the
// printer accepts it. A PDF file is made in memory and then written safely
// over the chosen file, so a failed write leaves any older file as it was.
// Returns the message for the player when the page was not sent or written,
// nothing once it was.
std::optional<QString> ImprimerPage(QPrinter& imprimante, const GrilleImprimee& grille, const Reglages& r,
                                    ModeImpression mode);

}  // namespace quadrillo
