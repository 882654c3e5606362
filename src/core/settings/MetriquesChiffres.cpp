// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MetriquesChiffres.h"

#include <algorithm>
#include <type_traits>

namespace quadrillo {
namespace {

// Turns a window width into cell, line and font sizes, and the measured size of a "9" into digit
// and cursor places, in whole pixels. The computing functions fill a scratch set and leave the
// live settings alone; the Appliquer functions then copy one group of ChampsTailles rows through
// CopierTailles, which reaches the fields by way of Valeurs. Digit places depend on the cell side,
// so the grid has to be computed first.
int Pcent(int x, int p) { return x * p / 100; }

int Total(int C) {
  return 9 * C + Pcent(C, PcentBordGaucheSurCase) + 6 * Pcent(C, PcentTraitFinSurCase) +
         2 * Pcent(C, PcentTraitEpaisSurCase) + Pcent(C, PcentBordDroitSurcase);
}

// The smallest integer not below a / 4, on the exact quotient.
int QuartArrondiHaut(int a) { return a >= 0 ? (a + 3) / 4 : -((-a) / 4); }

template <typename R>
auto ValeursDe(R& r, const ChampTaille& c) {
  using Entier = std::conditional_t<std::is_const_v<R>, const int, int>;
  // The alternatives must all return one type, so a lone integer becomes a span of length 1. The
  // span points into r and is good only while r lives.
  return std::visit(
      [&r](auto champ) {
        auto& v = r.*champ;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, int>) {
          return std::span<Entier>(&v, 1);
        } else {
          // Small digit d sits at element d of its list of ten.
          const std::size_t debut = v.size() == 10 ? 1 : 0;
          // The length 10 alone marks a small-digit list: element 0 is left out and nine values
          // remain, while lists of 3 or 4 are given whole.
          return std::span<Entier>(v.data() + debut, v.size() - debut);
        }
      },
      c.champ);
}

}  // namespace

std::span<int> Valeurs(Reglages& r, const ChampTaille& c) { return ValeursDe(r, c); }
std::span<const int> Valeurs(const Reglages& r, const ChampTaille& c) { return ValeursDe(r, c); }

void CopierTailles(Reglages& vers, const Reglages& de, std::optional<GroupeTaille> groupe) {
  for (const ChampTaille& c : ChampsTailles) {
    if (groupe && c.groupe != *groupe) continue;
    const auto source = Valeurs(de, c);
    // Both spans come from the same row, so their lengths agree and the copy cannot run past the
    // target.
    std::copy(source.begin(), source.end(), Valeurs(vers, c).begin());
  }
}

DimensionsGrille RecalculerDimCase(int T) {
  const int P = Pcent(T, PcentPanel1SurForm);
  const int C0 = Pcent(P, PcentDimCaseDurPanel1);
  int C = C0;
  if (Total(C0) > P) {
    // Width 551 gives P = 495 and a first estimate of 54, whose total is 513; stepping down, 52
    // totals exactly 495 and is kept. Width 552 gives P = 496, which no side fills, so 54 stands
    // although its total exceeds P.
    int c = C0;
    while (c > 0 && Total(c) > P) --c;
    // Only an exact fit is worth a smaller cell than the first estimate.
    C = Total(c) == P ? c : C0;
  } else {
    while (Total(C) < P) ++C;
  }
  DimensionsGrille d;
  d.DimCase = C;
  d.dimBord = Pcent(C, PcentBordGaucheSurCase);
  d.dimBordRight = Pcent(C, PcentBordDroitSurcase);
  d.dimEtroit = Pcent(C, PcentTraitFinSurCase);
  d.dimLarge = Pcent(C, PcentTraitEpaisSurCase);
  d.TailleHorizontaleForm = T;
  d.TailleVerticaleForm = Total(C) + 60;
  d.TailPolicePetit = Pcent(C, PcentPolicePetitSurCase);
  d.TailPoliceGrand = Pcent(C, PcentPoliceGrandSurCase);
  return d;
}

// The font sizes in d belong to the groups Petits and Grand, which is why this copy passes them
// by.
void AppliquerDimensions(Reglages& r, const DimensionsGrille& d) { CopierTailles(r, d, GroupeTaille::Grille); }

