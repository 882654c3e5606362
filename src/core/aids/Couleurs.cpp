// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Couleurs.h"

#include <algorithm>

#include "aids/Candidats.h"
#include "aids/MessagesAides.h"
#include "aids/Verifications.h"

namespace quadrillo {

namespace {

// Turns the tuple rows found in one unit into a colour code for each small digit, and passes
// highlight requests to all 81 cells. The digits and codes of a cell are built in step, so code i
// colours digit i. Both highlight functions hide the active cell's cursor before recolouring and
// show it again afterwards.
constexpr std::array<char, limAffCoul> kCodesTuples{ColorTuple1, ColorTuple2, ColorTuple3, ColorTuple4};

bool Contient(const std::array<std::int32_t, 9>& ligne, int valeur) {
  return std::find(ligne.begin(), ligne.end(), valeur) != ligne.end();
}

}  // namespace

void AfficherCouleurs(Partie& partie, TuplesTrouves& tuples, const ListeCases& listeCase) {
  const int utilises = std::clamp(tuples.nbAffCoul, 0, limAffCoul);
  // NTuples resets only nbAffCoul between units, so rows past the count may still hold an earlier
  // unit's tuples. The colour loop scans all limAffCoul rows and would match them; 0 and -1 match
  // no digit and no cell.
  for (int t = utilises; t < limAffCoul; ++t) {
    tuples.tabAffCoulChiff[t].fill(0);
    tuples.tabAffCoulCases[t].fill(-1);
  }
  for (int c : listeCase) {
    TCase& cellule = partie.Case(c);
    if (cellule.GetAfficher().size() == 1) continue;
    const std::string chiffres = ChiffresNonVisiblesExcl(partie, c);
    std::string codes;
    for (char ch : chiffres) {
      const int d = ch - '0';
      char code = ColorStandard;
      bool dansUnTuple = false;
      // The first row holding both the digit and the cell gives the colour. With the tuple 2 5 in
      // row 0 on cells 3 and 7, a 5 in cell 3 gets ColorTuple1, while a 5 in cell 1 gets
      // ColorHorsjeu unless a later row holds both 5 and cell 1.
      for (int t = 0; t < limAffCoul; ++t) {
        if (!Contient(tuples.tabAffCoulChiff[t], d)) continue;
        if (Contient(tuples.tabAffCoulCases[t], c)) {
          code = kCodesTuples[t];
          break;
        }
        dansUnTuple = true;
      }
      if (code == ColorStandard && dansUnTuple) code = ColorHorsjeu;
      codes += code;
    }
    cellule.ModifAfficheEtCouleur(chiffres, codes);
    cellule.fonctionAfficher();
  }
}

bool AucunCandidat(const Partie& partie) {
  return std::none_of(partie.tabCase.begin(), partie.tabCase.end(),
                      [](const auto& c) { return c->GetAfficher().size() > 1; });
}

std::optional<std::string> MettreUnChiffreEnEvidence(Partie& partie, char chiffre) {
  if (chiffre != '0' && partie.reglages.VerifSequentiels && RechercherSiYaDesSequentiels(partie))
    return std::string(messSequentielsInterdit);
  if (chiffre != '0' && AucunCandidat(partie)) return std::string(messSurbrillanceSansCandidats);
  // Recolouring redraws the open cells, the active one's cursor bar with them.
  partie.CaseActive().Set_Cursor(false);
  for (auto& c : partie.tabCase) {
    // The '0' call comes first so that the previous highlight is gone before the new digit is
    // applied.
    c->mettreEnSurbrillance('0');
    if (chiffre != '0') c->mettreEnSurbrillance(static_cast<std::uint16_t>(chiffre));
  }
  partie.CaseActive().Set_Cursor(true);
  return std::nullopt;
}

void MettrePlusieursChiffresEnEvidence(Partie& partie, const std::array<bool, 9>& ChiffresASelectionner,
                                       bool ChiffresDoiventEtreSeuls) {
  std::array<char, 9> choisis{};
  size_t n = 0;
  for (int i = 0; i < 9; ++i)
    if (ChiffresASelectionner[i]) choisis[n++] = static_cast<char>('1' + i);
  partie.CaseActive().Set_Cursor(false);
  for (auto& c : partie.tabCase) c->mettreEnSurbrillance(choisis, ChiffresDoiventEtreSeuls);
  partie.CaseActive().Set_Cursor(true);
}

}  // namespace quadrillo
