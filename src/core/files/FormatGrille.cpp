// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormatGrille.h"

#include <array>

namespace quadrillo {

CasesGrille CasesDeLaGrille(const TabCases& tabCase) {
  CasesGrille cases;
  for (std::size_t n = 0; n < cases.size(); ++n)
    cases[n] = {tabCase[n]->GetAfficher(), tabCase[n]->GetIgnorer(), tabCase[n]->GetFixe()};
  return cases;
}

CasesGrille CasesDeValeurs(const ValeursGrille& valeurs, bool fixes) {
  CasesGrille cases;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    // A value outside 1..9 leaves the cell empty and not a given, even when fixes is true.
    if (valeurs[n] < 1 || valeurs[n] > 9) continue;
    cases[n].afficher = std::string(1, static_cast<char>('0' + valeurs[n]));
    cases[n].fixe = fixes;
  }
  return cases;
}

void PoserGrille(Partie& partie, const CasesGrille& cases) {
  // Before the cells change: the bar is erased where it was drawn.
  partie.CaseActive().Set_Cursor(false);
  for (std::size_t n = 0; n < cases.size(); ++n) {
    TCase& cellule = *partie.tabCase[n];
    cellule.SetIgnorer(cases[n].ignorer);
    cellule.SetFixe(cases[n].fixe);
    cellule.SetAfficher(cases[n].afficher);
    // Drawn after the three setters, so that the cell shows its new content.
    cellule.fonctionAfficher();
  }
  // Hidden above: hiding it again would draw on the fresh cell.
  partie.etat.CaseActive = PremiereCaseNonFixe(partie.tabCase);
  partie.CaseActive().Set_Coordonnees(0, 0);
  partie.CaseActive().Set_Cursor(true);
}

int PremiereCaseNonFixe(const TabCases& tabCase) {
  // Cell 80 is never tested: it is the answer whether or not it is a given, and the bound keeps
  // the index inside the grid.
  int n = 0;
  while (n < 80 && tabCase[static_cast<size_t>(n)]->GetFixe()) ++n;
  return n;
}

void PlacerCurseurSurPremiereCaseNonFixe(Partie& partie) {
  // Must come before CaseActive changes, or the cursor would stay visible on the cell being left.
  partie.CaseActive().Set_Cursor(false);
  partie.etat.CaseActive = PremiereCaseNonFixe(partie.tabCase);
  TCase& cellule = partie.CaseActive();
  cellule.Set_Coordonnees(0, 0);
  cellule.Set_Cursor(true);
}

// Shown digits "149" with "4" struck out give "149-4", and an empty cell with "28" struck out
// gives "-2-8". For a given, ignorer is dropped: "5" gives "5i".
std::string LigneDeCase(const std::string& afficher, const std::string& ignorer, bool fixe) {
  std::string ligne = afficher;
  if (fixe) {
    ligne += 'i';
  } else {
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

ContenuCase LireLigneCase(std::string_view ligne) {
  // Ten slots let a digit be its own index; slot 0 stays unused.
  std::array<bool, 10> montre{};
  std::array<bool, 10> barre{};
  ContenuCase contenu;
  bool barrer = false;
  for (const char c : ligne) {
    if (c == '-') {
      // The mark holds until a character other than "-" or "i" uses it up, so "--4" strikes out 4
      // once.
      barrer = true;
    } else if (c == 'i') {
      contenu.fixe = true;
    } else if (barrer) {
      // Used up even by a character that is then dropped: in "-x4" the x takes the mark and 4 is a
      // shown digit.
      barrer = false;
      if (c >= '1' && c <= '9' && !barre[c - '0']) {
        barre[c - '0'] = true;
        contenu.ignorer += c;
      }
    } else if (c >= '1' && c <= '9') {
      montre[c - '0'] = true;
    }
  }
  // Reading the marks in order sorts the digits and removes repeats: "9414" becomes "149".
  for (char d = '1'; d <= '9'; ++d)
    if (montre[d - '0']) contenu.afficher += d;
  // Checked once the whole line is read, since the "i" may stand before the digits. "14i" gives an
  // ordinary cell showing 1 and 4.
  if (contenu.afficher.size() != 1) contenu.fixe = false;
  return contenu;
}

// The lines returned are views into texte and are valid only as long as its characters are.
std::vector<std::string_view> DecouperLignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  size_t debut = 0;
  size_t i = 0;
  while (i < texte.size()) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') {
      lignes.push_back(texte.substr(debut, i - debut));
      // CR LF is skipped as one end, so "a", CR LF, LF, "b" gives three lines: "a", an empty one
      // and "b".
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
