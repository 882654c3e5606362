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

void CopierTailles(const Reglages& de, Reglages& vers) {
  vers.DimCase = de.DimCase;
  vers.TailleHorizontaleForm = de.TailleHorizontaleForm;
  vers.TailleVerticaleForm = de.TailleVerticaleForm;
  vers.dimBord = de.dimBord;
  vers.dimBordRight = de.dimBordRight;
  vers.dimEtroit = de.dimEtroit;
  vers.dimLarge = de.dimLarge;
  vers.TailPolicePetit = de.TailPolicePetit;
  vers.TailPoliceGrand = de.TailPoliceGrand;
  vers.SizeXPetitChiffre = de.SizeXPetitChiffre;
  vers.SizeYPetitChiffre = de.SizeYPetitChiffre;
  vers.SizeXGrandChiffre = de.SizeXGrandChiffre;
  vers.SizeYGrandChiffre = de.SizeYGrandChiffre;
  vers.PosXChiffre = de.PosXChiffre;
  vers.PosYChiffre = de.PosYChiffre;
  vers.CntrXPetitChiffreG = de.CntrXPetitChiffreG;
  vers.CntrXPetitChiffreM = de.CntrXPetitChiffreM;
  vers.CntrXPetitChiffreD = de.CntrXPetitChiffreD;
  vers.PosXPetitCurs = de.PosXPetitCurs;
  vers.PosYPetitCurs = de.PosYPetitCurs;
  vers.PosXGrandChiffre = de.PosXGrandChiffre;
  vers.PosYGrandChiffre = de.PosYGrandChiffre;
  vers.CntrXGrandChiffre = de.CntrXGrandChiffre;
  vers.PosXGrandCurs0 = de.PosXGrandCurs0;
  vers.PosXGrandCurs1 = de.PosXGrandCurs1;
  vers.PosYGrandCurs = de.PosYGrandCurs;
  vers.HauteurGrandCurs = de.HauteurGrandCurs;
  vers.HauteurPetitCurs = de.HauteurPetitCurs;
}

bool VerifierTaillesLues(Reglages& r, int largeurMax) {
  // The grid is checked first: the digit places are only meaningful in a cell
  // of a sound side.
  if (GrilleDessinable(r, largeurMax) && PetitsChiffresDansLaCase(r) && GrandChiffreDansLaCase(r)) return false;
  CopierTailles(Reglages{}, r);
  return true;
}

int LargeurFormQuiTient(int T, int largeur, int hauteur) {
  // The height follows the width but not always upwards: try each width down.
  for (int t = std::min(T, largeur); t >= LargeurFormMin; --t)
    if (RecalculerDimCase(t).TailleVerticaleForm <= hauteur) return t;
  return LargeurFormMin;
}

}  // namespace quadrillo
