// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo journal: a ring of the last MaxDefaire modifications of the grid,
// the two undo commands of the "Edition" menu and the captions of its items.
// It never creates an entry while undoing (there is no redo) and never reports
// an error: when full, the oldest entry is dropped silently.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/Partie.h"
#include "board/JournalModifs.h"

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

struct TDefaire {
  std::uint8_t TypDefaire = DfrRien;  // DfrRien: an empty slot
  std::uint8_t CaseDefaire = 0;       // single-cell edit: the cell
  std::uint8_t ChiffreDefaire = 0;    // single-cell edit: the digit's character code
  std::uint8_t nbCasesADefaire = 0;   // group entry: bytes in CasesADefaire
  std::vector<std::uint8_t> CasesADefaire;  // group entry: the values before the run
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
};

// The cells must record through this journal (Partie::journal set to it
// before the cells are made), so that a replayed edit sees the replay flag.
class JournalDefaire : public JournalModifs {
 public:
  JournalDefaire() = default;

  void FillDefaire(std::uint8_t Typ, std::uint8_t Chif, std::uint8_t LaCase,
                   const std::vector<std::uint8_t>& ListeCases) override;
  bool EnTrainDeDefaire() const override { return EnTrainDeDefaire_; }
  void SetEnTrainDeDefaire(bool valeur) override { EnTrainDeDefaire_ = valeur; }

  // Empties every slot, write position 0, replay flag clear: at start and on "Nouveau".
  void Vider();

  // Replays the inverse of one single-cell edit on cell LaCase, which becomes
  // the active cell; records nothing and leaves a given as it is. Returns the
  // cells drawn on (the former active cell and LaCase).
  std::vector<int> DefaireChiffre(Partie& partie, std::uint8_t Typ, std::uint8_t Chif, std::uint8_t LaCase);

  // "Annuler dernière modification": undoes the newest entry and empties its
  // slot; nothing when the newest slot is empty. Returns the cells drawn on.
  std::vector<int> MenuDernModifClick(Partie& partie);

  // "Annuler toutes les modifications sur la case": undoes, newest first, the
  // run of single-cell edits of the active cell, stopping at an empty slot, a
  // group entry or an edit of another cell. Returns the cells drawn on.
  std::vector<int> MenuAnnulToutCaseClick(Partie& partie);

  // What the two items of the "Edition" menu show, from the newest entry.
  ArticlesEdition MenuEditionClick() const;

  const std::array<TDefaire, MaxDefaire>& ADefaire() const { return ADefaire_; }
  int nbADefaire() const { return nbADefaire_; }

 private:
  static int Precedent(int slot) { return slot == 0 ? MaxDefaire - 1 : slot - 1; }
  int PlusRecent() const { return Precedent(nbADefaire_); }
  void ViderSlot(int slot);
  void RestaurerInstantane(Partie& partie, const TDefaire& entree);

  std::array<TDefaire, MaxDefaire> ADefaire_{};
  int nbADefaire_ = 0;
  bool EnTrainDeDefaire_ = false;
};

}  // namespace quadrillo
