// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/TDefaire.h"

#include <algorithm>

namespace quadrillo {

namespace {

bool EstEditionDeCase(std::uint8_t Typ) { return Typ >= DfrAddChar && Typ <= DfrRevalideChar; }

void Ajouter(std::vector<int>& cases, int n) {
  if (std::find(cases.begin(), cases.end(), n) == cases.end()) cases.push_back(n);
}

}  // namespace

void JournalDefaire::FillDefaire(std::uint8_t Typ, std::uint8_t Chif, std::uint8_t LaCase,
                                 const std::vector<std::uint8_t>& ListeCases) {
  TDefaire& d = ADefaire_[static_cast<size_t>(nbADefaire_)];
  d.TypDefaire = Typ;
  d.ChiffreDefaire = Chif;
  d.CaseDefaire = LaCase;
  if (Typ >= DfrEvident) {
    d.CasesADefaire = ListeCases;
    d.nbCasesADefaire = static_cast<std::uint8_t>(ListeCases.size());
  } else {
    d.CasesADefaire.clear();
    d.nbCasesADefaire = 0;
  }
  nbADefaire_ = (nbADefaire_ + 1) % MaxDefaire;
}

void JournalDefaire::ViderSlot(int slot) { ADefaire_[static_cast<size_t>(slot)] = TDefaire{}; }

void JournalDefaire::Vider() {
  for (int i = 0; i < MaxDefaire; ++i) ViderSlot(i);
  nbADefaire_ = 0;
  EnTrainDeDefaire_ = false;
}

std::vector<int> JournalDefaire::DefaireChiffre(Partie& partie, std::uint8_t Typ, std::uint8_t Chif,
                                                std::uint8_t LaCase) {
  std::vector<int> touchees{partie.etat.CaseActive};
  partie.CaseActive().Set_Cursor(false);
  partie.etat.CaseActive = LaCase;
  Ajouter(touchees, LaCase);
  TCase& c = partie.Case(LaCase);
  EnTrainDeDefaire_ = true;
  // Like the keys, undo never edits a given: an entry made before the cell
  // became one (while the problem was typed, or in another problem) is spent.
  if (c.GetFixe()) Typ = DfrRien;
  switch (Typ) {
    case DfrAddChar: c.DelChar(static_cast<char>(Chif)); break;
    case DfrDelChar: c.AddChar(Chif); break;
    case DfrInvalidChar: c.RevaliderChiffre(Chif, "123456789"); break;
    case DfrRevalideChar: c.InvaliderChiffre(Chif); break;
    default: break;
  }
  // An edit that changed nothing leaves the flag set.
  EnTrainDeDefaire_ = false;
  partie.CaseActive().Set_Cursor(true);
  return touchees;
}

void JournalDefaire::RestaurerInstantane(Partie& partie, const TDefaire& entree) {
  const std::vector<std::uint8_t>& liste = entree.CasesADefaire;
  size_t lu = 0;
  for (int n = 0; n < 81; ++n) {
    TCase& c = partie.Case(n);
    if (c.GetFixe()) continue;
    if (lu + 1 < liste.size() && liste[lu] == n) {
      c.SetAfficher(std::string(1, static_cast<char>(liste[lu + 1])));
      lu += 2;
    } else {
      c.SetAfficher("");
    }
    c.SetIgnorer("");
    c.fonctionAfficher();
  }
}

std::vector<int> JournalDefaire::MenuDernModifClick(Partie& partie) {
  const int slot = PlusRecent();
  const TDefaire entree = ADefaire_[static_cast<size_t>(slot)];
  if (entree.TypDefaire == DfrRien) return {};
  nbADefaire_ = slot;
  std::vector<int> touchees;
  if (entree.TypDefaire < DfrEvident) {
    touchees = DefaireChiffre(partie, entree.TypDefaire, entree.ChiffreDefaire, entree.CaseDefaire);
  } else {
    // Filling a cell wipes its cursor bar; put it back once all cells are redrawn.
    partie.CaseActive().Set_Cursor(false);
    RestaurerInstantane(partie, entree);
    partie.CaseActive().Set_Cursor(true);
    for (int n = 0; n < 81; ++n)
      if (!partie.Case(n).GetFixe() || n == partie.etat.CaseActive) touchees.push_back(n);
  }
  ViderSlot(slot);
  EnTrainDeDefaire_ = false;
  return touchees;
}

std::vector<int> JournalDefaire::MenuAnnulToutCaseClick(Partie& partie) {
  std::vector<int> touchees;
  int slot = PlusRecent();
  // Each slot undone becomes empty, so the walk ends within MaxDefaire steps.
  for (;;) {
    const TDefaire& d = ADefaire_[static_cast<size_t>(slot)];
    if (!EstEditionDeCase(d.TypDefaire) || d.CaseDefaire != partie.etat.CaseActive) break;
    for (int n : DefaireChiffre(partie, d.TypDefaire, d.ChiffreDefaire, d.CaseDefaire)) Ajouter(touchees, n);
    ViderSlot(slot);
    slot = Precedent(slot);
  }
  nbADefaire_ = (slot + 1) % MaxDefaire;
  return touchees;
}

ArticlesEdition JournalDefaire::MenuEditionClick() const {
  const TDefaire& d = ADefaire_[static_cast<size_t>(PlusRecent())];
  ArticlesEdition a;
  const char* debut = nullptr;
  switch (d.TypDefaire) {
    case DfrAddChar: debut = messAnnulAjout; break;
    case DfrDelChar: debut = messAnnulSuppr; break;
    case DfrInvalidChar: debut = messAnnulInval; break;
    case DfrRevalideChar: debut = messAnnulReval; break;
    case DfrEvident: a.MenuDernModif = {true, messAnnulEvidt}; return a;
    case DfrTVP: a.MenuDernModif = {true, messAnnulAffTVP}; return a;
    case DfrNtuples: a.MenuDernModif = {true, messAnnulNtuples}; return a;
    default: return a;
  }
  a.MenuDernModif = {true, std::string(debut) + static_cast<char>(d.ChiffreDefaire) + messALig +
                               std::to_string(d.CaseDefaire / 9 + 1) + messACol +
                               std::to_string(d.CaseDefaire % 9 + 1)};
  a.MenuAnnulToutCase = {true, messAnnulTout};
  return a;
}

}  // namespace quadrillo
