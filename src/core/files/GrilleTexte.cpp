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

// Below this, a run of cell characters is not meant as a grid: its count
// would only puzzle the player.
constexpr int CasesPourUnCompte = 41;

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

// Sets the givens of the cells read: the marked ones, or else every cell of
// one digit. False, and the error set, when they repeat a digit in a unit.
bool TrouverLesDonnees(GrilleLue& g) {
  g.marquees = std::any_of(g.cases.begin(), g.cases.end(), [](const ContenuCase& c) { return c.fixe; });
  Donnees d{};
  for (std::size_t n = 0; n < d.size(); ++n) {
    const ContenuCase& c = g.cases[n];
    d[n] = (g.marquees ? c.fixe : c.afficher.size() == 1) ? c.afficher.front() : '0';
  }
  if (ChercherDoublon(d, g)) return false;
  g.donnees = d;
  return true;
}

// What the search found so far.
struct Recherche {
  std::vector<GrilleLue> grilles;  // read and accepted, none the givens of another
  std::optional<GrilleLue> doublon;
  int casesTrouvees = -1;
};

// Whether b is a itself, or holds a's givens and nothing else, as the line
// that starts a copy.
bool Contient(const GrilleLue& a, const GrilleLue& b) {
  if (a.cases == b.cases) return true;
  for (std::size_t n = 0; n < a.cases.size(); ++n) {
    const char donnee = (*a.donnees)[n];
    if (b.cases[n].afficher != (donnee == '0' ? std::string() : std::string(1, donnee))) return false;
  }
  return true;
}

void Garder(GrilleLue g, Recherche& r) {
  for (const GrilleLue& k : r.grilles)
    if (Contient(k, g)) return;
  std::erase_if(r.grilles, [&](const GrilleLue& k) { return Contient(g, k); });
  r.grilles.push_back(std::move(g));
}

// Reads a block as a grid; false when it is none at all.
bool Essayer(const std::vector<std::string_view>& bloc, Recherche& r) {
  const FormeLue forme = LireForme(bloc);
  if (!forme.cases) {
    r.casesTrouvees = std::max(r.casesTrouvees, forme.casesTrouvees);
    return false;
  }
  GrilleLue g;
  g.cases = *forme.cases;
  if (!TrouverLesDonnees(g)) {
    if (!r.doublon) r.doublon = g;
    return true;
  }
  Garder(std::move(g), r);
  return true;
}

// A line that separates blocks; a spreadsheet's row of empty cells is tabs.
bool Vierge(std::string_view l) {
  return std::all_of(l.begin(), l.end(), [](char c) { return EstBlancGrille(c) && c != '\t'; });
}

// A run of lines between sentences; when it is not one grid, each part of it
// between blank lines is tried (a line of digits under a grid).
void LireLeBloc(std::vector<std::string_view>& bloc, Recherche& r) {
  while (!bloc.empty() && Vierge(bloc.back())) bloc.pop_back();
  const int compteAvant = r.casesTrouvees;
  if (!bloc.empty() && !Essayer(bloc, r)) {
    // Counted again part by part: the run's count mixes the parts' cells.
    if (std::any_of(bloc.begin(), bloc.end(), Vierge)) r.casesTrouvees = compteAvant;
    std::vector<std::string_view> partie;
    for (std::size_t i = 0; i <= bloc.size(); ++i) {
      if (i < bloc.size() && !Vierge(bloc[i])) {
        partie.push_back(bloc[i]);
      } else if (!partie.empty()) {
        if (partie.size() < bloc.size()) Essayer(partie, r);
        partie.clear();
      }
    }
  }
  bloc.clear();
}

// The 81-character words of a sentence ("la grille 53..7.... est dure."),
// quotes and brackets around them and a full stop after them dropped.
void LireLaPhrase(std::string_view l, Recherche& r) {
  std::size_t i = 0;
  while (i < l.size()) {
    const std::size_t debut = l.find_first_not_of(" \t\f\v", i);
    if (debut == std::string_view::npos) return;
    i = std::min(l.find_first_of(" \t\f\v", debut), l.size());
    std::string_view mot = l.substr(debut, i - debut);
    while (!mot.empty() && std::string_view("([\"'").find(mot.front()) != std::string_view::npos) mot.remove_prefix(1);
    while (!mot.empty() && std::string_view(",;:!?)]\"'").find(mot.back()) != std::string_view::npos) mot.remove_suffix(1);
    if (mot.size() == 82 && mot.back() == '.') mot.remove_suffix(1);
    if (mot.size() == 81) Essayer({mot}, r);
  }
}

// Parts the text into sentences and runs of grid lines; a long line that is
// a grid by itself (the givens line of a copy) is a block of its own.
void ChercherLesGrilles(const std::vector<std::string_view>& lignes, Recherche& r) {
  std::vector<std::string_view> bloc;
  for (const std::string_view l : lignes) {
    if (!PeutEtreDeGrille(l)) {
      LireLeBloc(bloc, r);
      LireLaPhrase(l, r);
    } else if (l.size() >= 80 && LireForme({l}).cases) {
      LireLeBloc(bloc, r);
      Essayer({l}, r);
    } else {
      bloc.push_back(l);
    }
  }
  LireLeBloc(bloc, r);
}

}  // namespace

