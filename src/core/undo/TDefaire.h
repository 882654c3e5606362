// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo journal: a ring of the last MaxDefaire modifications of the grid,
// the two undo commands and "Rétablir" of the "Edition" menu and the captions
// of its items. Undoing never creates an entry: what an undo took away waits
// for "Rétablir" until the next edit. It never reports an error: when full,
// the oldest entry is dropped silently.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/JournalModifs.h"
#include "program/Partie.h"
#include "undo/ReleveGrille.h"

namespace quadrillo {

inline constexpr int MaxDefaire = 20;

// Captions of the "Edition" menu's two items.
inline constexpr const char* messAnnulAjout = "Annuler Ajout de ";
inline constexpr const char* messAnnulSuppr = "Annuler Suppr de ";
inline constexpr const char* messAnnulInval = "Annuler Invalidation de ";
inline constexpr const char* messAnnulReval = "Annuler Revalidation de ";
inline constexpr const char* messALig = " à Lig";
inline constexpr const char* messACol = "Col";
inline constexpr const char* messAnnulTout = "Annuler toutes les modifs sur la case";
inline constexpr const char* messAnnulEvidt = "Annuler Rech des évidents";
inline constexpr const char* messAnnulAffTVP = "Annuler Afficher les TVP";
inline constexpr const char* messAnnulNtuples = "Annuler Rech des n-tuples";
inline constexpr const char* messAnnulTechnique = "Annuler Technique";
inline constexpr const char* messAnnulIndice = "Annuler Indice";
// "Rétablir" names the entry as its undo did, "Annuler " giving way to it.
inline constexpr const char* messRetablir = "Rétablir ";

struct TDefaire {
  TypeDefaire TypDefaire = DfrRien;  // DfrRien: an empty slot
  std::uint8_t CaseDefaire = 0;      // single-cell edit: the cell
  std::uint8_t ChiffreDefaire = 0;   // single-cell edit: the digit's character code
  std::uint8_t nbCasesADefaire = 0;  // group entry: cells in CasesADefaire
  std::vector<CaseGardee> CasesADefaire;  // group entry: the non-given cells before the run, whole
};

// One item of the "Edition" menu as it must show; Caption is empty when hidden.
struct ArticleMenu {
  bool Visible = false;
  std::string Caption;
  bool operator==(const ArticleMenu&) const = default;
};

struct ArticlesEdition {
  ArticleMenu MenuDernModif;
  ArticleMenu MenuAnnulToutCase;
  ArticleMenu MenuRetablir;
};

// The cells must record through this journal (Partie::journal set to it
// before the cells are made), so that a replayed edit sees the replay flag.
class JournalDefaire : public JournalModifs {
 public:
  JournalDefaire() = default;

  // A new edit: records it and drops whatever "Rétablir" could still give back.
  void FillDefaire(TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase,
                   const std::vector<CaseGardee>& ListeCases) override;
  bool EnTrainDeDefaire() const override { return EnTrainDeDefaire_; }
  void SetEnTrainDeDefaire(bool valeur) override { EnTrainDeDefaire_ = valeur; }

  // Empties every slot and what "Rétablir" holds, write position 0, replay
  // flag clear: at start and whenever the grid is replaced as a whole.
  void Vider();

  // Replays the inverse of one single-cell edit on cell LaCase, which becomes
  // the active cell; records nothing and leaves a given as it is. Returns the
  // cells drawn on (the former active cell and LaCase).
  std::vector<int> DefaireChiffre(Partie& partie, TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase);

  // "Annuler dernière modification": undoes the newest entry and empties its
  // slot, keeping the entry for "Rétablir"; nothing when the newest slot is
  // empty. Returns the cells drawn on.
  std::vector<int> MenuDernModifClick(Partie& partie);

  // "Annuler toutes les modifications sur la case": undoes, newest first, the
  // run of single-cell edits of the active cell, stopping at an empty slot, a
  // group entry or an edit of another cell; "Rétablir" gives them back one by
  // one, oldest first. Returns the cells drawn on.
  std::vector<int> MenuAnnulToutCaseClick(Partie& partie);

  // "Rétablir": gives back what the last undo took away and journals it
  // again, so that it can be undone once more. A single-cell edit is made
  // again on its cell (which becomes the active cell), a group entry brings
  // back the grid exactly as the aid's run had left it. Nothing, and nothing
  // left to give back, once the grid was changed since that undo by other
  // means than "Rétablir". Returns the cells drawn on.
  std::vector<int> MenuRetablirClick(Partie& partie);

  // What the items of the "Edition" menu show: the undo items from the newest
  // entry, "Rétablir" from what the last undo took away, while the grid is
  // still as that undo (or a later "Rétablir") left it.
  ArticlesEdition MenuEditionClick(const Partie& partie) const;

  const std::array<TDefaire, MaxDefaire>& ADefaire() const { return ADefaire_; }
  int nbADefaire() const { return nbADefaire_; }

 private:
  // An entry undone, as "Rétablir" gives it back.
  struct TRetablir {
    TDefaire entree;
    std::unique_ptr<ReleveGrille> apres;  // group entry: the grid as the aid's run left it
  };

  static int Precedent(int slot) { return slot == 0 ? MaxDefaire - 1 : slot - 1; }
  int PlusRecent() const { return Precedent(nbADefaire_); }
  void Inscrire(const TDefaire& entree);
  void ViderSlot(int slot);
  void RestaurerInstantane(Partie& partie, const TDefaire& entree);
  // Makes the single-cell edit of kind Typ on LaCase, without journalling it.
  std::vector<int> Rejouer(Partie& partie, TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase);
  bool PeutRetablir(const Partie& partie) const;
  // Before an undo: entries the grid has moved away from are dropped.
  void OublierRetablirPerime(const Partie& partie);
  void Garder(const Partie& partie, TRetablir entree);
  void NoterGrille(const Partie& partie);

  std::array<TDefaire, MaxDefaire> ADefaire_{};
  int nbADefaire_ = 0;
  bool EnTrainDeDefaire_ = false;
  // Newest undone last. Entries move between the ring and this list and a
  // new edit empties it, so together they never hold more than MaxDefaire.
  std::vector<TRetablir> ARetablir_;
  // The grid as the last undo or "Rétablir" left it.
  ReleveGrille attendu_{};
};

}  // namespace quadrillo
