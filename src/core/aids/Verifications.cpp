// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Verifications.h"

#include "aids/Candidats.h"
#include "aids/MessagesAides.h"
#include "board/Geometrie.h"

namespace quadrillo {

namespace {

using ListerUnite = void (*)(int, ListeCases&);

}  // namespace

bool RechercherSiYaDesSequentiels(const Partie& partie) {
  for (int n = 0; n < 81; ++n) {
    // Only open cells are tested, on their computed digits: the candidates a cell shows do not
    // affect the answer.
    if (partie.tabCase[n]->GetAfficher().size() == 1) continue;
    if (NombreDeChiffres(MasqueNonVisiblesExcl(partie, n)) == 1) return true;
  }
  return false;
}

// Cells are read unit by unit, so the answer depends on the order. A full column 0 with two 5s
// returns ErreurPasLaSolution even if column 1 still has an empty cell.
std::int32_t VerifierTermine(const Partie& partie) {
  ListeCases unite;
  for (ListerUnite lister : {LesCasesDeLaColonne, LesCasesDeLaLigne, LesCasesDuSecteur}) {
    for (int u = 0; u < 9; ++u) {
      lister(u, unite);
      MasqueChiffres presents = 0;
      for (int n : unite) {
        const TCase& c = *partie.tabCase[n];
        if (c.GetAfficher().size() != 1) return ErreurNonTermine;
        // The test on v avoids a shift by -1 when the cell gives no value. Nine cells must set
        // nine bits, so a repeated digit always leaves another one missing and needs no test of
        // its own.
        if (const int v = ValeurDeLaCase(c)) presents |= static_cast<MasqueChiffres>(1u << (v - 1));
      }
      if (presents != TousLesChiffres) return ErreurPasLaSolution;
    }
  }
  return TermineOui;
}

// Empty cells pass, since a problem being entered may have them.
std::optional<int> CntlCasesOntUnSeulChiffre(const Partie& partie) {
  for (int n = 0; n < 81; ++n)
    if (partie.tabCase[n]->GetAfficher().size() > 1) return n;
  return std::nullopt;
}

// Cell 14 gives row 14 / 9 + 1 = 2 and column 14 % 9 + 1 = 6, hence "Case Lig2Col6 contient trop
// de chiffres".
std::string MessageTropDeChiffres(int LaCase) {
  return messCaseLig + std::to_string(LaCase / 9 + 1) + messCaseCol + std::to_string(LaCase % 9 + 1) +
         messTropDeChiffres;
}

bool CntlPasDoublonsChiffres(const Partie& partie) {
  bool bon = true;
  for (const Unite& u : LesUnites()) {
    // Starts from zero for each unit, as a value may repeat across units but not within one.
    int compte[10] = {};
    for (int n : u.cases)
      if (const int v = ValeurDeLaCase(*partie.tabCase[n]); v && ++compte[v] > 1) bon = false;
  }
  return bon;
}

std::optional<std::string> CntlAvantEnregistrement(const Partie& partie) {
  if (const auto n = CntlCasesOntUnSeulChiffre(partie)) return MessageTropDeChiffres(*n);
  if (!CntlPasDoublonsChiffres(partie)) return messDoublons;
  return std::nullopt;
}

std::optional<std::string> InfoSequentiel(const Partie& partie) {
  return RechercherSiYaDesSequentiels(partie) ? messSequentiels : messAucunSequentiel;
}

std::string MessageVerifTermine(std::int32_t resultat) {
  switch (resultat) {
    case ErreurNonTermine: return messNonTermine;
    case ErreurPasLaSolution: return messPasLaSolution;
    // TermineOui arrives here, and so would any code without a case: a new error code needs its
    // own case or it would announce a win.
    default: return messTermine;
  }
}

std::string VerifierFinDePartie(const Partie& partie) { return MessageVerifTermine(VerifierTermine(partie)); }

}  // namespace quadrillo
