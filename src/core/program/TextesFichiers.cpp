// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/TextesFichiers.h"

#include <algorithm>

#include "disk/CheminTexte.h"

namespace quadrillo {

std::string ExtractNomProbleme(const std::string& chemin) {
  std::string nom = NomDeFichier(chemin);
  // Only the last extension goes: "a.b.sdq" gives "a.b", and ".sdq" gives an empty name.
  const auto point = nom.rfind('.');
  if (point != std::string::npos) nom.erase(point);
  return nom;
}

std::string SupprEspaces(const std::string& texte) {
  std::string r = texte;
  // remove_if only packs the kept characters to the front; erase cuts the leftover tail.
  r.erase(std::remove_if(r.begin(), r.end(), [](char c) { return c == ' ' || c == '\t'; }), r.end());
  return r;
}

}  // namespace quadrillo