JeuPetitsChiffres CalculerPetitsChiffres(const std::string& police, int taille, bool gras, int DimCase, int W,
                                         int SX, int SY) {
  JeuPetitsChiffres j;
  j.PolicePetitCaracteres = police;
  j.TailPolicePetit = taille;
  j.BoldPetit = gras;
  j.SizeXPetitChiffre = SX;
  j.SizeYPetitChiffre = SY;
  j.CntrXPetitChiffreG = W / 4;
  j.CntrXPetitChiffreM = W / 2;
  j.CntrXPetitChiffreD = W - W / 4;
  // Three digits leave four gaps, rounded up so that the last one takes the shortfall: side 52 and
  // SX 7 give IX = 8, columns at 8, 23 and 38, and 7 pixels at the right.
  const int IX = QuartArrondiHaut(DimCase - 3 * SX);
  const int IY = QuartArrondiHaut(DimCase - 3 * SY);
  for (int d = 1; d <= 9; ++d) {
    const int c = (d - 1) % 3, l = (d - 1) / 3;
    j.PosXChiffre[d] = IX + c * (IX + SX);
    j.PosYChiffre[d] = IY + l * (IY + SY);
  }
  // Cursor places are the middles of the four gaps; with those numbers and W = 52 they are 4, 19,
  // 34 and 48.
  j.PosXPetitCurs = {IX / 2, (j.PosXChiffre[1] + SX + j.PosXChiffre[2]) / 2,
                     (j.PosXChiffre[2] + SX + j.PosXChiffre[3]) / 2, W - IX / 2};
  j.PosYPetitCurs = {j.PosYChiffre[1], j.PosYChiffre[4], j.PosYChiffre[7]};
  j.HauteurPetitCurs = SY;
  return j;
}

JeuGrandChiffre CalculerGrandChiffre(const std::string& police, int taille, bool gras, int W, int H, int SX, int SY) {
  JeuGrandChiffre j;
  j.PoliceGrandCaracteres = police;
  j.TailPoliceGrand = taille;
  j.BoldGrand = gras;
  j.SizeXGrandChiffre = SX;
  j.SizeYGrandChiffre = SY;
  j.CntrXGrandChiffre = W / 2;
  j.PosXGrandChiffre = j.CntrXGrandChiffre - SX / 2;
  j.PosYGrandChiffre = (H - SY) / 2;
  // Each bar stands halfway between the digit and the picture's edge: W = 52 and SX = 22 leave 15
  // pixels, so the bars go to 7 and 45.
  j.PosXGrandCurs0 = (W / 2 - SX / 2) / 2;
  j.PosXGrandCurs1 = W - (W / 2 - SX / 2) / 2;
  j.PosYGrandCurs = j.PosYGrandChiffre;
  j.HauteurGrandCurs = SY;
  return j;
}

void AppliquerPetitsChiffres(Reglages& r, const JeuPetitsChiffres& j) {
  // The face and the bold flag are not integers and have no row in the table, so they are copied
  // by hand; the font size comes with the group.
  r.PolicePetitCaracteres = j.PolicePetitCaracteres;
  r.BoldPetit = j.BoldPetit;
  CopierTailles(r, j, GroupeTaille::Petits);
}

void AppliquerGrandChiffre(Reglages& r, const JeuGrandChiffre& j) {
  r.PoliceGrandCaracteres = j.PoliceGrandCaracteres;
  r.BoldGrand = j.BoldGrand;
  CopierTailles(r, j, GroupeTaille::Grand);
}

JeuPetitsChiffres PetitsChiffresDe(const Reglages& r) {
  JeuPetitsChiffres j;
  // The derived type adds no field but cannot be assigned from its base, hence the cast; every
  // setting is copied, not only the small-digit ones.
  static_cast<Reglages&>(j) = r;
  return j;
}

JeuGrandChiffre GrandChiffreDe(const Reglages& r) {
  JeuGrandChiffre j;
  static_cast<Reglages&>(j) = r;
  return j;
}

}  // namespace quadrillo
