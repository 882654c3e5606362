// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GrilleTexte.h"

#include <algorithm>
#include <vector>

#include "board/Geometrie.h"

namespace quadrillo {

namespace {

bool EstChiffre(char c) { return c >= '1' && c <= '9'; }
bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::optional<Donnees> Ligne81(std::string_view texte) {
  Donnees d{};
  std::size_t n = 0;
  for (const char c : texte) {
    if (EstBlanc(c)) continue;
    if (!EstChiffre(c) && c != '0' && c != '.') return std::nullopt;
    if (n == d.size()) return std::nullopt;
    d[n++] = c == '.' ? '0' : c;
  }
  if (n != d.size()) return std::nullopt;
  return d;
}

// Nine lines of nine cells, "|" and whitespace between them; blank lines and
// lines of sector separators ("------+-----") are skipped.
std::optional<Donnees> NeufLignes(std::string_view texte) {
  Donnees d{};
  int ligne = 0;
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view l = texte.substr(debut, fin - debut);
    debut = fin + 1;
    std::vector<std::string_view> cellules;
    std::size_t i = 0;
    while (i < l.size()) {
      if (EstBlanc(l[i]) || l[i] == '|') {
        ++i;
        continue;
      }
      const std::size_t j = i;
      while (i < l.size() && !EstBlanc(l[i]) && l[i] != '|') ++i;
      cellules.push_back(l.substr(j, i - j));
    }
    const bool separateur = std::all_of(l.begin(), l.end(), [](char c) {
      return c == '-' || c == '+' || c == '|' || c == '=' || EstBlanc(c);
    });
    if (cellules.empty() || separateur) continue;
    if (cellules.size() != 9 || ligne == 9) return std::nullopt;
    for (int colonne = 0; colonne < 9; ++colonne) {
      const std::string_view c = cellules[static_cast<std::size_t>(colonne)];
      const bool chiffres = std::all_of(c.begin(), c.end(), EstChiffre);
      if (!chiffres && c != "." && c != "0") return std::nullopt;
      d[static_cast<std::size_t>(9 * ligne + colonne)] = chiffres && c.size() == 1 ? c.front() : '0';
    }
    ++ligne;
  }
  if (ligne != 9) return std::nullopt;
  return d;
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
  std::array<std::size_t, 9> largeur{};
  for (int n = 0; n < 81; ++n)
    largeur[static_cast<std::size_t>(ColonneDe(n))] =
        std::max({largeur[static_cast<std::size_t>(ColonneDe(n))], tabCase[static_cast<std::size_t>(n)]->GetAfficher().size(),
                  std::size_t{1}});
  std::string s;
  for (int ligne = 0; ligne < 9; ++ligne) {
    std::string l;
    for (int colonne = 0; colonne < 9; ++colonne) {
      if (colonne > 0) l += colonne % 3 == 0 ? " | " : " ";
      std::string cellule = tabCase[static_cast<std::size_t>(9 * ligne + colonne)]->GetAfficher();
      if (cellule.empty()) cellule = ".";
      cellule.resize(largeur[static_cast<std::size_t>(colonne)], ' ');
      l += cellule;
    }
    while (!l.empty() && l.back() == ' ') l.pop_back();
    s += l + '\n';
  }
  return s;
}

GrilleLue LireGrilleTexte(std::string_view texte) {
  GrilleLue lue;
  std::optional<Donnees> d = Ligne81(texte);
  if (!d) d = NeufLignes(texte);
  if (!d) return lue;
  if (std::none_of(d->begin(), d->end(), EstChiffre)) {
    lue.erreur = ErreurGrilleTexte::Vide;
    return lue;
  }
  using Liste = void (*)(int, ListeCases&);
  const std::pair<int, Liste> unites[] = {
      {EnLigne, LesCasesDeLaLigne}, {EnColonne, LesCasesDeLaColonne}, {EnSecteur, LesCasesDuSecteur}};
  for (const auto& [sens, liste] : unites) {
    for (int u = 0; u < 9; ++u) {
      ListeCases cases;
      liste(u, cases);
      std::array<bool, 10> vu{};
      for (const int n : cases) {
        const char c = (*d)[static_cast<std::size_t>(n)];
        if (!EstChiffre(c)) continue;
        if (vu[static_cast<std::size_t>(c - '0')]) {
          lue.erreur = ErreurGrilleTexte::Doublon;
          lue.chiffre = c;
          lue.sens = sens;
          lue.unite = u;
          return lue;
        }
        vu[static_cast<std::size_t>(c - '0')] = true;
      }
    }
  }
  lue.donnees = d;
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
