// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid as the techniques see it: 81 values and, for each empty cell, the
// set of digits still possible there. Small and copyable, so that a rating
// can play a whole ladder on a copy without touching the game.

#include <array>
#include <cstdint>
#include <string>

#include "aids/Candidats.h"
#include "board/CompteSolutions.h"
#include "board/Geometrie.h"
#include "program/Partie.h"

namespace quadrillo {

// The 27 units: rows 0..8, columns 9..17, sectors 18..26, cells ascending.
inline constexpr int NbUnites = 27;
using TableUnites = std::array<std::array<std::int8_t, 9>, NbUnites>;
const TableUnites& CasesDesUnites();
// The 20 peers of each cell, ascending.
const std::array<std::array<std::int8_t, 20>, 81>& PairsDesCases();
// The row, column and sector unit numbers (0..26) of each cell.
const std::array<std::array<std::int8_t, 3>, 81>& UnitesDesCases();
// Whether two distinct cells see each other (same row, column or sector).
bool SeVoient(int a, int b);

// Kind of a unit number: EnLigne, EnColonne or EnSecteur; its index 0..8.
constexpr int SensDeLUnite(int u) { return u < 9 ? EnLigne : (u < 18 ? EnColonne : EnSecteur); }
constexpr int IndiceDeLUnite(int u) { return u % 9; }

constexpr MasqueChiffres BitDe(int chiffre) { return static_cast<MasqueChiffres>(1u << (chiffre - 1)); }

struct GrilleMasques {
  ValeursGrille valeurs{};                   // 0 for an empty cell
  std::array<MasqueChiffres, 81> masques{};  // possible digits; 0 for a filled cell

  bool Possible(int n, int chiffre) const { return (masques[n] & BitDe(chiffre)) != 0; }
  // Writes the value and takes the digit off the cell's peers.
  void Placer(int n, int chiffre);
  // Takes one possible digit off an empty cell.
  void Rayer(int n, int chiffre) { masques[n] = static_cast<MasqueChiffres>(masques[n] & ~BitDe(chiffre)); }
  bool Finie() const;
  // An empty cell with no possible digit, or a unit where a missing digit has no place.
  bool Bloquee() const;

  friend bool operator==(const GrilleMasques&, const GrilleMasques&) = default;
};

// Values as given, each empty cell with the digits no peer holds.
GrilleMasques GrilleDeValeurs(const ValeursGrille& valeurs);
// 81 characters row by row: '1'..'9' a value, anything else an empty cell.
GrilleMasques GrilleDeTexte(const std::string& texte);
// The game as it stands: singles are values; an open cell holds its possible
// digits less its struck-out ones, as every aid computes them.
GrilleMasques GrilleDeLaPartie(const Partie& partie);

}  // namespace quadrillo
