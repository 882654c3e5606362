// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormesGrille.h"

#include <algorithm>
#include <string>

namespace quadrillo {

namespace {

// The mark that follows the digit of a given, as in the problem files.
constexpr char MarqueDonnee = 'i';

bool EstChiffre(char c) { return c >= '1' && c <= '9'; }
bool EstCaseVide(char c) { return c == '0' || c == '.' || c == '_' || c == '*'; }
bool EstCellule(char c) { return EstChiffre(c) || EstCaseVide(c); }
bool EntreCases(char c) { return EstBlancGrille(c) || c == '|'; }
bool EstSeparateur(char c) { return c == ',' || c == ';' || c == '\t'; }
bool EstVierge(std::string_view l) { return std::all_of(l.begin(), l.end(), EstBlancGrille); }

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && EstBlancGrille(s.front())) s.remove_prefix(1);
  while (!s.empty() && EstBlancGrille(s.back())) s.remove_suffix(1);
  return s;
}

// The words of a line between `entre` characters.
template <typename Entre>
std::vector<std::string_view> Mots(std::string_view l, Entre entre) {
  std::vector<std::string_view> mots;
  std::size_t i = 0;
  while (i < l.size()) {
    if (entre(l[i])) {
      ++i;
      continue;
    }
    const std::size_t debut = i;
    while (i < l.size() && !entre(l[i])) ++i;
    mots.push_back(l.substr(debut, i - debut));
  }
  return mots;
}

// A cell of the candidate grid or of a field: its digits, each once; one
// digit and the given mark; or an empty-cell mark.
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
    // A digit twice, or a tenth digit, is a typing slip, not some other cell.
    if (!EstChiffre(c) || montre[static_cast<std::size_t>(c - '0')]) return std::nullopt;
    montre[static_cast<std::size_t>(c - '0')] = true;
  }
  for (char d = '1'; d <= '9'; ++d)
    if (montre[static_cast<std::size_t>(d - '0')]) contenu.afficher += d;
  return contenu;
}

// One character per cell fits a line whose words are single cells
// ("5 3 . | . 7 ."), or a few runs of cells ("53..7....", "530 070 000"); a
// line of many words, one of several digits, is a candidate grid's.
bool LigneDUnCaractereParCase(std::string_view l) {
  std::size_t mots = 0;
  bool long_ = false;
  for (const std::string_view mot : Mots(l, EstBlancGrille)) {
    const auto cellules = std::count_if(mot.begin(), mot.end(), [](char c) { return c != '|'; });
    if (cellules == 0) continue;
    ++mots;
    long_ = long_ || cellules > 1;
  }
  return !long_ || mots <= 3;
}

FormeLue UnCaractereParCase(const std::vector<std::string_view>& lignes) {
  FormeLue lue;
  CasesLues cases{};
  int n = 0;
  for (const std::string_view l : lignes) {
    if (EstRegleGrille(l)) continue;
    if (!LigneDUnCaractereParCase(l)) return lue;
    for (const char c : l) {
      if (EntreCases(c)) continue;
      if (!EstCellule(c)) return lue;
      if (n < 81 && EstChiffre(c)) cases[static_cast<std::size_t>(n)].afficher = std::string(1, c);
      ++n;
    }
  }
  if (n != 81) {
    lue.casesTrouvees = n;
    return lue;
  }
  lue.cases = cases;
  return lue;
}

// Nine lines of nine cells separated by blanks and "|".
std::optional<CasesLues> GrilleDeCandidatsLue(const std::vector<std::string_view>& lignes) {
  CasesLues cases{};
  std::size_t ligne = 0;
  for (const std::string_view l : lignes) {
    if (EstVierge(l) || EstRegleGrille(l)) continue;
    const std::vector<std::string_view> mots = Mots(l, EntreCases);
    if (ligne == 9 || mots.size() != 9) return std::nullopt;
    for (std::size_t colonne = 0; colonne < 9; ++colonne) {
      const auto contenu = CaseDeCandidats(mots[colonne]);
      if (!contenu) return std::nullopt;
      cases[9 * ligne + colonne] = *contenu;
    }
    ++ligne;
  }
  if (ligne != 9) return std::nullopt;
  return cases;
}

// The fields of a line between its first separator kind, trimmed.
std::vector<std::string_view> Champs(std::string_view l) {
  const char separateur = l[l.find_first_of(",;\t")];
  std::vector<std::string_view> champs;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = std::min(l.find(separateur, debut), l.size());
    champs.push_back(Rogner(l.substr(debut, fin - debut)));
    if (fin == l.size()) return champs;
    debut = fin + 1;
  }
}

// Lines of fields, as a spreadsheet gives them: each field is one cell, an
// empty field an empty cell; nine lines of nine or one line of 81, a
// separator possibly ending each.
std::optional<CasesLues> ChampsSepares(const std::vector<std::string_view>& lignes) {
  CasesLues cases{};
  std::size_t n = 0;
  for (const std::string_view l : lignes) {
    // A row of empty cells from a spreadsheet is nothing but tabs.
    if ((EstVierge(l) && l.find('\t') == std::string_view::npos) || EstRegleGrille(l)) continue;
    if (l.find_first_of(",;\t") == std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> champs = Champs(l);
    if (champs.size() % 9 == 1 && champs.back().empty()) champs.pop_back();
    if (champs.size() % 9 != 0 || n + champs.size() > cases.size()) return std::nullopt;
    for (const std::string_view champ : champs) {
      if (!champ.empty()) {
        const auto contenu = CaseDeCandidats(champ);
        if (!contenu) return std::nullopt;
        cases[n] = *contenu;
      }
      ++n;
    }
  }
  if (n != cases.size()) return std::nullopt;
  return cases;
}

}  // namespace

bool EstBlancGrille(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool EstRegleGrille(std::string_view l) {
  bool trait = false;
  for (const char c : l) {
    if (c == '-' || c == '=') trait = true;
    else if (!EstBlancGrille(c) && c != '+' && c != '|' && c != '*' && c != '.' && c != ':' && c != '\'') return false;
  }
  return trait;
}

bool PeutEtreDeGrille(std::string_view l) {
  return std::all_of(l.begin(), l.end(), [](char c) {
    return EstCellule(c) || EntreCases(c) || EstSeparateur(c) || c == MarqueDonnee || c == '-' || c == '=' ||
           c == '+' || c == ':' || c == '\'';
  });
}

FormeLue LireForme(const std::vector<std::string_view>& lignes) {
  const bool champs = std::any_of(lignes.begin(), lignes.end(), [](std::string_view l) {
    return !EstRegleGrille(l) && l.find_first_of(",;\t") != std::string_view::npos;
  });
  if (champs) return FormeLue{ChampsSepares(lignes)};
  if (auto cases = GrilleDeCandidatsLue(lignes)) return FormeLue{cases};
  return UnCaractereParCase(lignes);
}

}  // namespace quadrillo
