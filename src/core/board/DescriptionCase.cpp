// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/DescriptionCase.h"

#include <bitset>

namespace quadrillo {

namespace {

using Chiffres = std::bitset<10>;

Chiffres ChiffresDe(const std::string& s) {
  Chiffres c;
  for (char d : s)
    if (d >= '1' && d <= '9') c.set(static_cast<size_t>(d - '0'));
  return c;
}

// "2 5 9": the digits in ascending order, one space between them.
std::string Liste(const Chiffres& c) {
  std::string texte;
  for (size_t d = 1; d <= 9; ++d) {
    if (!c.test(d)) continue;
    if (!texte.empty()) texte += ' ';
    texte += static_cast<char>('0' + d);
  }
  return texte;
}

}  // namespace

std::string NomAccessibleCase(int n) { return "Lig" + std::to_string(n / 9 + 1) + "Col" + std::to_string(n % 9 + 1); }

std::string DescriptionCase(const std::string& Afficher, const std::string& Ignorer, bool Fixe) {
  const Chiffres barres = ChiffresDe(Ignorer);
  std::string texte;
  if (Afficher.size() == 1) {
    // A single is drawn even when it is also struck out.
    const Chiffres valeur = ChiffresDe(Afficher);
    if (valeur.any()) texte = (Fixe ? "donnée " : "") + Liste(valeur);
  } else {
    const Chiffres petits = ChiffresDe(Afficher) & ~barres;
    if (petits.any()) texte = "candidats " + Liste(petits);
  }
  if (texte.empty()) texte = "vide";
  if (barres.any()) texte += ", barrés " + Liste(barres);
  return texte;
}

}  // namespace quadrillo