std::string LigneDesDonnees(const TabCases& tabCase) {
  // A problem still being entered has no given yet: its values will be.
  const bool fixes = std::any_of(tabCase.begin(), tabCase.end(), [](const auto& c) { return c->GetFixe(); });
  std::string s;
  s.reserve(81);
  for (const auto& c : tabCase) {
    const std::string& a = c->GetAfficher();
    s += a.size() == 1 && (c->GetFixe() || !fixes) ? a.front() : '.';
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
  std::string regle;
  for (std::size_t ligne = 0; ligne < 9; ++ligne) {
    std::string l;
    for (std::size_t colonne = 0; colonne < 9; ++colonne) {
      if (colonne > 0) l += colonne % 3 == 0 ? " | " : " ";
      std::string cellule = cellules[9 * ligne + colonne];
      cellule.resize(largeur[colonne], ' ');
      l += cellule;
    }
    if (regle.empty()) {
      // The rule crosses each "|" of the rows, which the aligned columns share.
      regle = l;
      for (char& c : regle) c = c == '|' ? '+' : '-';
    }
    if (ligne == 3 || ligne == 6) s += regle + '\n';
    while (!l.empty() && l.back() == ' ') l.pop_back();
    s += l + '\n';
  }
  return s;
}

std::string TexteDeLaGrille(const TabCases& tabCase) { return LigneDesDonnees(tabCase) + '\n' + GrilleDeCandidats(tabCase); }

std::string GrilleCopiee(const TabCases& tabCase) { return TexteGrille(tabCase); }

GrilleLue LireGrilleCopiee(std::string_view texte) {
  if (texte.size() > LongueurMaxGrilleTexte) return {};
  const auto lignes = DecouperLignes(texte);
  // Anything but the snapshot's 81 lines is not our copy: the plain text decides.
  if (lignes.size() != 81) return {};
  GrilleLue g;
  for (std::size_t n = 0; n < lignes.size(); ++n) {
    if (lignes[n].find_first_not_of("123456789i-") != std::string_view::npos) return {};
    g.cases[n] = LireLigneCase(lignes[n]);
  }
  if (!TrouverLesDonnees(g)) g.cases = {};
  return g;
}

GrilleLue LireGrilleTexte(std::string_view texte) {
  // Refused before anything is copied or split: a huge paste costs nothing.
  if (texte.size() > LongueurMaxGrilleTexte) return {};
  const std::string propre = Nettoyer(texte);
  Recherche r;
  ChercherLesGrilles(DecouperLignes(propre), r);
  if (r.grilles.size() == 1) return r.grilles.front();
  GrilleLue refus;
  if (r.grilles.size() > 1) {
    refus.erreur = ErreurGrilleTexte::DeuxGrilles;
  } else if (r.doublon) {
    refus = *r.doublon;
  } else if (r.casesTrouvees >= CasesPourUnCompte) {
    refus.erreur = ErreurGrilleTexte::NombreDeCases;
    refus.casesTrouvees = r.casesTrouvees;
  }
  return refus;
}

std::string MessageGrilleRefusee(const GrilleLue& lue) {
  switch (lue.erreur) {
    case ErreurGrilleTexte::Doublon: {
      const char* unite = lue.sens == EnLigne ? "la ligne " : lue.sens == EnColonne ? "la colonne " : "le secteur ";
      return std::string("Grille refusée : le chiffre donné ") + lue.chiffre + " figure deux fois dans " + unite +
             std::to_string(lue.unite + 1) + ".";
    }
    case ErreurGrilleTexte::NombreDeCases: {
      const int ecart = lue.casesTrouvees - 81;
      return "Grille refusée : le texte compte " + std::to_string(lue.casesTrouvees) + " cases au lieu de 81 (" +
             (ecart < 0 ? "il en manque " + std::to_string(-ecart) : std::to_string(ecart) + " de trop") + ").";
    }
    case ErreurGrilleTexte::DeuxGrilles:
      return "Le presse-papiers contient deux grilles différentes : copiez-en une seule.";
    case ErreurGrilleTexte::PasUneGrille:
      break;
  }
  return "Le presse-papiers ne contient pas de grille de sudoku.\n"
         "Une grille se colle sous l'une de ces formes, seule ou au milieu d'un texte :\n"
         "– une ligne de 81 caractères (un chiffre par case donnée, « 0 » ou « . » pour une case vide) ;\n"
         "– 9 lignes de 9 cases, encadrées ou non de « | » et de filets « --- » ;\n"
         "– une grille de candidats : 9 lignes de 9 cases, chacune donnant ses chiffres, « i » après un chiffre donné ;\n"
         "– 9 lignes de 9 champs séparés par des virgules, des points-virgules ou des tabulations, comme dans un tableur.";
}

}  // namespace quadrillo
