// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/Clavier.h"

#include <charconv>

#include "aids/ControleSaisie.h"
#include "aids/Couleurs.h"
#include "aids/MessagesAides.h"
#include "board/Geometrie.h"

namespace quadrillo {

namespace {

// NumeroDeCaseDeLImage compares this with case respected and parses whatever follows it as the
// cell number.
constexpr std::string_view PrefixeImage = "MyImage_";

// Relies on the ten digit codes being contiguous. Chiffre also casts such a code straight to a
// char, so they must stay the characters '0' to '9'.
bool EstChiffre(std::uint16_t a) { return a >= IntTouche0 && a <= IntTouche9; }

// Clears the list first, so a cell noted earlier is not listed twice.
void ToutesLesCases(ResultatClavier& res) {
  res.casesTouchees.clear();
  for (int n = 0; n < 81; ++n) res.casesTouchees.push_back(n);
}

// Highlights digit a on every cell (IntTouche0: clears). Recolouring redraws
// the open cells, the active one's cursor bar with them: it is drawn again.
void Surligner(Partie& partie, ActionsClavier& actions, std::uint16_t a, ResultatClavier& res) {
  partie.CaseActive().Set_Cursor(false);
  for (int n = 0; n < 81; ++n) {
    // Each cell is cleared before the new digit is applied, so the highlight of a previously
    // chosen digit does not linger beside it.
    actions.mettreEnSurbrillance(partie.Case(n), IntTouche0);
    if (a != IntTouche0) actions.mettreEnSurbrillance(partie.Case(n), a);
  }
  partie.CaseActive().Set_Cursor(true);
  ToutesLesCases(res);
}

void EffacerSurbrillance(Partie& partie, ActionsClavier& actions, ResultatClavier& res) {
  Surligner(partie, actions, IntTouche0, res);
}

// A digit struck out of a cell cannot be typed there: the player hears why
// and how to take the stroke back.
std::string MessageChiffreBarre(char chiffre) {
  const std::string d(1, chiffre);
  return "Le " + d + " est barré dans cette case : il ne peut pas y être tapé.\nPour le rétablir, tapez la touche + "
         "puis " + d + ".";
}

// Erases the active cell's cursor and makes cell j active; the caller places and shows the new cursor.
void Activer(Partie& partie, int j, ResultatClavier& res) {
  // The old cell is listed and its cursor erased while the index still designates it; once
  // CaseActive is j, the old cell can no longer be reached through it.
  res.casesTouchees = {partie.etat.CaseActive};
  partie.CaseActive().Set_Cursor(false);
  partie.etat.CaseActive = j;
  // Clicking the cell that is already active gives j equal to the first entry, which must not
  // appear twice.
  if (j != res.casesTouchees[0]) res.casesTouchees.push_back(j);
}

// A digit serves the first pending prefix in the order highlight, plus, minus, n-tuples, and is
// typed into the cell only when none is pending. Several prefixes can be pending together: after
// highlight then plus, a first digit is highlighted and the second one is revalidated.
void Chiffre(Partie& partie, ActionsClavier& actions, std::uint16_t a, ResultatClavier& res) {
  EtatProgramme& e = partie.etat;
  const bool zero = a == IntTouche0;
  if (e.Exclamation) {
    // Consumed before the checks, so a refused highlight needs its prefix key pressed again.
    e.Exclamation = false;
    if (zero) {
      EffacerSurbrillance(partie, actions, res);
    } else if (partie.reglages.VerifSequentiels && actions.RechercherSiYaDesSequentiels()) {
      res.message = messSequentielsInterdit;
    } else if (AucunCandidat(partie)) {
      res.message = messSurbrillanceSansCandidats;
    } else {
      Surligner(partie, actions, a, res);
    }
  } else if (e.GererPlus) {
    // Zero is no candidate, so it is ignored and the prefix stays pending: plus, 0, 5 still
    // revalidates 5.
    if (zero) return;
    e.GererPlus = false;
    // Plus wins when both are pending, and drops the minus so that it cannot strike out the next
    // digit.
    e.GererMoins = false;
    TCase& c = partie.CaseActive();
    if (c.GetFixe()) return;  // a given is never edited (only reachable when all 81 are)
    c.RevaliderChiffre(a, c.ChiffresAIgnorer());
    res.casesTouchees = {e.CaseActive};
  } else if (e.GererMoins) {
    if (zero) return;
    e.GererMoins = false;
    e.GererPlus = false;
    if (partie.CaseActive().GetFixe()) return;
    partie.CaseActive().InvaliderChiffre(a);
    res.casesTouchees = {e.CaseActive};
  } else if (e.GererNTuples) {
    e.GererNTuples = false;
    // Only 1, 2 and 3 choose a kind of unit to search; another digit, 0 included, clears the
    // highlighting instead.
    std::optional<std::string> message;
    switch (a) {
      case IntTouche1: message = actions.NTuples(EnLigne); break;
      case IntTouche2: message = actions.NTuples(EnColonne); break;
      case IntTouche3: message = actions.NTuples(EnSecteur); break;
      default: EffacerSurbrillance(partie, actions, res); break;
    }
    if (message) res.message = *message;
  } else {
    if (zero || partie.CaseActive().GetFixe()) return;
    const char chiffre = static_cast<char>(a);
    // The digit is refused only when it is in the ignored list and absent from the displayed text;
    // one found in both goes on to AddChar.
    if (const TCase& c = partie.CaseActive();
        c.GetIgnorer().find(chiffre) != std::string::npos && c.GetAfficher().find(chiffre) == std::string::npos) {
      res.message = MessageChiffreBarre(chiffre);
      return;
    }
    // Must be read before AddChar, because the end-of-game test compares the grid before and after
    // this stroke.
    const bool pleineAvant = GrillePleine(partie);
    partie.CaseActive().AddChar(a);
    e.ProblemeModifie = true;
    res.casesTouchees = {e.CaseActive};
    // The last empty cell filled: the game ends without asking for the check.
    if (const auto fin = FinDePartieSiPleine(partie, pleineAvant)) res.message = *fin;
  }
}

// Walks from the active cell, forwards or backwards, to the next cell that is not a given. With
// cell 78 active and 79 and 80 given, j reaches 81 and nothing changes, the cursor included.
void Tabulation(Partie& partie, bool arriere, ResultatClavier& res) {
  const int pas = arriere ? -1 : 1;
  int j = partie.etat.CaseActive + pas;
  while (j >= 0 && j <= 80 && partie.Case(j).GetFixe()) j += pas;
  if (j < 0 || j > 80) return;  // no wrap-around
  Activer(partie, j, res);
  TCase& c = partie.Case(j);
  // Activer has only erased the old cursor, so the new one is placed here before it is shown.
  c.Set_Coordonnees(0, 0);
  c.Set_Cursor(true);
}

}  // namespace

// Translates the key to an internal action through the paired tables, then runs it. Prefix keys
// merely raise a flag that Chiffre consumes at a later digit, so arrows, erasing or tabulation in
// between leave the prefix pending.
ResultatClavier FormKeyDown(Partie& partie, const TablesTouches& tables, ActionsClavier& actions,
                            std::uint16_t Key, bool Shift) {
  ResultatClavier res;
  if (!partie.CasesCreees()) return res;
  const int i = dichotoWord(tables.TableLocaleTouches, Key);
  if (i < 0) return res;
  // The index found in the local table is valid here only because both tables were sorted in step.
  const std::uint16_t a = tables.TableInternTouches[static_cast<size_t>(i)];
  EtatProgramme& e = partie.etat;
  if (EstChiffre(a)) {
    Chiffre(partie, actions, a, res);
    return res;
  }
  switch (a) {
    case Inttoucheflgch:
    case Inttoucheflht:
    case Inttouchefldr:
    case Inttoucheflbas:
      partie.CaseActive().GestCurseur(a);
      res.casesTouchees = {e.CaseActive};
      break;
    case IntToucheBksp:
    case IntToucheSuppr:
      // Leaving here keeps the result empty, so a given is neither erased nor reported as touched.
      if (partie.CaseActive().GetFixe()) break;
      partie.CaseActive().GestEffacement(a);
      res.casesTouchees = {e.CaseActive};
      break;
    case IntToucheSlash:
      partie.CaseActive().Barrer();
      res.casesTouchees = {e.CaseActive};
      break;
    case IntToucheTab: Tabulation(partie, Shift, res); break;
    case IntToucheSurbrillance: e.Exclamation = true; break;
    case IntTouchePlus: e.GererPlus = true; break;
    case IntToucheMoins: e.GererMoins = true; break;
    case IntToucheN_Tuples: e.GererNTuples = true; break;
    default: break;
  }
  return res;
}

ResultatClavier CaseMouseDown(Partie& partie, int NumeroCase, int X, int Y) {
  ResultatClavier res;
  if (NumeroCase < 0 || NumeroCase > 80 || !partie.CasesCreees()) return res;
  TCase& c = partie.Case(NumeroCase);
  // Tested before Activer, so a click on a given leaves the current cell and its cursor alone.
  if (c.GetFixe()) return res;
  Activer(partie, NumeroCase, res);
  c.Set_Coordonnees(X, Y);
  c.Set_Cursor(true);
  return res;
}

// "MyImage_12" gives 12, while "MyImage_" and "MyImage_12a" give -1. The range is not checked
// here: "MyImage_200" gives 200, which CaseMouseDown then rejects.
int NumeroDeCaseDeLImage(std::string_view nom) {
  if (nom.size() <= PrefixeImage.size() || nom.substr(0, PrefixeImage.size()) != PrefixeImage) return -1;
  const std::string_view chiffres = nom.substr(PrefixeImage.size());
  int n = -1;
  const auto [fin, err] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
  // The number must use up the whole remainder, and one too large for an int is reported through
  // err.
  if (err != std::errc{} || fin != chiffres.data() + chiffres.size()) return -1;
  return n;
}

}  // namespace quadrillo
