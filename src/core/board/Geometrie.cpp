// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Geometrie.h"

namespace quadrillo {

// Builds the cell lists of rows, columns and sectors from the cell numbering, and gathers them
// once into the table of 27 units. The variants taking a cell first reduce it to its unit number,
// then use the same lists. The two layout functions share one spacing rule, so they must change
// together.
void LesCasesDeLaLigne(int Ligne, ListeCases& cases) {
  for (int i = 0; i < 9; ++i) cases[i] = 9 * Ligne + i;
}

void LesCasesDeLaColonne(int Colonne, ListeCases& cases) {
  for (int i = 0; i < 9; ++i) cases[i] = 9 * i + Colonne;
}

void LesCasesDuSecteur(int Secteur, ListeCases& cases) {
  // Sector 5 starts at 27 * 1 + 3 * 2 = 33 and gives 33 34 35, 42 43 44, 51 52 53.
  const int premiere = PremiereCaseDuSecteur(Secteur);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) cases[3 * r + c] = premiere + 9 * r + c;
}

void LesCasesDeLaLigneDUneCase(int LaCase, ListeCases& cases) { LesCasesDeLaLigne(LigneDe(LaCase), cases); }
void LesCasesDeLaColonneDUneCase(int LaCase, ListeCases& cases) { LesCasesDeLaColonne(ColonneDe(LaCase), cases); }
void LesCasesDuSecteurDUneCase(int LaCase, ListeCases& cases) { LesCasesDuSecteur(SecteurDe(LaCase), cases); }

const std::array<Unite, 27>& LesUnites() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::array<Unite, 27> unites = [] {
    std::array<Unite, 27> u{};
    for (int i = 0; i < 9; ++i) {
      u[static_cast<std::size_t>(i)] = {EnLigne, i, {}};
      u[static_cast<std::size_t>(9 + i)] = {EnColonne, i, {}};
      u[static_cast<std::size_t>(18 + i)] = {EnSecteur, i, {}};
      LesCasesDeLaLigne(i, u[static_cast<std::size_t>(i)].cases);
      LesCasesDeLaColonne(i, u[static_cast<std::size_t>(9 + i)].cases);
      LesCasesDuSecteur(i, u[static_cast<std::size_t>(18 + i)].cases);
    }
    return u;
  }();
  return unites;
}

int Dans(const ListeCases& tabl, int ch) {
  for (int i = 0; i < 9; ++i)
    if (tabl[i] == ch) return i;
  return -1;
}

int CotePanneau(const MesuresGrille& m) {
  // Nine cells have eight gaps between them: two wide ones at the sector borders and six narrow
  // ones.
  return 9 * m.DimCase + m.dimBord + 6 * m.dimEtroit + 2 * m.dimLarge + m.dimBordRight;
}

int PositionCase(const MesuresGrille& m, int i) {
  // Every gap is first counted as narrow, then the one or two sector borders crossed are widened.
  // With DimCase 30, dimBord 4, dimEtroit 1 and dimLarge 3, column 7 is at 4 + 7 * 31 + 2 + 2 =
  // 225.
  int x = m.dimBord + i * (m.DimCase + m.dimEtroit);
  if (i > 2) x += m.dimLarge - m.dimEtroit;
  if (i > 5) x += m.dimLarge - m.dimEtroit;
  return x;
}

}  // namespace quadrillo
