// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cell size, grid lines and window height from the window width, and the
// places of the digits and cursor bars inside a cell from the measured size of
// the text "9". Pure arithmetic: the caller measures the text.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>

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

// The size settings fall in three groups: what the window width decides, and
// what each of the two digit fonts decides.
enum class GroupeTaille { Grille, Petits, Grand };

// What bounds a size setting in a sound store (see BornesTailles.h).
enum class BorneTaille {
  Grille,        // what RecalculerDimCase gives for the window width
  TaillePolice,  // a font size, TaillePoliceMin to TaillePoliceMax
  Mesure,        // the measured "9": any value
  Point,         // a digit's corner: a pixel of the cell
  Place,         // a cursor place or divide: may lie on the cell's far edge
  Hauteur,       // a cursor bar: 1 to two cells long
};

struct ChampTaille {
  std::variant<int Reglages::*, PlacesChiffres Reglages::*, PlacesCurseurX Reglages::*, PlacesCurseurY Reglages::*>
      champ;
  GroupeTaille groupe;
  BorneTaille borne;
};

// Every window, grid, font-size and digit-metric setting, taken from the
// settings' table: the reset of a damaged store, its range check and the
// copies of a computed set all go through these rows.
#define QUADRILLO_SANS_TAILLE(...)
#define QUADRILLO_TAILLE(type, champ, defaut, valeur, nom, groupe, borne) {&Reglages::champ, groupe, borne},
#define QUADRILLO_TAILLES(type, champ, defaut, valeur, base, premier, groupe, borne) {&Reglages::champ, groupe, borne},
inline constexpr ChampTaille ChampsTailles[] = {QUADRILLO_REGLAGES_PRINCIPAUX(
    QUADRILLO_SANS_TAILLE, QUADRILLO_SANS_TAILLE, QUADRILLO_TAILLE, QUADRILLO_TAILLES, QUADRILLO_SANS_TAILLE,
    QUADRILLO_SANS_TAILLE)};
#undef QUADRILLO_SANS_TAILLE
#undef QUADRILLO_TAILLE
#undef QUADRILLO_TAILLES

// The values a row names in r: the one integer, or every element of a list
// (but element 0 of the small-digit places, which no digit uses).
std::span<int> Valeurs(Reglages& r, const ChampTaille& c);
std::span<const int> Valeurs(const Reglages& r, const ChampTaille& c);
// Copies the rows of one group (every row when groupe is empty) from de to vers.
void CopierTailles(Reglages& vers, const Reglages& de, std::optional<GroupeTaille> groupe);

// A grid for a window width: only the rows of the group Grille, and the font
// sizes, in points, that follow from its cell side (TailPolicePetit and
// TailPoliceGrand), mean anything.
struct DimensionsGrille : Reglages {};

// The grid for a window width T of at least LargeurFormMin: the cell side whose
// nine cells, lines and borders fill 90 % of T exactly when one does, else the
// first estimate (or the first side that reaches it, searching upwards).
DimensionsGrille RecalculerDimCase(int T);
// Sets the window and grid sizes; the fonts are left alone.
void AppliquerDimensions(Reglages& r, const DimensionsGrille& d);

// The small-digit settings of one font, as the preferences compute them: the
// face, size and bold flag and the rows of the group Petits; nothing else in
// it means anything.
struct JeuPetitsChiffres : Reglages {};
// The same for the big digit and the group Grand.
struct JeuGrandChiffre : Reglages {};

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
