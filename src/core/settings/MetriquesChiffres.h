// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cell size, grid lines and window height from the window width, and the
// places of the digits and cursor bars inside a cell from the measured size of
// the text "9". Pure arithmetic: the caller measures the text.

#include <array>
#include <string>

#include "settings/Reglages.h"

namespace quadrillo {

inline constexpr int PcentPanel1SurForm = 90;
inline constexpr int PcentDimCaseDurPanel1 = 11;
inline constexpr int PcentBordGaucheSurCase = 6;
inline constexpr int PcentBordDroitSurcase = 4;
inline constexpr int PcentTraitFinSurCase = 4;
inline constexpr int PcentTraitEpaisSurCase = 10;
inline constexpr int PcentPolicePetitSurCase = 19;
inline constexpr int PcentPoliceGrandSurCase = 60;

// The narrowest window whose grid the search below lays out soundly.
inline constexpr int LargeurFormMin = 93;

struct DimensionsGrille {
  int DimCase = 0;
  int dimBord = 0;
  int dimBordRight = 0;
  int dimEtroit = 0;
  int dimLarge = 0;
  int TailleHorizontaleForm = 0;
  int TailleVerticaleForm = 0;
  // The font sizes, in points, that follow from the cell side.
  int TailPolicePetit = 0;
  int TailPoliceGrand = 0;
};

// The grid for a window width T of at least LargeurFormMin: the cell side whose
// nine cells, lines and borders fill 90 % of T exactly when one does, else the
// first estimate (or the first side that reaches it, searching upwards).
DimensionsGrille RecalculerDimCase(int T);
// Sets the window and grid sizes; the fonts are left alone.
void AppliquerDimensions(Reglages& r, const DimensionsGrille& d);

// The small-digit settings of one font, as the preferences compute them.
struct JeuPetitsChiffres {
  std::string PolicePetitCaracteres;
  int TailPolicePetit = 0;
  bool BoldPetit = false;
  int SizeXPetitChiffre = 0;
  int SizeYPetitChiffre = 0;
  std::array<int, 10> PosXChiffre{};  // index 0 unused
  std::array<int, 10> PosYChiffre{};
  int CntrXPetitChiffreG = 0;
  int CntrXPetitChiffreM = 0;
  int CntrXPetitChiffreD = 0;
  std::array<int, 4> PosXPetitCurs{};
  std::array<int, 3> PosYPetitCurs{};
  int HauteurPetitCurs = 0;
};

struct JeuGrandChiffre {
  std::string PoliceGrandCaracteres;
  int TailPoliceGrand = 0;
  bool BoldGrand = false;
  int SizeXGrandChiffre = 0;
  int SizeYGrandChiffre = 0;
  int PosXGrandChiffre = 0;
  int PosYGrandChiffre = 0;
  int CntrXGrandChiffre = 0;
  int PosXGrandCurs0 = 0;
  int PosXGrandCurs1 = 0;
  int PosYGrandCurs = 0;
  int HauteurGrandCurs = 0;
};

// Places the nine small digits of a "9" measuring SX x SY pixels in a cell of
// side DimCase (W: the width of the picture they are drawn in, the cell side).
// A font too wide for the cell gives negative gaps: they are returned as such.
JeuPetitsChiffres CalculerPetitsChiffres(const std::string& police, int taille, bool gras, int DimCase, int W,
                                         int SX, int SY);
// Centres the big digit in a W x H picture.
JeuGrandChiffre CalculerGrandChiffre(const std::string& police, int taille, bool gras, int W, int H, int SX, int SY);

void AppliquerPetitsChiffres(Reglages& r, const JeuPetitsChiffres& j);
void AppliquerGrandChiffre(Reglages& r, const JeuGrandChiffre& j);
// The sets the settings hold now.
JeuPetitsChiffres PetitsChiffresDe(const Reglages& r);
JeuGrandChiffre GrandChiffreDe(const Reglages& r);

}  // namespace quadrillo
