// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up timing tool only: when the environment variable
// QUADRILLO_MARQUE_AFFICHAGE is set, prints one line on the standard output
// once the window's first paints have settled (nothing painted for a quarter
// of a second):
//   affiche <steady clock at the end of the last paint, ns> <peak memory, kB>
//           <processor time of all its threads by then, us>
// The processor time does not move with the machine's load as the clock
// does (on Windows, where std::clock counts wall time, it is the clock's).
// Without the variable it does nothing at all.

class QWidget;

namespace quadrillo {

void MarquerPremierAffichage(QWidget& fenetre);

}  // namespace quadrillo
