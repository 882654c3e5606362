// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the sentences that name a finding: units, cells and digits
// as a player reads them, counted from 1.

#include <string>
#include <vector>

#include "aids/Candidats.h"

namespace quadrillo {

std::string NomDeCase(int n);  // "L2C5"
std::string NomDUnite(int u);  // "la ligne 2", "la colonne 5", "le secteur 3"
std::string DeLUnite(int u);   // "de la ligne 2", "du secteur 3"
// "les lignes 2 et 8" for units of one kind, else each named: "la ligne 2 et le secteur 1".
std::string NomDesUnites(const std::vector<int>& unites);
std::string NomDesCases(const std::vector<int>& cases);  // "L1C1, L1C5 et L4C5"
std::string EnumererChiffres(MasqueChiffres m);          // "1, 4 et 7"
// "a, b et c"; "a" alone; empty for none.
std::string Enumerer(const std::vector<std::string>& morceaux);

}  // namespace quadrillo
