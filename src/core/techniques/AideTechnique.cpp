// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/AideTechnique.h"

#include <algorithm>
#include <array>

#include "aids/ExecutionGroupee.h"
#include "aids/MessagesAides.h"
#include "aids/Verifications.h"
#include "techniques/Phrases.h"

namespace quadrillo {

namespace {

// Turns a technique's finding into changes on the game's cells and a sentence for the player. A
// launch searches a mask copy of the grid first; only a finding opens a journal group, inside
// which the strikes or the placed value are applied. The cells the finding names are then
// rewritten with one colour code per digit. Showing and doing share that rewriting step and differ
// in whether struck digits are still coloured.
constexpr std::array<char, 4> CodesGroupes = {ColorTuple1, ColorTuple2, ColorTuple3, ColorTuple4};

bool Contient(const std::vector<CandidatVise>& v, int n, int d) {
  return std::any_of(v.begin(), v.end(), [&](const CandidatVise& c) { return c.cellule == n && c.chiffre == d; });
}

char CodeDe(const Trouvaille& t, int n, int d, bool rayesVisibles) {
  // Tested before the pattern's groups, so a digit that is in both lists takes the struck colour.
  if (rayesVisibles && Contient(t.eliminations, n, d)) return ColorHorsjeu;
  for (const CandidatVise& c : t.candidats)
    if (c.cellule == n && c.chiffre == d) return CodesGroupes[static_cast<size_t>(c.groupe) % CodesGroupes.size()];
  // Group numbers wrap round the four colours: group 4 takes ColorTuple1 again.
  return ColorStandard;
}

// The cells the finding names, each once, ascending.
std::vector<int> CasesNommees(const Trouvaille& t) {
  std::vector<int> cases = t.cases;
  for (const CandidatVise& e : t.eliminations) cases.push_back(e.cellule);
  std::sort(cases.begin(), cases.end());
  // unique drops only neighbouring duplicates, hence the sort before it.
  cases.erase(std::unique(cases.begin(), cases.end()), cases.end());
  return cases;
}

// Writes the possible digits of open cell n with the finding's codes; a cell
// left with fewer than minimum digits is not touched.
void Ecrire(Partie& partie, const Trouvaille& t, int n, bool rayesVisibles, size_t minimum) {
  TCase& c = partie.Case(n);
  if (ValeurDeLaCase(c) != 0) return;
  const std::string chiffres = ChiffresNonVisiblesExcl(partie, n);
  if (chiffres.size() < minimum) return;
  std::string codes;
  // One code per digit, in the same order: position k of codes colours position k of chiffres.
  for (char ch : chiffres) codes += CodeDe(t, n, ch - '0', rayesVisibles);
  c.ModifAfficheEtCouleur(chiffres, codes);
  c.fonctionAfficher();
}

}  // namespace

ValeursGrille DonneesDeLaPartie(const Partie& partie) {
  ValeursGrille donnees{};
  for (int n = 0; n < 81; ++n) {
    const TCase& c = *partie.tabCase[static_cast<size_t>(n)];
    // Only givens count, so a wrong value entered by the player cannot change the number of
    // solutions found.
    if (c.GetFixe()) donnees[n] = static_cast<std::uint8_t>(ValeurDeLaCase(c));
  }
  return donnees;
}

OptionsTechniques OptionsDeLaPartie(const Partie& partie) {
  return {.solutionUnique = CompterSolutions(DonneesDeLaPartie(partie)) == 1};
}

void MontrerTrouvaille(Partie& partie, const Trouvaille& t) {
  for (int n : CasesNommees(t)) Ecrire(partie, t, n, true, 2);
}

void FaireTrouvaille(Partie& partie, const Trouvaille& t) {
  if (t.casePlacee >= 0 && t.valeurPlacee > 0) {
    TCase& c = partie.Case(t.casePlacee);
    c.SetAfficher(std::string(1, static_cast<char>('0' + t.valeurPlacee)));
    c.fonctionAfficher();
  }
  for (const CandidatVise& e : t.eliminations) {
    TCase& c = partie.Case(e.cellule);
    const char ch = static_cast<char>('0' + e.chiffre);
    // A digit already struck is not added a second time.
    if (!TCase::Dans(c.GetIgnorer(), ch)) c.SetIgnorer(c.GetIgnorer() + ch);
    // As when the player strikes it: the digit leaves what the cell shows.
    std::string af = c.GetAfficher(), co = c.GetCouleurs();
    // Text and colours lose the same position: striking 5 from "257" removes index 1 of both and
    // leaves "27". A digit shown alone stays, so the cell's text never becomes empty here.
    if (const auto p = af.find(ch); p != std::string::npos && af.size() > 1) {
      af.erase(p, 1);
      if (p < co.size()) co.erase(p, 1);
      c.ModifAfficheEtCouleur(af, co);
      c.fonctionAfficher();
    }
  }
  // A cell left with one possible digit is not filled in: that would be the
  // next step, the player's to take.
  for (int n : CasesNommees(t)) Ecrire(partie, t, n, false, 2);
}

std::string TexteDuResultat(const Trouvaille& t) {
  if (t.casePlacee >= 0)
    return "Le " + std::to_string(t.valeurPlacee) + " est placé en " + NomDeCase(t.casePlacee) + ".";
  std::vector<std::string> parChiffre;
  // Strikes are grouped by digit, in ascending order, whatever their order in the finding.
  for (int d = 1; d <= 9; ++d) {
    std::vector<int> cases;
    for (const CandidatVise& e : t.eliminations)
      if (e.chiffre == d) cases.push_back(e.cellule);
    std::sort(cases.begin(), cases.end());
    if (!cases.empty()) parChiffre.push_back("le " + std::to_string(d) + " est rayé de " + NomDesCases(cases));
  }
  std::string s;
  for (const std::string& p : parChiffre) s += (s.empty() ? "" : " ; ") + p;
  // Each part begins with a lower-case "le"; only the first one opens the sentence.
  if (!s.empty()) s[0] = 'L';
  return s + ".";
}

std::string LancerTechnique(Partie& partie, const RangTechnique& r) {
  if (r.niveau >= NiveauTechnique::Difficile && partie.reglages.VerifSequentiels &&
      RechercherSiYaDesSequentiels(partie))
    return messSequentielsInterdit;
  const auto t = Lancer(r, GrilleDeLaPartie(partie), OptionsDeLaPartie(partie));
  // Leaving before the group is opened means a fruitless search changes no cell.
  if (!t) return r.aucun;
  ExecutionGroupee groupe(partie);
  FaireTrouvaille(partie, *t);
  groupe.Terminer(DfrTechnique);
  return t->phrase + " " + TexteDuResultat(*t);
}

}  // namespace quadrillo
