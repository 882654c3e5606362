// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Candidats.h"

#include "aids/ExecutionGroupee.h"
#include "aids/MessagesAides.h"
#include "aids/Verifications.h"
#include "board/Geometrie.h"

namespace quadrillo {

// Sets of digits are handled as bit masks and become strings only when a cell is written. An open
// cell's possible digits are what the singles in its row, column and sector leave over. The two
// aids write that result inside an ExecutionGroupee, closed by Terminer with the aid's own entry
// type.
MasqueChiffres MasqueDeChiffres(const std::string& chiffres) {
  MasqueChiffres m = 0;
  for (char c : chiffres)
    if (c >= '1' && c <= '9') m |= static_cast<MasqueChiffres>(1u << (c - '1'));
  return m;
}

std::string ChiffresDuMasque(MasqueChiffres masque) {
  std::string s;
  for (int d = 1; d <= 9; ++d)
    if (masque & (1u << (d - 1))) s += static_cast<char>('0' + d);
  return s;
}

int ValeurDeLaCase(const TCase& c) {
  const std::string& af = c.GetAfficher();
  if (af.size() != 1 || af[0] < '1' || af[0] > '9') return 0;
  return af[0] - '0';
}

MasqueChiffres MasqueNonVisibles(const Partie& partie, int LaCase) {
  if (partie.tabCase[LaCase]->GetAfficher().size() == 1) return 0;
  MasqueChiffres vus = 0;
  ListeCases unite;
  // A peer met in two units, such as row and sector, sets the same bit twice, so the overlap does
  // no harm.
  for (auto lister : {LesCasesDeLaLigneDUneCase, LesCasesDeLaColonneDUneCase, LesCasesDuSecteurDUneCase}) {
    lister(LaCase, unite);
    for (int n : unite) {
      if (n == LaCase) continue;
      if (const int v = ValeurDeLaCase(*partie.tabCase[n])) vus |= static_cast<MasqueChiffres>(1u << (v - 1));
    }
  }
  // The complement also sets the bits above the ninth, which TousLesChiffres clears: with 1 and 2
  // seen, 0x003 gives 0x1FC, the digits 3 to 9.
  return TousLesChiffres & ~vus;
}

MasqueChiffres MasqueNonVisiblesExcl(const Partie& partie, int LaCase) {
  return MasqueNonVisibles(partie, LaCase) & ~MasqueDeChiffres(partie.tabCase[LaCase]->GetIgnorer());
}

std::string ChiffresNonVisibles(const Partie& partie, int LaCase) {
  return ChiffresDuMasque(MasqueNonVisibles(partie, LaCase));
}

std::string ChiffresNonVisiblesExcl(const Partie& partie, int LaCase) {
  return ChiffresDuMasque(MasqueNonVisiblesExcl(partie, LaCase));
}

std::optional<std::string> CalculerLesEvidents(Partie& partie) {
  std::optional<std::string> message;
  ExecutionGroupee groupe(partie);
  bool ecrit;
  do {
    ecrit = false;
    for (int n = 0; n < 81; ++n) {
      TCase& c = partie.Case(n);
      if (c.GetAfficher().size() == 1) continue;
      const MasqueChiffres possibles = MasqueNonVisibles(partie, n);
      // An open cell left with no possible digit is skipped too and keeps its display.
      if (NombreDeChiffres(possibles) != 1) continue;
      c.SetAfficher(ChiffresDuMasque(possibles));
      c.fonctionAfficher();
      ecrit = true;
    }
    if (VerifierTermine(partie) == TermineOui) {
      message = messTermine;
      // Leaves only the loop, so the group is still closed below.
      break;
    }
  } while (ecrit);
  groupe.Terminer(DfrEvident);
  return message;
}

std::optional<std::string> CalculerLesTVP(Partie& partie) {
  if (partie.reglages.VerifSequentiels && RechercherSiYaDesSequentiels(partie)) return messSequentielsInterdit;
  ExecutionGroupee groupe(partie);
  for (int n = 0; n < 81; ++n) {
    TCase& c = partie.Case(n);
    if (c.GetAfficher().size() == 1) continue;
    // A cell left with one candidate becomes a single here and constrains the cells after it in
    // this same pass.
    c.SetAfficher(ChiffresNonVisiblesExcl(partie, n));
    c.fonctionAfficher();
  }
  groupe.Terminer(DfrTVP);
  return std::nullopt;
}

}  // namespace quadrillo
