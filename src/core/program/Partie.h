// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model behind the main window: settings, program-wide state, the shared
// cursor, the undo journal and the 81 cells. Widget-free, so that every rule
// that acts on the grid can be run and tested without a display.

#include <array>
#include <functional>
#include <memory>

#include "board/TCase.h"
#include "program/EtatProgramme.h"
#include "settings/Reglages.h"
#include "board/JournalModifs.h"

namespace quadrillo {

using TabCases = std::array<std::unique_ptr<TCase>, 81>;

struct Partie {
  Reglages reglages;
  EtatProgramme etat;
  EtatCurseur curseur;
  JournalModifs* journal = nullptr;  // owned by whoever builds the Partie
  TabCases tabCase;

  // What each new cell shares with the others.
  EnvironnementCase Environnement();
  // Makes cell n on the given image (releasing any cell n had).
  TCase& CreerCase(int n, std::unique_ptr<ImageCase> image);
  void LibererCases();
  bool CasesCreees() const { return tabCase[0] != nullptr; }

  TCase& Case(int n) { return *tabCase[static_cast<size_t>(n)]; }
  TCase& CaseActive() { return Case(etat.CaseActive); }
};

}  // namespace quadrillo
