// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole grid on fake images, for the rules that act on many cells.

#include <string>
#include <vector>

#include "program/Partie.h"
#include "support/FauxCases.h"

namespace quadrillo::test {

struct PartieDeTest {
  // Each cell empty, default settings, a recording journal.
  PartieDeTest() {
    partie.journal = &journal;
    for (int n = 0; n < 81; ++n) {
      auto img = std::make_unique<FausseImage>();
      images[n] = img.get();
      partie.CreerCase(n, std::move(img));
    }
  }

  // 81 characters, row by row: '1'..'9' a value, anything else an empty cell.
  // Upper-case letters A..I are givens of the digits 1..9.
  void Charger(const std::string& grille) {
    for (int n = 0; n < 81; ++n) {
      const char c = n < static_cast<int>(grille.size()) ? grille[n] : '.';
      TCase& cell = partie.Case(n);
      cell.SetIgnorer("");
      if (c >= '1' && c <= '9') {
        cell.SetAfficher(std::string(1, c));
        cell.SetFixe(false);
      } else if (c >= 'A' && c <= 'I') {
        cell.SetAfficher(std::string(1, static_cast<char>('1' + (c - 'A'))));
        cell.SetFixe(true);
      } else {
        cell.SetAfficher("");
        cell.SetFixe(false);
      }
    }
    partie.etat.ProblemeModifie = false;
  }

  // The shown digits of every cell.
  std::vector<std::string> Afficher() {
    std::vector<std::string> v;
    for (int n = 0; n < 81; ++n) v.push_back(partie.Case(n).GetAfficher());
    return v;
  }

  // Every non-given cell whole, in cell order: what a group entry must keep.
  std::vector<CaseGardee> NonFixes() {
    std::vector<CaseGardee> v;
    for (int n = 0; n < 81; ++n) {
      const TCase& c = partie.Case(n);
      if (!c.GetFixe()) v.push_back({static_cast<std::uint8_t>(n), c.GetAfficher(), c.GetIgnorer(), c.GetCouleurs()});
    }
    return v;
  }

  Partie partie;
  JournalEnregistreur journal;
  std::array<FausseImage*, 81> images{};
};

}  // namespace quadrillo::test
