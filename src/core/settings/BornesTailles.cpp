// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/BornesTailles.h"

#include <algorithm>

#include "settings/MetriquesChiffres.h"

namespace quadrillo {
namespace {

bool Dans(int v, int min, int max) { return v >= min && v <= max; }

// A digit's corner is a pixel of the cell; a cursor place or divide may also
// lie on its far edge. A bar may run past the bottom edge (it is clipped) but
// not be longer than two cells. The grid rows are checked as a whole, by
// GrilleDessinable.
bool DansSaBorne(int v, BorneTaille borne, const Reglages& r) {
  switch (borne) {
    case BorneTaille::TaillePolice:
      return Dans(v, TaillePoliceMin, TaillePoliceMax);
    case BorneTaille::Point:
      return Dans(v, 0, r.DimCase - 1);
    case BorneTaille::Place:
      return Dans(v, 0, r.DimCase);
    case BorneTaille::Hauteur:
      return Dans(v, 1, 2 * r.DimCase);
    case BorneTaille::Grille:
    case BorneTaille::Mesure:
      break;
  }
  return true;
}

bool GroupeDansLaCase(const Reglages& r, GroupeTaille groupe) {
  return std::all_of(std::begin(ChampsTailles), std::end(ChampsTailles), [&](const ChampTaille& c) {
    const auto v = Valeurs(r, c);
    return c.groupe != groupe ||
           std::all_of(v.begin(), v.end(), [&](int x) { return DansSaBorne(x, c.borne, r); });
  });
}

}  // namespace

int LargeurFormMaxi(int largeurEcran) { return std::max(largeurEcran, DftTailleHorizontaleForm); }

bool HauteurFormTient(int T, int hauteurEcran) {
  return T == DftTailleHorizontaleForm || RecalculerDimCase(T).TailleVerticaleForm <= hauteurEcran;
}

bool GrilleDessinable(const Reglages& r, int largeurMax) {
  const int T = r.TailleHorizontaleForm;
  if (!Dans(T, LargeurFormMin, LargeurFormMaxi(largeurMax))) return false;
  const DimensionsGrille d = RecalculerDimCase(T);
  return std::all_of(std::begin(ChampsTailles), std::end(ChampsTailles), [&](const ChampTaille& c) {
    return c.groupe != GroupeTaille::Grille || std::ranges::equal(Valeurs(r, c), Valeurs(d, c));
  });
}

bool PetitsChiffresDansLaCase(const Reglages& r) { return GroupeDansLaCase(r, GroupeTaille::Petits); }

bool GrandChiffreDansLaCase(const Reglages& r) { return GroupeDansLaCase(r, GroupeTaille::Grand); }

bool VerifierTaillesLues(Reglages& r, int largeurMax) {
  // The grid is checked first: the digit places are only meaningful in a cell
  // of a sound side.
  if (GrilleDessinable(r, largeurMax) && PetitsChiffresDansLaCase(r) && GrandChiffreDansLaCase(r)) return false;
  CopierTailles(r, Reglages{}, std::nullopt);
  return true;
}

int LargeurFormQuiTient(int T, int largeur, int hauteur) {
  // The height follows the width but not always upwards: try each width down.
  for (int t = std::min(T, largeur); t >= LargeurFormMin; --t)
    if (RecalculerDimCase(t).TailleVerticaleForm <= hauteur) return t;
  return LargeurFormMin;
}

}  // namespace quadrillo
