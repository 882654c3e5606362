// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/TDefaire.h"

#include <algorithm>
#include <cstring>

namespace quadrillo {

namespace {

// The edit that takes a single-cell edit back.
TypeDefaire Inverse(TypeDefaire Typ) {
  switch (Typ) {
    case DfrAddChar: return DfrDelChar;
    case DfrDelChar: return DfrAddChar;
    case DfrInvalidChar: return DfrRevalideChar;
    case DfrRevalideChar: return DfrInvalidChar;
    case DfrRien:
    case DfrEvident:
    case DfrTVP:
    case DfrNtuples:
    case DfrTechnique:
    case DfrIndice: return DfrRien;
  }
  return DfrRien;
}

void Ajouter(std::vector<int>& cases, int n) {
  if (std::find(cases.begin(), cases.end(), n) == cases.end()) cases.push_back(n);
}

// The undo caption of an entry; empty for an empty slot.
std::string Libelle(const TDefaire& d) {
  const char* debut = nullptr;
  switch (d.TypDefaire) {
    case DfrAddChar: debut = messAnnulAjout; break;
    case DfrDelChar: debut = messAnnulSuppr; break;
    case DfrInvalidChar: debut = messAnnulInval; break;
    case DfrRevalideChar: debut = messAnnulReval; break;
    case DfrEvident: return messAnnulEvidt;
    case DfrTVP: return messAnnulAffTVP;
    case DfrNtuples: return messAnnulNtuples;
    case DfrTechnique: return messAnnulTechnique;
    case DfrIndice: return messAnnulIndice;
    case DfrRien: return {};
  }
  return std::string(debut) + static_cast<char>(d.ChiffreDefaire) + messALig + std::to_string(d.CaseDefaire / 9 + 1) +
         messACol + std::to_string(d.CaseDefaire % 9 + 1);
}

}  // namespace

// nbADefaire_ is the next slot to write and wraps to 0 after MaxDefaire - 1, so a full ring loses
// its oldest entry. The redo stack is left alone, which lets redo use this too.
void JournalDefaire::Inscrire(const TDefaire& entree) {
  ADefaire_[static_cast<size_t>(nbADefaire_)] = entree;
  nbADefaire_ = (nbADefaire_ + 1) % MaxDefaire;
}

void JournalDefaire::FillDefaire(TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase,
                                 const std::vector<CaseGardee>& ListeCases) {
  TDefaire d;
  d.TypDefaire = Typ;
  d.ChiffreDefaire = Chif;
  d.CaseDefaire = LaCase;
  if (EstGroupe(Typ)) {
    d.CasesADefaire = ListeCases;
    d.nbCasesADefaire = static_cast<std::uint8_t>(ListeCases.size());
  }
  ARetablir_.clear();
  Inscrire(d);
}

void JournalDefaire::ViderSlot(int slot) { ADefaire_[static_cast<size_t>(slot)] = TDefaire{}; }

void JournalDefaire::Vider() {
  for (int i = 0; i < MaxDefaire; ++i) ViderSlot(i);
  nbADefaire_ = 0;
  EnTrainDeDefaire_ = false;
  ARetablir_.clear();
}

std::vector<int> JournalDefaire::Rejouer(Partie& partie, TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase) {
  std::vector<int> touchees{partie.etat.CaseActive};
  partie.CaseActive().Set_Cursor(false);
  partie.etat.CaseActive = LaCase;
  Ajouter(touchees, LaCase);
  TCase& c = partie.Case(LaCase);
  EnTrainDeDefaire_ = true;
  switch (Typ) {
    case DfrAddChar: c.AddChar(Chif); break;
    case DfrDelChar: c.DelChar(static_cast<char>(Chif)); break;
    case DfrInvalidChar: c.InvaliderChiffre(Chif); break;
    case DfrRevalideChar: c.RevaliderChiffre(Chif, "123456789"); break;
    case DfrRien:
    case DfrEvident:
    case DfrTVP:
    case DfrNtuples:
    case DfrTechnique:
    case DfrIndice: break;
  }
  // An edit that changed nothing leaves the flag set.
  EnTrainDeDefaire_ = false;
  partie.CaseActive().Set_Cursor(true);
  return touchees;
}

std::vector<int> JournalDefaire::DefaireChiffre(Partie& partie, TypeDefaire Typ, std::uint8_t Chif,
                                                std::uint8_t LaCase) {
  // Like the keys, undo never edits a given: an entry made before the cell
  // became one (while the problem was typed, or in another problem) is spent.
  return Rejouer(partie, partie.Case(LaCase).GetFixe() ? DfrRien : Inverse(Typ), Chif, LaCase);
}

void JournalDefaire::RestaurerInstantane(Partie& partie, const TDefaire& entree) {
  // Each kept cell gets back exactly what it held; a cell that has become a
  // given since (an entry older than the first save) stays as it is.
  for (const CaseGardee& d : entree.CasesADefaire) {
    TCase& c = partie.Case(d.Numero);
    if (c.GetFixe()) continue;
    c.ModifAfficheEtCouleur(d.Afficher, d.Couleur);
    c.SetIgnorer(d.Ignorer);
    c.fonctionAfficher();
  }
}

bool JournalDefaire::PeutRetablir(const Partie& partie) const {
  return !ARetablir_.empty() && MemeContenu(partie.tabCase, attendu_);
}

// Must run before an undo changes the grid: NoterGrille records the new grid afterwards, which
// would make outdated entries look valid again.
void JournalDefaire::OublierRetablirPerime(const Partie& partie) {
  if (!PeutRetablir(partie)) ARetablir_.clear();
}

void JournalDefaire::Garder(const Partie& partie, TRetablir entree) {
  // A spent edit of a given changed nothing: there is nothing to give back.
  if (EstEditionDeCase(entree.entree.TypDefaire) && partie.tabCase[entree.entree.CaseDefaire]->GetFixe()) return;
  ARetablir_.push_back(std::move(entree));
}

void JournalDefaire::NoterGrille(const Partie& partie) {
  if (!ARetablir_.empty()) ReleverGrille(partie.tabCase, attendu_);
}

std::vector<int> JournalDefaire::MenuDernModifClick(Partie& partie) {
  const int slot = PlusRecent();
  if (ADefaire_[static_cast<size_t>(slot)].TypDefaire == DfrRien) return {};
  OublierRetablirPerime(partie);
  TRetablir gardee{std::move(ADefaire_[static_cast<size_t>(slot)]), {}};
  ViderSlot(slot);
  nbADefaire_ = slot;
  const TDefaire& entree = gardee.entree;
  std::vector<int> touchees;
  if (EstEditionDeCase(entree.TypDefaire)) {
    touchees = DefaireChiffre(partie, entree.TypDefaire, entree.ChiffreDefaire, entree.CaseDefaire);
  } else {
    gardee.apres = std::make_unique<ReleveGrille>();
    ReleverGrille(partie.tabCase, *gardee.apres);
    // Filling a cell wipes its cursor bar; put it back once all cells are redrawn.
    partie.CaseActive().Set_Cursor(false);
    RestaurerInstantane(partie, entree);
    partie.CaseActive().Set_Cursor(true);
    for (int n = 0; n < 81; ++n)
      if (!partie.Case(n).GetFixe() || n == partie.etat.CaseActive) touchees.push_back(n);
  }
  EnTrainDeDefaire_ = false;
  Garder(partie, std::move(gardee));
  NoterGrille(partie);
  return touchees;
}

std::vector<int> JournalDefaire::MenuAnnulToutCaseClick(Partie& partie) {
  std::vector<int> touchees;
  int slot = PlusRecent();
  bool premiere = true;
  // Each slot undone becomes empty, so the walk ends within MaxDefaire steps.
  for (;;) {
    TDefaire& d = ADefaire_[static_cast<size_t>(slot)];
    if (!EstEditionDeCase(d.TypDefaire) || d.CaseDefaire != partie.etat.CaseActive) break;
    if (premiere) OublierRetablirPerime(partie);
    premiere = false;
    for (int n : DefaireChiffre(partie, d.TypDefaire, d.ChiffreDefaire, d.CaseDefaire)) Ajouter(touchees, n);
    Garder(partie, TRetablir{std::move(d), {}});
    ViderSlot(slot);
    slot = Precedent(slot);
  }
  nbADefaire_ = (slot + 1) % MaxDefaire;
  // Nothing undone: the grid moved on by other means since the last undo,
  // and what "Rétablir" held stays out of date.
  if (!premiere) NoterGrille(partie);
  return touchees;
}

std::vector<int> JournalDefaire::MenuRetablirClick(Partie& partie) {
  if (!PeutRetablir(partie)) {
    ARetablir_.clear();
    return {};
  }
  TRetablir gardee = std::move(ARetablir_.back());
  ARetablir_.pop_back();
  const TDefaire& entree = gardee.entree;
  std::vector<int> touchees;
  if (EstEditionDeCase(entree.TypDefaire)) {
    touchees = Rejouer(partie, entree.TypDefaire, entree.ChiffreDefaire, entree.CaseDefaire);
  } else {
    partie.CaseActive().Set_Cursor(false);
    touchees = RemettreGrille(partie, *gardee.apres);
    partie.CaseActive().Set_Cursor(true);
    Ajouter(touchees, partie.etat.CaseActive);
  }
  Inscrire(entree);
  NoterGrille(partie);
  return touchees;
}

ArticlesEdition JournalDefaire::MenuEditionClick(const Partie& partie) const {
  const TDefaire& d = ADefaire_[static_cast<size_t>(PlusRecent())];
  ArticlesEdition a;
  if (const std::string libelle = Libelle(d); !libelle.empty()) {
    a.MenuDernModif = {true, libelle};
    if (EstEditionDeCase(d.TypDefaire)) a.MenuAnnulToutCase = {true, messAnnulTout};
  }
  if (PeutRetablir(partie)) {
    const std::string libelle = Libelle(ARetablir_.back().entree);
    // Each undo caption must start with these 8 characters; the rest is reused after messRetablir.
    a.MenuRetablir = {true, messRetablir + libelle.substr(std::strlen("Annuler "))};
  }
  return a;
}

}  // namespace quadrillo
