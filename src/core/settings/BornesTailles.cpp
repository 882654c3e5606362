// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/BornesTailles.h"

#include <algorithm>

#include "settings/MetriquesChiffres.h"

namespace quadrillo {
namespace {

bool Dans(int v, int min, int max) { return v >= min && v <= max; }

// A digit's corner is a pixel of the cell; a cursor place or divide may also
// lie on its far edge. A bar may run past the bottom edge (it is clipped) but
// not be longer than two cells.
bool Point(int v, const Reglages& r) { return Dans(v, 0, r.DimCase - 1); }
bool Place(int v, const Reglages& r) { return Dans(v, 0, r.DimCase); }
bool Hauteur(int v, const Reglages& r) { return Dans(v, 1, 2 * r.DimCase); }

}  // namespace

int LargeurFormMaxi(int largeurEcran) { return std::max(largeurEcran, DftTailleHorizontaleForm); }

bool HauteurFormTient(int T, int hauteurEcran) {
  return T == DftTailleHorizontaleForm || RecalculerDimCase(T).TailleVerticaleForm <= hauteurEcran;
}

bool GrilleDessinable(const Reglages& r, int largeurMax) {
  const int T = r.TailleHorizontaleForm;
  if (!Dans(T, LargeurFormMin, LargeurFormMaxi(largeurMax))) return false;
  const DimensionsGrille d = RecalculerDimCase(T);
  return r.DimCase == d.DimCase && r.dimBord == d.dimBord && r.dimBordRight == d.dimBordRight &&
         r.dimEtroit == d.dimEtroit && r.dimLarge == d.dimLarge && r.TailleVerticaleForm == d.TailleVerticaleForm;
}

bool PetitsChiffresDansLaCase(const Reglages& r) {
  if (!Dans(r.TailPolicePetit, TaillePoliceMin, TaillePoliceMax)) return false;
  for (int d = 1; d <= 9; ++d)
    if (!Point(r.PosXChiffre[d], r) || !Point(r.PosYChiffre[d], r)) return false;
  const auto points = {r.CntrXPetitChiffreG, r.CntrXPetitChiffreM, r.CntrXPetitChiffreD};
  return std::all_of(points.begin(), points.end(), [&](int v) { return Place(v, r); }) &&
         std::all_of(r.PosXPetitCurs.begin(), r.PosXPetitCurs.end(), [&](int v) { return Place(v, r); }) &&
         std::all_of(r.PosYPetitCurs.begin(), r.PosYPetitCurs.end(), [&](int v) { return Place(v, r); }) &&
         Hauteur(r.HauteurPetitCurs, r);
}

bool GrandChiffreDansLaCase(const Reglages& r) {
  const auto places = {r.CntrXGrandChiffre, r.PosXGrandCurs0, r.PosXGrandCurs1, r.PosYGrandCurs};
  return Dans(r.TailPoliceGrand, TaillePoliceMin, TaillePoliceMax) && Point(r.PosXGrandChiffre, r) &&
         Point(r.PosYGrandChiffre, r) &&
         std::all_of(places.begin(), places.end(), [&](int v) { return Place(v, r); }) && Hauteur(r.HauteurGrandCurs, r);
}

bool VerifierTaillesLues(Reglages& r, int largeurMax) {
  // The grid is checked first: the digit places are only meaningful in a cell
  // of a sound side.
  if (GrilleDessinable(r, largeurMax) && PetitsChiffresDansLaCase(r) && GrandChiffreDansLaCase(r)) return false;
  const Reglages d;
  r.DimCase = d.DimCase;
  r.TailleHorizontaleForm = d.TailleHorizontaleForm;
  r.TailleVerticaleForm = d.TailleVerticaleForm;
  r.dimBord = d.dimBord;
  r.dimBordRight = d.dimBordRight;
  r.dimEtroit = d.dimEtroit;
  r.dimLarge = d.dimLarge;
  r.TailPolicePetit = d.TailPolicePetit;
  r.TailPoliceGrand = d.TailPoliceGrand;
  r.SizeXPetitChiffre = d.SizeXPetitChiffre;
  r.SizeYPetitChiffre = d.SizeYPetitChiffre;
  r.SizeXGrandChiffre = d.SizeXGrandChiffre;
  r.SizeYGrandChiffre = d.SizeYGrandChiffre;
  r.PosXChiffre = d.PosXChiffre;
  r.PosYChiffre = d.PosYChiffre;
  r.CntrXPetitChiffreG = d.CntrXPetitChiffreG;
  r.CntrXPetitChiffreM = d.CntrXPetitChiffreM;
  r.CntrXPetitChiffreD = d.CntrXPetitChiffreD;
  r.PosXPetitCurs = d.PosXPetitCurs;
  r.PosYPetitCurs = d.PosYPetitCurs;
  r.PosXGrandChiffre = d.PosXGrandChiffre;
  r.PosYGrandChiffre = d.PosYGrandChiffre;
  r.CntrXGrandChiffre = d.CntrXGrandChiffre;
  r.PosXGrandCurs0 = d.PosXGrandCurs0;
  r.PosXGrandCurs1 = d.PosXGrandCurs1;
  r.PosYGrandCurs = d.PosYGrandCurs;
  r.HauteurGrandCurs = d.HauteurGrandCurs;
  r.HauteurPetitCurs = d.HauteurPetitCurs;
  return true;
}

}  // namespace quadrillo
