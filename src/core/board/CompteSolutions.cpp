// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CompteSolutions.h"

#include <bit>

#include "board/Geometrie.h"

namespace quadrillo {

namespace {

constexpr std::uint16_t Tous = 0x1FF;

// Exact cover over bit masks: each row, column and sector keeps the digits it
// still lacks; the search always branches on the cell with the fewest digits
// left, and places at once a digit that fits only one cell of a unit, so that
// the hardest 17-given problems take a few hundred nodes instead of millions.
class Recherche {
 public:
  explicit Recherche(int limite) : limite_(limite) {}

  bool Poser(int n, int d) {
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << (d - 1));
    const int l = LigneDe(n), c = ColonneDe(n), s = SecteurDe(n);
    if (!(libresLigne_[l] & libresColonne_[c] & libresSecteur_[s] & bit)) return false;
    valeurs_[n] = static_cast<std::uint8_t>(d);
    libresLigne_[l] &= static_cast<std::uint16_t>(~bit);
    libresColonne_[c] &= static_cast<std::uint16_t>(~bit);
    libresSecteur_[s] &= static_cast<std::uint16_t>(~bit);
    return true;
  }

  // Counts on this state, which it changes: branches work on copies.
  void Chercher() {
    if (trouvees_ >= limite_ || !Deduire()) return;
    int meilleure = -1, nbMin = 10;
    for (int n = 0; n < 81; ++n) {
      if (valeurs_[n]) continue;
      const int nb = std::popcount(Possibles(n));
      if (nb < nbMin) {
        nbMin = nb;
        meilleure = n;
        if (nb <= 2) break;
      }
    }
    if (meilleure < 0) {
      ++trouvees_;
    } else {
      for (std::uint16_t m = Possibles(meilleure); m && trouvees_ < limite_; m &= static_cast<std::uint16_t>(m - 1)) {
        Recherche essai = *this;
        essai.Poser(meilleure, std::countr_zero(m) + 1);
        essai.Chercher();
        trouvees_ = essai.trouvees_;
      }
    }
  }

  int Trouvees() const { return trouvees_; }

 private:
  std::uint16_t Possibles(int n) const {
    return libresLigne_[LigneDe(n)] & libresColonne_[ColonneDe(n)] & libresSecteur_[SecteurDe(n)];
  }

  // Places every forced digit (one left in a cell, or one place left in a
  // unit) until none is; false on a contradiction.
  bool Deduire() {
    for (bool pose = true; pose;) {
      pose = false;
      for (int n = 0; n < 81; ++n) {
        if (valeurs_[n]) continue;
        const std::uint16_t m = Possibles(n);
        if (!m) return false;
        if (std::has_single_bit(m)) {
          Poser(n, std::countr_zero(m) + 1);
          pose = true;
        }
      }
      if (pose) continue;
      for (const Unite& u : LesUnites()) {
        const ListeCases& unite = u.cases;
        std::uint16_t unefois = 0, plusieurs = 0, places = 0;
        for (int n : unite) {
          if (valeurs_[n]) {
            places |= static_cast<std::uint16_t>(1u << (valeurs_[n] - 1));
            continue;
          }
          const std::uint16_t m = Possibles(n);
          plusieurs |= unefois & m;
          unefois |= m;
        }
        if ((unefois | places) != Tous) return false;
        const std::uint16_t seuls = unefois & static_cast<std::uint16_t>(~plusieurs);
        if (!seuls) continue;
        for (int n : unite) {
          if (valeurs_[n] || !(Possibles(n) & seuls)) continue;
          const std::uint16_t m = Possibles(n) & seuls;
          if (!std::has_single_bit(m)) return false;  // one cell needs two digits
          Poser(n, std::countr_zero(m) + 1);
          pose = true;
        }
      }
    }
    return true;
  }

  int limite_;
  int trouvees_ = 0;
  ValeursGrille valeurs_{};
  std::array<std::uint16_t, 9> libresLigne_{Tous, Tous, Tous, Tous, Tous, Tous, Tous, Tous, Tous};
  std::array<std::uint16_t, 9> libresColonne_ = libresLigne_;
  std::array<std::uint16_t, 9> libresSecteur_ = libresLigne_;
};

}  // namespace

int CompterSolutions(const ValeursGrille& valeurs, int limite) {
  if (limite <= 0) return 0;
  Recherche recherche(limite);
  for (int n = 0; n < 81; ++n) {
    const int d = valeurs[n];
    if (d > 9) return 0;
    if (d && !recherche.Poser(n, d)) return 0;
  }
  recherche.Chercher();
  return recherche.Trouvees();
}

}  // namespace quadrillo
