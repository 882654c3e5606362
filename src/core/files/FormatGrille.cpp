// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormatGrille.h"

#include <array>

namespace quadrillo {

std::string LigneDeCase(const std::string& afficher, const std::string& ignorer, bool fixe) {
  std::string ligne = afficher;
  if (fixe) {
    ligne += 'i';
  } else {
    // Each struck-out digit needs its own dash, because the reader applies a dash to one character
    // only: "149" with "49" struck out gives "149-4-9".
    for (const char c : ignorer) {
      ligne += '-';
      ligne += c;
    }
  }
  return ligne;
}

std::string TexteGrille(const TabCases& tabCase) {
  std::string texte;
  for (const auto& cellule : tabCase) {
    texte += LigneDeCase(cellule->GetAfficher(), cellule->GetIgnorer(), cellule->GetFixe());
    texte += FinDeLigne;
  }
  return texte;
}

// For example "94-4-41" gives afficher "149" and ignorer "4": the second struck 4 is dropped, and
// the final 1 is a shown digit again.
ContenuCase LireLigneCase(std::string_view ligne) {
  std::array<bool, 10> montre{};
  std::array<bool, 10> barre{};
  ContenuCase contenu;
  bool barrer = false;
  for (const char c : ligne) {
    if (c == '-') {
      barrer = true;
    } else if (c == 'i') {
      contenu.fixe = true;
    } else if (barrer) {
      // Reset even when the character is not a digit, so "-x4" shows 4 rather than striking it
      // out.
      barrer = false;
      if (c >= '1' && c <= '9' && !barre[c - '0']) {
        barre[c - '0'] = true;
        contenu.ignorer += c;
      }
    } else if (c >= '1' && c <= '9') {
      montre[c - '0'] = true;
    }
  }
  for (char d = '1'; d <= '9'; ++d)
    if (montre[d - '0']) contenu.afficher += d;
  // Tested once the digits are reduced: "55i" stays a given, "59i" does not.
  if (contenu.afficher.size() != 1) contenu.fixe = false;
  return contenu;
}

// The views point into texte, so its buffer must outlive the result.
std::vector<std::string_view> DecouperLignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  size_t debut = 0;
  size_t i = 0;
  while (i < texte.size()) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') {
      lignes.push_back(texte.substr(debut, i - debut));
      // CR LF is skipped as a pair; otherwise its LF would add an empty line and shift the
      // following cells.
      i += (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ? 2 : 1;
      debut = i;
    } else {
      ++i;
    }
  }
  if (debut < texte.size()) lignes.push_back(texte.substr(debut));
  return lignes;
}

}  // namespace quadrillo
