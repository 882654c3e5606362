// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GrilleTexte.h"

#include <algorithm>

#include "board/Geometrie.h"
#include "files/FichierProbleme.h"

namespace quadrillo {

namespace {

// The mark a copied candidate grid puts after the digit of a given, as the
// problem files do.
constexpr char MarqueDonnee = 'i';

bool EstChiffre(char c) { return c >= '1' && c <= '9'; }
bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool EstCaseVide(char c) { return c == '0' || c == '.' || c == '_' || c == '*'; }
bool EntreCases(char c) { return EstBlanc(c) || c == '|'; }

// The text with its byte-order marks dropped and its no-break spaces (the
// plain, narrow and figure ones a word processor puts in) made blanks.
std::string Nettoyer(std::string_view texte) {
  static constexpr std::string_view sansLargeur = "\xEF\xBB\xBF";
  static constexpr std::string_view insecables[] = {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x87"};
  std::string s;
  s.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    if (static_cast<unsigned char>(texte[i]) < 0x80) {
      s += texte[i++];
      continue;
    }
    const std::string_view reste = texte.substr(i);
    if (reste.starts_with(sansLargeur)) {
      i += sansLargeur.size();
      continue;
    }
    const auto insecable =
        std::find_if(std::begin(insecables), std::end(insecables), [&](std::string_view m) { return reste.starts_with(m); });
    if (insecable != std::end(insecables)) {
      s += ' ';
      i += insecable->size();
      continue;
    }
    s += texte[i++];
  }
  return s;
}

// A rule of a boxed grid: dashes or equals signs, with corners and crossings
// ("+", "|", and the ".", ":" and "'" of framed candidate grids).
bool EstRegle(std::string_view l) {
  bool trait = false;
  for (const char c : l) {
    if (c == '-' || c == '=') trait = true;
    else if (!EstBlanc(c) && c != '+' && c != '|' && c != '.' && c != ':' && c != '\'') return false;
  }
  return trait;
}

bool EstVierge(std::string_view l) { return std::all_of(l.begin(), l.end(), EstBlanc); }

// One character per cell, in any layout.
std::optional<CasesLues> UnCaractereParCase(const std::vector<std::string_view>& lignes) {
  CasesLues cases{};
  std::size_t n = 0;
  for (const std::string_view l : lignes) {
    if (EstRegle(l)) continue;
    for (const char c : l) {
      if (EntreCases(c) || c == ',' || c == ';') continue;
      if (!EstChiffre(c) && !EstCaseVide(c)) return std::nullopt;
      if (n == cases.size()) return std::nullopt;
      if (EstChiffre(c)) cases[n].afficher = std::string(1, c);
      ++n;
    }
  }
  if (n != cases.size()) return std::nullopt;
  return cases;
}

// A cell of the candidate grid: its digits, a digit and the given mark, or
// an empty-cell mark.
std::optional<ContenuCase> CaseDeCandidats(std::string_view mot) {
  ContenuCase contenu;
  if (mot.size() == 1 && EstCaseVide(mot.front())) return contenu;
  if (mot.size() == 2 && EstChiffre(mot.front()) && mot.back() == MarqueDonnee) {
    contenu.afficher = std::string(1, mot.front());
    contenu.fixe = true;
    return contenu;
  }
  std::array<bool, 10> montre{};
  for (const char c : mot) {
    if (!EstChiffre(c)) return std::nullopt;
    montre[static_cast<std::size_t>(c - '0')] = true;
  }
  for (char d = '1'; d <= '9'; ++d)
    if (montre[static_cast<std::size_t>(d - '0')]) contenu.afficher += d;
  return contenu;
}

// Nine lines of nine cells separated by blanks and "|".
std::optional<CasesLues> GrilleDeCandidatsLue(const std::vector<std::string_view>& lignes) {
  CasesLues cases{};
  std::size_t ligne = 0;
  for (const std::string_view l : lignes) {
    if (EstVierge(l) || EstRegle(l)) continue;
    if (ligne == 9) return std::nullopt;
    std::size_t colonne = 0;
    std::size_t i = 0;
    while (i < l.size()) {
      if (EntreCases(l[i])) {
        ++i;
        continue;
      }
      const std::size_t debut = i;
      while (i < l.size() && !EntreCases(l[i])) ++i;
      if (colonne == 9) return std::nullopt;
      const auto contenu = CaseDeCandidats(l.substr(debut, i - debut));
      if (!contenu) return std::nullopt;
      cases[9 * ligne + colonne++] = *contenu;
    }
    if (colonne != 9) return std::nullopt;
    ++ligne;
  }
  if (ligne != 9) return std::nullopt;
  return cases;
}

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && EstBlanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && EstBlanc(s.back())) s.remove_suffix(1);
  return s;
}

