// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window, grid, font and digit sizes can be drawn: a store edited
// by hand or damaged must never give a window too large to build, a grid too
// small to play or digits that fall outside their cell.

#include "settings/Reglages.h"

namespace quadrillo {

inline constexpr int TaillePoliceMin = 1;
inline constexpr int TaillePoliceMax = 200;

// The widest window allowed on a screen that wide: never less than the
// default width, which the program falls back to whatever the screen.
int LargeurFormMaxi(int largeurEcran);

// Whether the window of width T is no taller than hauteurEcran (its height
// follows the width, and not always upwards); the default width always is.
bool HauteurFormTient(int T, int hauteurEcran);

// The window width lies from LargeurFormMin to LargeurFormMaxi(largeurMax),
// and the cell side, borders, lines and window height are those it gives.
bool GrilleDessinable(const Reglages& r, int largeurMax);
// Font size 1 to 200; every digit corner and cursor place inside a cell of
// side DimCase.
bool PetitsChiffresDansLaCase(const Reglages& r);
bool GrandChiffreDansLaCase(const Reglages& r);

// After the store was read: when any of the three checks fails, puts every
// window, grid, font-size and digit-metric setting back to its default (the
// font faces, bold flags and everything else are kept). True when it did.
bool VerifierTaillesLues(Reglages& r, int largeurMax);

// The widest window, T at most, that a largeur x hauteur area shows whole: T
// itself when it fits, LargeurFormMin when nothing does.
int LargeurFormQuiTient(int T, int largeur, int hauteur);

}  // namespace quadrillo
