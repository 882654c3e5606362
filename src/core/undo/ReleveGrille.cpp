// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/ReleveGrille.h"

namespace quadrillo {

// Takes a copy of the whole grid, compares the grid with such a copy, or puts the copy back. Entry
// n always belongs to cell n. Comparing ignores colours, but putting back counts them.
void ReleverGrille(const TabCases& tabCase, ReleveGrille& contenu) {
  for (size_t n = 0; n < contenu.size(); ++n) {
    const TCase& c = *tabCase[n];
    ReleveCase& d = contenu[n];
    // Assigned, not rebuilt: the strings keep their room from one taking to the next.
    d.Afficher = c.GetAfficher();
    d.Ignorer = c.GetIgnorer();
    d.Couleur = c.GetCouleurs();
    d.Fixe = c.GetFixe();
  }
}

bool MemeContenu(const TabCases& tabCase, const ReleveGrille& contenu) {
  for (size_t n = 0; n < contenu.size(); ++n) {
    const TCase& c = *tabCase[n];
    const ReleveCase& d = contenu[n];
    // Fixe is compared too, so a cell that became a given since the copy makes the grids differ
    // even with the same digits.
    if (c.GetFixe() != d.Fixe || c.GetAfficher() != d.Afficher || c.GetIgnorer() != d.Ignorer) return false;
  }
  return true;
}

std::vector<int> RemettreGrille(Partie& partie, const ReleveGrille& contenu) {
  std::vector<int> changees;
  for (int n = 0; n < 81; ++n) {
    TCase& c = partie.Case(n);
    const ReleveCase& d = contenu[static_cast<size_t>(n)];
    if (c.GetFixe()) continue;
    // A cell that differs by colour alone is rewritten and reported here, although MemeContenu
    // would call it equal.
    if (c.GetAfficher() == d.Afficher && c.GetIgnorer() == d.Ignorer && c.GetCouleurs() == d.Couleur) continue;
    c.ModifAfficheEtCouleur(d.Afficher, d.Couleur);
    c.SetIgnorer(d.Ignorer);
    c.fonctionAfficher();
    changees.push_back(n);
  }
  return changees;
}

}  // namespace quadrillo
