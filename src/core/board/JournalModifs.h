// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a cell edit needs of the undo journal: record an entry, and know whether
// the journal is replaying an edit (which must then not record itself).

#include <cstdint>
#include <string>
#include <vector>

namespace quadrillo {

// Kinds of journal entries; the values are those the journal has always used.
enum class TypeDefaire : std::uint8_t {
  DfrRien = 0,  // an empty slot
  DfrAddChar = 1,
  DfrDelChar = 2,
  DfrInvalidChar = 3,
  DfrRevalideChar = 4,
  DfrEvident = 5,
  DfrTVP = 6,
  DfrNtuples = 7,
  DfrTechnique = 8,  // a technique of "Jeu" > "Techniques"
  DfrIndice = 9,     // a step of "Indice"
};
using enum TypeDefaire;

// An edit of one cell, undone by the inverse edit.
constexpr bool EstEditionDeCase(TypeDefaire Typ) {
  switch (Typ) {
    case DfrAddChar:
    case DfrDelChar:
    case DfrInvalidChar:
    case DfrRevalideChar: return true;
    case DfrRien:
    case DfrEvident:
    case DfrTVP:
    case DfrNtuples:
    case DfrTechnique:
    case DfrIndice: return false;
  }
  return false;
}

// A run of an aid, undone by putting the cells it kept back.
constexpr bool EstGroupe(TypeDefaire Typ) {
  switch (Typ) {
    case DfrEvident:
    case DfrTVP:
    case DfrNtuples:
    case DfrTechnique:
    case DfrIndice: return true;
    case DfrRien:
    case DfrAddChar:
    case DfrDelChar:
    case DfrInvalidChar:
    case DfrRevalideChar: return false;
  }
  return false;
}

// One cell that is not a given, taken whole, as a group entry keeps it.
struct CaseGardee {
  std::uint8_t Numero = 0;
  std::string Afficher, Ignorer, Couleur;
  bool operator==(const CaseGardee&) const = default;
};

class JournalModifs {
 public:
  virtual ~JournalModifs() = default;
  // Typ: kind; Chif: digit character code; LaCase: cell number;
  // ListeCases: the non-given cells before a group run (read for group kinds only).
  virtual void FillDefaire(TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase,
                           const std::vector<CaseGardee>& ListeCases) = 0;
  virtual bool EnTrainDeDefaire() const = 0;
  virtual void SetEnTrainDeDefaire(bool valeur) = 0;
};

}  // namespace quadrillo