// Nine lines of nine fields between commas, semicolons or tabs, as a
// spreadsheet gives them: an empty field is an empty cell, a field holds one
// cell of the candidate grid, and a separator may end the line.
std::optional<CasesLues> ChampsSepares(const std::vector<std::string_view>& lignes) {
  CasesLues cases{};
  std::size_t ligne = 0;
  for (const std::string_view l : lignes) {
    // A row of empty cells from a spreadsheet is nothing but tabs.
    if ((EstVierge(l) && l.find('\t') == std::string_view::npos) || EstRegle(l)) continue;
    const std::size_t premier = l.find_first_of(",;\t");
    if (premier == std::string_view::npos || ligne == 9) return std::nullopt;
    const char separateur = l[premier];
    std::size_t colonne = 0;
    std::size_t debut = 0;
    for (;;) {
      const std::size_t fin = std::min(l.find(separateur, debut), l.size());
      const std::string_view champ = Rogner(l.substr(debut, fin - debut));
      if (colonne == 9) {
        if (!champ.empty() || fin != l.size()) return std::nullopt;
        break;
      }
      if (!champ.empty()) {
        const auto contenu = CaseDeCandidats(champ);
        if (!contenu) return std::nullopt;
        cases[9 * ligne + colonne] = *contenu;
      }
      ++colonne;
      if (fin == l.size()) break;
      debut = fin + 1;
    }
    if (colonne != 9) return std::nullopt;
    ++ligne;
  }
  if (ligne != 9) return std::nullopt;
  return cases;
}

// The first unit where a digit stands twice among the cells of one digit.
bool ChercherDoublon(const Donnees& d, GrilleLue& lue) {
  for (const Unite& u : LesUnites()) {
    std::array<bool, 10> vu{};
    for (const int n : u.cases) {
      const char c = d[static_cast<std::size_t>(n)];
      if (!EstChiffre(c)) continue;
      if (vu[static_cast<std::size_t>(c - '0')]) {
        lue.erreur = ErreurGrilleTexte::Doublon;
        lue.chiffre = c;
        lue.sens = u.sens;
        lue.unite = u.numero;
        return true;
      }
      vu[static_cast<std::size_t>(c - '0')] = true;
    }
  }
  return false;
}

}  // namespace

std::string LigneDeGrille(const TabCases& tabCase) {
  std::string s;
  s.reserve(81);
  for (const auto& c : tabCase) {
    const std::string& a = c->GetAfficher();
    s += a.size() == 1 ? a.front() : '.';
  }
  return s;
}

std::string GrilleDeCandidats(const TabCases& tabCase) {
  std::array<std::string, 81> cellules;
  std::array<std::size_t, 9> largeur{};
  for (std::size_t n = 0; n < 81; ++n) {
    const TCase& c = *tabCase[n];
    cellules[n] = c.GetAfficher().empty() ? std::string(".") : c.GetAfficher();
    if (c.GetFixe() && c.GetAfficher().size() == 1) cellules[n] += MarqueDonnee;
    std::size_t& l = largeur[static_cast<std::size_t>(ColonneDe(static_cast<int>(n)))];
    l = std::max(l, cellules[n].size());
  }
  std::string s;
  for (std::size_t ligne = 0; ligne < 9; ++ligne) {
    std::string l;
    for (std::size_t colonne = 0; colonne < 9; ++colonne) {
      if (colonne > 0) l += colonne % 3 == 0 ? " | " : " ";
      std::string cellule = cellules[9 * ligne + colonne];
      cellule.resize(largeur[colonne], ' ');
      l += cellule;
    }
    while (!l.empty() && l.back() == ' ') l.pop_back();
    s += l + '\n';
  }
  return s;
}

GrilleLue LireGrilleTexte(std::string_view texte) {
  GrilleLue lue;
  // Refused before anything is copied or split: a huge paste costs nothing.
  if (texte.size() > LongueurMaxGrilleTexte) return lue;
  const std::string propre = Nettoyer(texte);
  const std::vector<std::string_view> lignes = DecouperLignes(propre);
  std::optional<CasesLues> cases = UnCaractereParCase(lignes);
  if (!cases) cases = ChampsSepares(lignes);
  if (!cases) cases = GrilleDeCandidatsLue(lignes);
  if (!cases) return lue;
  if (std::all_of(cases->begin(), cases->end(), [](const ContenuCase& c) { return c.afficher.empty(); })) {
    lue.erreur = ErreurGrilleTexte::Vide;
    return lue;
  }
  Donnees d{};
  for (std::size_t n = 0; n < d.size(); ++n) {
    const std::string& a = (*cases)[n].afficher;
    d[n] = a.size() == 1 ? a.front() : '0';
  }
  if (ChercherDoublon(d, lue)) return lue;
  lue.donnees = d;
  lue.cases = *cases;
  return lue;
}

std::string MessageGrilleRefusee(const GrilleLue& lue) {
  switch (lue.erreur) {
    case ErreurGrilleTexte::Vide:
      return "Cette grille ne contient aucun chiffre : rien à coller.";
    case ErreurGrilleTexte::Doublon: {
      const char* unite = lue.sens == EnLigne ? "la ligne " : lue.sens == EnColonne ? "la colonne " : "le secteur ";
      return std::string("Grille refusée : le chiffre ") + lue.chiffre + " figure deux fois dans " + unite +
             std::to_string(lue.unite + 1) + ".";
    }
    case ErreurGrilleTexte::PasUneGrille:
      break;
  }
  return "Le presse-papiers ne contient pas de grille de sudoku.\n"
         "Une grille se colle sous la forme d'une ligne de 81 caractères (un chiffre par case donnée, "
         "« 0 » ou « . » pour une case vide) ou de 9 lignes de 9 cases.";
}

}  // namespace quadrillo
