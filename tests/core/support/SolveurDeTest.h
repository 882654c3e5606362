// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' own solver: the program never hands out a solution, so the
// checks of the techniques compute theirs here.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>

#include "board/CompteSolutions.h"

namespace quadrillo::test {

class SolveurDeTest {
 public:
  // The first solution found, digits tried in the order melange gives
  // (ascending without it); nothing when the grid has none.
  static std::optional<ValeursGrille> Resoudre(const ValeursGrille& v, std::mt19937_64* melange = nullptr) {
    SolveurDeTest s;
    s.melange_ = melange;
    for (int n = 0; n < 81; ++n)
      if (v[n] && !s.Poser(n, v[n])) return std::nullopt;
    if (!s.Chercher()) return std::nullopt;
    return s.grille_;
  }

 private:
  bool Poser(int n, int d) {
    const std::uint16_t b = static_cast<std::uint16_t>(1u << (d - 1));
    const int l = n / 9, c = n % 9, s = 3 * (l / 3) + c / 3;
    if ((lignes_[l] | colonnes_[c] | secteurs_[s]) & b) return false;
    lignes_[l] |= b, colonnes_[c] |= b, secteurs_[s] |= b;
    grille_[n] = static_cast<std::uint8_t>(d);
    return true;
  }
  void Oter(int n) {
    const std::uint16_t b = static_cast<std::uint16_t>(~(1u << (grille_[n] - 1)));
    const int l = n / 9, c = n % 9, s = 3 * (l / 3) + c / 3;
    lignes_[l] &= b, colonnes_[c] &= b, secteurs_[s] &= b;
    grille_[n] = 0;
  }
  std::uint16_t Libres(int n) const {
    const int l = n / 9, c = n % 9, s = 3 * (l / 3) + c / 3;
    return static_cast<std::uint16_t>(~(lignes_[l] | colonnes_[c] | secteurs_[s]) & 0x1FF);
  }
  bool Chercher() {
    int meilleure = -1, nbMin = 10;
    for (int n = 0; n < 81; ++n) {
      if (grille_[n]) continue;
      const int nb = std::popcount(Libres(n));
      if (nb < nbMin) meilleure = n, nbMin = nb;
      if (nb == 0) return false;
    }
    if (meilleure < 0) return true;
    std::array<int, 9> ordre = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (melange_) std::shuffle(ordre.begin(), ordre.end(), *melange_);
    const std::uint16_t libres = Libres(meilleure);
    for (int d : ordre) {
      if (!(libres & (1u << (d - 1)))) continue;
      Poser(meilleure, d);
      if (Chercher()) return true;
      Oter(meilleure);
    }
    return false;
  }

  ValeursGrille grille_{};
  std::array<std::uint16_t, 9> lignes_{}, colonnes_{}, secteurs_{};
  std::mt19937_64* melange_ = nullptr;
};

}  // namespace quadrillo::test
