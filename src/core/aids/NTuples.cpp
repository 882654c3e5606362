// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/NTuples.h"

#include "aids/Candidats.h"
#include "aids/Combinaisons.h"
#include "aids/ExecutionGroupee.h"
#include "aids/MessagesAides.h"
#include "aids/Verifications.h"

namespace quadrillo {

namespace {

// The possible digits of the cells of a packed list, position by position.
// The grid does not change while one unit is searched, so they are computed
// once per unit rather than once per tried tuple.
using PossiblesDesCases = std::array<MasqueChiffres, 9>;

// Relies on the list being packed: counting stops at the first -1, and a cell placed after it
// would be ignored.
int NombreDeCases(const ListeCases& Cases) {
  int nb = 0;
  while (nb < 9 && Cases[nb] != -1) ++nb;
  return nb;
}

PossiblesDesCases PossiblesDe(const Partie& partie, const ListeCases& Cases, int nb) {
  PossiblesDesCases possibles{};
  for (int i = 0; i < nb; ++i) possibles[i] = MasqueNonVisiblesExcl(partie, Cases[i]);
  return possibles;
}

// Keeps, in list order, the cells whose possible digits satisfy retenir; succeeds with exactly n of them.
template <class Retenir>
bool GarderNCases(ListeCases& Cases, const PossiblesDesCases& possibles, int nb, int n, Retenir retenir) {
  // The kept cells go to a separate list, so both failure exits leave Cases unchanged for the
  // caller.
  ListeCases gardees;
  gardees.fill(-1);
  int k = 0;
  for (int i = 0; i < nb; ++i) {
    if (!retenir(possibles[i])) continue;
    // One more match than n already rules the tuple out, and this also keeps k within the n places
    // expected.
    if (k == n) return false;
    gardees[k++] = Cases[i];
  }
  if (k != n) return false;
  Cases = gardees;
  return true;
}

// Keeps the cells that can take at least one digit of the tuple. For 2 5, cells with 2 5 7, 2 5
// and 7 9 give two matches, so n = 2 succeeds; a third cell that can take 5 would make it fail.
bool NPA(ListeCases& Cases, const PossiblesDesCases& possibles, int nb, MasqueChiffres tuple, int n) {
  return GarderNCases(Cases, possibles, nb, n, [tuple](MasqueChiffres m) { return (m & tuple) != 0; });
}

// A cell whose digits all lie in the tuple has at most n of them.
bool TSDLC(ListeCases& Cases, const PossiblesDesCases& possibles, int nb, MasqueChiffres tuple, int n) {
  // A mask of 0 also passes this test, so cells with no possible digit count towards n unless the
  // caller has dropped them, as TrouverLesNTuples does.
  return GarderNCases(Cases, possibles, nb, n, [tuple](MasqueChiffres m) { return (m & ~tuple) == 0; });
}

// Any sens other than EnLigne and EnColonne is taken as a sector; NTuples turns unknown values
// away before calling.
void LesCasesDeLUnite(int sens, int u, ListeCases& cases) {
  if (sens == EnLigne) LesCasesDeLaLigne(u, cases);
  else if (sens == EnColonne) LesCasesDeLaColonne(u, cases);
  else LesCasesDuSecteur(u, cases);
}

}  // namespace

bool NullePartAilleurs(const Partie& partie, const std::string& ChiffresATester, ListeCases& Cases) {
  const int nb = NombreDeCases(Cases);
  return NPA(Cases, PossiblesDe(partie, Cases, nb), nb, MasqueDeChiffres(ChiffresATester),
             static_cast<int>(ChiffresATester.size()));
}

bool ToutSeulsDansLeurCase(const Partie& partie, const std::string& ChiffresATester, ListeCases& Cases) {
  const int nb = NombreDeCases(Cases);
  return TSDLC(Cases, PossiblesDe(partie, Cases, nb), nb, MasqueDeChiffres(ChiffresATester),
               static_cast<int>(ChiffresATester.size()));
}

bool TrouverLesNTuples(const Partie& partie, int typeRecherche, ListeCases& Cases, TuplesTrouves& tuples) {
  if (typeRecherche != TypeRechercheNPA && typeRecherche != TypeRechercheTSDLC) return false;

  // Cells with fewer than two possible digits take no part.
  ListeCases paquet;
  paquet.fill(-1);
  PossiblesDesCases possibles{};
  int nb = 0;
  MasqueChiffres ensemble = 0;
  for (int n : Cases) {
    const MasqueChiffres m = MasqueNonVisiblesExcl(partie, n);
    // possibles is filled at the same index as paquet, since GarderNCases reads the two position
    // by position. A digit possible only in a skipped cell does not enter ensemble and is never
    // tried.
    if (NombreDeChiffres(m) < 2) continue;
    paquet[nb] = n;
    possibles[nb++] = m;
    ensemble |= m;
  }
  std::array<int, 9> chiffres{};
  int k = 0;
  for (int d = 1; d <= 9; ++d)
    if (ensemble & (1u << (d - 1))) chiffres[k++] = d;
  Cases = paquet;

  bool trouve = false;
  TCombinaisons combinaisons;
  combinaisons.SetNbElt(static_cast<std::int16_t>(k));
  // A tuple of all k digits would take in every packed cell and exclude nothing, so sizes stop at
  // k - 1. With fewer than three digits in the unit the loop does not run.
  for (int n = 2; n <= k - 1; ++n) {
    combinaisons.SetNbPap(static_cast<std::int16_t>(n));
    while (combinaisons.Combinaison()) {
      // A success replaces Cases with the n cells of its tuple, so the full packed list is
      // restored before each try.
      Cases = paquet;
      MasqueChiffres tuple = 0;
      // The combination holds indices into chiffres, not digits: with chiffres 2 5 7, the indices
      // 0 and 2 give the digits 2 and 7, hence bits 1 and 6 of the mask.
      for (std::int16_t i : combinaisons.GetCombi()) tuple |= static_cast<MasqueChiffres>(1u << (chiffres[i] - 1));
      const bool reussi = typeRecherche == TypeRechercheNPA ? NPA(Cases, possibles, nb, tuple, n)
                                                            : TSDLC(Cases, possibles, nb, tuple, n);
      if (!reussi) continue;
      trouve = true;
      if (tuples.nbAffCoul >= limAffCoul) continue;
      auto& ligneChiffres = tuples.tabAffCoulChiff[tuples.nbAffCoul];
      ligneChiffres.fill(0);
      for (int j = 0; j < n; ++j) ligneChiffres[j] = chiffres[combinaisons.GetCombi()[j]];
      // All nine entries are copied, so the -1 padding of Cases also overwrites whatever an
      // earlier unit left in the row.
      for (int j = 0; j < 9; ++j) tuples.tabAffCoulCases[tuples.nbAffCoul][j] = Cases[j];
      ++tuples.nbAffCoul;
    }
  }
  return trouve;
}

std::optional<std::string> NTuples(Partie& partie, int sens, TuplesTrouves& tuples,
                                   const AfficherCouleursFn& AfficherCouleurs) {
  if (sens != EnLigne && sens != EnColonne && sens != EnSecteur) return std::nullopt;
  // Tested before the ExecutionGroupee is built, so a refusal neither hides the cursor nor needs a
  // call to Terminer.
  if (partie.reglages.VerifSequentiels && RechercherSiYaDesSequentiels(partie)) return messSequentielsInterdit;
  ExecutionGroupee groupe(partie);
  for (int u = 0; u < 9; ++u) {
    // Reset once per unit, not per search: naked tuples are recorded after the hidden ones in the
    // same rows. Three hidden tuples leave a single row for the naked ones.
    tuples.nbAffCoul = 0;
    ListeCases unite;
    LesCasesDeLUnite(sens, u, unite);
    // TrouverLesNTuples rewrites the list it receives, so each search works on a copy; unite must
    // stay whole for the second search and for rewriting the cells.
    ListeCases cases = unite;
    const bool caches = TrouverLesNTuples(partie, TypeRechercheNPA, cases, tuples);
    cases = unite;
    const bool nus = TrouverLesNTuples(partie, TypeRechercheTSDLC, cases, tuples);
    if ((caches || nus) && AfficherCouleurs) {
      const ListeCases listeCase = unite;
      AfficherCouleurs(partie, tuples, listeCase);
      continue;
    }
    // Without tuples or without a callback, the open cells still receive their computed digits; a
    // cell showing one digit keeps it.
    for (int n : unite) {
      TCase& c = partie.Case(n);
      if (c.GetAfficher().size() == 1) continue;
      c.SetAfficher(ChiffresNonVisiblesExcl(partie, n));
      c.fonctionAfficher();
    }
  }
  // Must stay on the path of every completed run: it shows the cursor again and journals the
  // changes of all nine units as one entry.
  groupe.Terminer(DfrNtuples);
  return std::nullopt;
}

}  // namespace quadrillo
