// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbering of the 81 cells (n = 9*row + column), rows, columns and sectors,
// and the lists of the cells of a unit, always in ascending cell order.
// Inputs are trusted to be in range (0..80 for a cell, 0..8 for a unit).

#include <array>

namespace quadrillo {

using ListeCases = std::array<int, 9>;

inline constexpr int EnLigne = 1;
inline constexpr int EnColonne = 2;
inline constexpr int EnSecteur = 3;

constexpr int LigneDe(int n) { return n / 9; }
constexpr int ColonneDe(int n) { return n % 9; }
constexpr int SecteurDe(int n) { return 3 * (LigneDe(n) / 3) + ColonneDe(n) / 3; }
constexpr int PremiereCaseDuSecteur(int s) { return 27 * (s / 3) + 3 * (s % 3); }

void LesCasesDeLaLigneDUneCase(int LaCase, ListeCases& cases);
void LesCasesDeLaColonneDUneCase(int LaCase, ListeCases& cases);
void LesCasesDuSecteurDUneCase(int LaCase, ListeCases& cases);
void LesCasesDeLaLigne(int Ligne, ListeCases& cases);
void LesCasesDeLaColonne(int Colonne, ListeCases& cases);
void LesCasesDuSecteur(int Secteur, ListeCases& cases);

// One unit of the grid: its kind (EnLigne, EnColonne, EnSecteur), its
// number 0..8 and its cells in ascending order.
struct Unite {
  int sens;
  int numero;
  ListeCases cases;
};

// The 27 units, every rule's list: the nine rows, then the nine columns,
// then the nine sectors.
const std::array<Unite, 27>& LesUnites();

// Index (0..8) of the first of the nine entries equal to ch, or -1.
int Dans(const ListeCases& tabl, int ch);

// Grid layout on screen: the panel's side and a cell's top-left offset in it.
struct MesuresGrille {
  int DimCase;
  int dimBord;
  int dimEtroit;
  int dimLarge;
  int dimBordRight;
};
int CotePanneau(const MesuresGrille& m);
// Offset of column (or row) i, 0..8, in the panel.
int PositionCase(const MesuresGrille& m, int i);

}  // namespace quadrillo
