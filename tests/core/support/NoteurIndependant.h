// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rating of the test's own, written from the levels' definitions and
// sharing no code with the program's techniques: each level's deductions are
// applied, all of them, again and again until nothing more is struck, and the
// problem's level is the first whose deductions finish it.
//   1 Facile: a cell with one possible digit takes it.
//   2 Moyen: besides, a digit with one possible cell in a unit goes there.
//   3 Difficile: besides, a digit of a box confined to one line (or of a line
//     to one box) leaves the rest of that line (box); n cells of a unit holding
//     n digits between them (n = 2..4) take them from the unit's other cells,
//     and n digits found in only n cells of a unit leave those cells nothing else.
//   4 Très difficile: besides, the fish, the wings, the two strong links of one
//     digit joined by cells that see each other, and simple colouring
//     (NoteurIndependantMotifs.h).
//   5 Diabolique: besides, unique rectangle type 1, BUG+1, and chains of one
//     digit or of cells of two digits.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/CompteSolutions.h"

namespace quadrillo::test::independant {

using Unite = std::array<int, 9>;

inline const std::array<Unite, 27>& Unites() {
  static const std::array<Unite, 27> u = [] {
    std::array<Unite, 27> t{};
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) {
        t[i][j] = 9 * i + j;                                       // row i
        t[9 + i][j] = 9 * j + i;                                   // column i
        t[18 + i][j] = 27 * (i / 3) + 3 * (i % 3) + 9 * (j / 3) + j % 3;  // box i
      }
    return t;
  }();
  return u;
}

inline bool Voit(int a, int b) {
  return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

struct Grille {
  std::array<int, 81> v{};             // 0: empty
  std::array<unsigned, 81> possibles{};  // bit d-1 for digit d; 0 once filled

  explicit Grille(const ValeursGrille& g) {
    possibles.fill(0x1FF);
    for (int n = 0; n < 81; ++n)
      if (g[static_cast<size_t>(n)]) Poser(n, g[static_cast<size_t>(n)]);
  }
  void Poser(int n, int d) {
    v[n] = d;
    possibles[n] = 0;
    for (int p = 0; p < 81; ++p)
      if (Voit(n, p)) possibles[p] &= ~(1u << (d - 1));
  }
  bool Finie() const {
    for (int x : v)
      if (!x) return false;
    return true;
  }
  // Strikes the digits of m out of cell n; true when one was there.
  bool Rayer(int n, unsigned m) {
    if (!(possibles[n] & m)) return false;
    possibles[n] &= ~m;
    return true;
  }
};

inline bool Nus(Grille& g) {
  bool fait = false;
  for (int n = 0; n < 81; ++n)
    if (!g.v[n] && std::popcount(g.possibles[n]) == 1) {
      g.Poser(n, std::countr_zero(g.possibles[n]) + 1);
      fait = true;
    }
  return fait;
}

inline bool Caches(Grille& g) {
  bool fait = false;
  for (const Unite& u : Unites())
    for (int d = 1; d <= 9; ++d) {
      int nb = 0, ou = -1;
      for (int n : u)
        if (g.possibles[n] >> (d - 1) & 1) ++nb, ou = n;
      if (nb == 1) g.Poser(ou, d), fait = true;
    }
  return fait;
}

inline bool Intersections(Grille& g) {
  bool fait = false;
  const auto& U = Unites();
  for (int a = 0; a < 27; ++a)
    for (int b = 0; b < 27; ++b) {
      // a box against a line, or a line against a box, that cross
      if ((a >= 18) == (b >= 18)) continue;
      for (int d = 1; d <= 9; ++d) {
        const unsigned m = 1u << (d - 1);
        bool present = false, dehors = false;
        for (int n : U[a]) {
          if (!(g.possibles[n] & m)) continue;
          present = true;
          bool dans = false;
          for (int k : U[b]) dans |= k == n;
          dehors |= !dans;
        }
        if (!present || dehors) continue;
        for (int k : U[b]) {
          bool dans = false;
          for (int n : U[a]) dans |= k == n;
          if (!dans) fait |= g.Rayer(k, m);
        }
      }
    }
  return fait;
}

inline bool SousEnsembles(Grille& g) {
  bool fait = false;
  for (const Unite& u : Unites()) {
    // Naked: subsets of the unit's cells.
    for (unsigned choix = 1; choix < 512; ++choix) {
      const int taille = std::popcount(choix);
      if (taille < 2 || taille > 4) continue;
      unsigned chiffres = 0;
      bool ouvertes = true;
      for (int i = 0; i < 9; ++i)
        if (choix >> i & 1) ouvertes &= g.v[u[i]] == 0, chiffres |= g.possibles[u[i]];
      if (!ouvertes || std::popcount(chiffres) != taille) continue;
      for (int i = 0; i < 9; ++i)
        if (!(choix >> i & 1)) fait |= g.Rayer(u[i], chiffres);
    }
    // Hidden: subsets of the digits.
    for (unsigned chiffres = 1; chiffres < 512; ++chiffres) {
      const int taille = std::popcount(chiffres);
      if (taille < 2 || taille > 4) continue;
      unsigned cases = 0;
      bool absents = true;
      for (int i = 0; i < 9; ++i) {
        if (g.v[u[i]] && (chiffres >> (g.v[u[i]] - 1) & 1)) absents = false;
        if (g.possibles[u[i]] & chiffres) cases |= 1u << i;
      }
      if (!absents || std::popcount(cases) != taille) continue;
      for (int i = 0; i < 9; ++i)
        if (cases >> i & 1) fait |= g.Rayer(u[i], ~chiffres & 0x1FF);
    }
  }
  return fait;
}

}  // namespace quadrillo::test::independant

#include "support/NoteurIndependantMotifs.h"

namespace quadrillo::test::independant {

// The deductions of each level, easiest first.
using Deduction = bool (*)(Grille&);
struct Palier {
  std::vector<Deduction> deductions;
};
inline const std::vector<Palier>& Paliers() {
  static const std::vector<Palier> p = {
      {{Nus}},
      {{Caches}},
      {{Intersections, SousEnsembles}},
      {{Poissons, Ailes, DeuxLiensForts, Coloriage}},
      {{RectangleUnique, BugPlusUn, ChainesX, ChainesXY}},
  };
  return p;
}

// Whether the deductions of levels 1..niveau finish the problem.
inline bool Finit(const ValeursGrille& probleme, int niveau) {
  Grille g(probleme);
  for (bool avance = true; avance && !g.Finie();) {
    avance = false;
    for (int p = 0; p < niveau; ++p)
      for (Deduction d : Paliers()[static_cast<size_t>(p)].deductions) avance |= d(g);
  }
  return g.Finie();
}

// 1..5, the first level whose deductions finish the problem; nothing beyond.
inline std::optional<int> Niveau(const ValeursGrille& probleme) {
  for (int n = 1; n <= static_cast<int>(Paliers().size()); ++n)
    if (Finit(probleme, n)) return n;
  return std::nullopt;
}

}  // namespace quadrillo::test::independant
