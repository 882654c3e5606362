// SPDX-License-Identifier: GPL-3.0-or-later
// Chains: candidates joined alternately by strong links (one of the two is
// true) and weak links (both cannot be). If the first candidate is false,
// the last is true; so the digit leaves every cell that sees both ends.
// X-chains stay on one digit, with at most LongueurChaineX strong links;
// XY-chains go through cells of two digits, at most LongueurChaineXY cells.

#include "techniques/Outils.h"

namespace quadrillo {

namespace {

constexpr int LongueurChaineX = 10;
constexpr int LongueurChaineXY = 12;

struct Graphe {
  std::vector<CandidatVise> noeuds;
  std::vector<std::vector<int>> forts, faibles;
  int Ajouter(int n, int chiffre) {
    noeuds.push_back(Candidat(n, chiffre));
    forts.emplace_back();
    faibles.emplace_back();
    return static_cast<int>(noeuds.size()) - 1;
  }
};

struct Chaine {
  std::vector<int> etats;  // 2 * node + (1 when true), from the start to the end
  Trouvaille t;
};

// From node depart assumed false, the shortest walks to every node made true;
// keeps in meilleure the shortest that strikes something.
void Parcourir(const GrilleMasques& g, const Graphe& gr, int depart, int maxForts, std::optional<Chaine>& meilleure) {
  const int nb = static_cast<int>(gr.noeuds.size());
  std::vector<int> parent(2 * nb, -2);
  std::vector<int> file = {2 * depart};
  parent[2 * depart] = -1;
  for (size_t k = 0; k < file.size(); ++k) {
    const int e = file[k], n = e / 2;
    const bool vrai = e % 2;
    for (int m : vrai ? gr.faibles[n] : gr.forts[n]) {
      const int suivant = 2 * m + (vrai ? 0 : 1);
      if (parent[suivant] != -2) continue;
      parent[suivant] = e;
      file.push_back(suivant);
    }
  }
  const CandidatVise s = gr.noeuds[depart];
  for (int e = 1; e < 2 * nb; e += 2) {
    const CandidatVise fin = gr.noeuds[e / 2];
    if (parent[e] == -2 || fin.cellule == s.cellule || fin.chiffre != s.chiffre) continue;
    std::vector<int> etats;
    for (int x = e; x != -1; x = parent[x]) etats.insert(etats.begin(), x);
    const int forts = static_cast<int>(etats.size()) / 2;
    if (forts > maxForts || (meilleure && meilleure->etats.size() <= etats.size())) continue;
    Chaine c{etats, {}};
    EliminerDesCasesQuiVoient(g, c.t, {s.cellule, fin.cellule}, s.chiffre);
    if (!c.t.eliminations.empty()) meilleure = std::move(c);
  }
}

void Decrire(const Graphe& gr, Chaine& c, const std::string& nom) {
  for (int e : c.etats) {
    CandidatVise v = gr.noeuds[e / 2];
    v.groupe = static_cast<std::int8_t>(e % 2 ? 0 : 1);
    c.t.candidats.push_back(v);
    c.t.cases.push_back(v.cellule);
  }
  RangerLesCases(c.t);
  const CandidatVise s = gr.noeuds[c.etats.front() / 2], f = gr.noeuds[c.etats.back() / 2];
  c.t.phrase = "Il y a une " + nom + " sur le " + std::to_string(s.chiffre) + ", de " + NomDeCase(s.cellule) + " à " +
               NomDeCase(f.cellule) + " : l'une des deux extrémités est un " + std::to_string(s.chiffre) + ".";
}

std::optional<Trouvaille> Meilleure(const GrilleMasques& g, const Graphe& gr, int maxForts, const char* nom) {
  std::optional<Chaine> meilleure;
  for (int n = 0; n < static_cast<int>(gr.noeuds.size()); ++n)
    if (!gr.forts[n].empty()) Parcourir(g, gr, n, maxForts, meilleure);
  if (!meilleure) return std::nullopt;
  Decrire(gr, *meilleure, nom);
  return std::move(meilleure->t);
}

}  // namespace

std::optional<Trouvaille> ChercherChaineX(const GrilleMasques& g, const OptionsTechniques&) {
  std::optional<Trouvaille> meilleure;
  for (int chiffre = 1; chiffre <= 9; ++chiffre) {
    Graphe gr;
    std::array<int, 81> indice{};
    indice.fill(-1);
    for (int n = 0; n < 81; ++n)
      if (g.Possible(n, chiffre)) indice[n] = gr.Ajouter(n, chiffre);
    for (int u = 0; u < NbUnites; ++u) {
      const std::vector<int> places = CasesDesPlaces(u, PlacesDansLUnite(g, u, chiffre));
      if (places.size() != 2) continue;
      gr.forts[indice[places[0]]].push_back(indice[places[1]]);
      gr.forts[indice[places[1]]].push_back(indice[places[0]]);
    }
    for (const CandidatVise& v : gr.noeuds)
      for (std::int8_t p : PairsDesCases()[v.cellule])
        if (indice[p] >= 0) gr.faibles[indice[v.cellule]].push_back(indice[p]);
    auto t = Meilleure(g, gr, LongueurChaineX, "chaîne X");
    if (t && (!meilleure || t->candidats.size() < meilleure->candidats.size())) meilleure = std::move(t);
  }
  return meilleure;
}

std::optional<Trouvaille> ChercherChaineXY(const GrilleMasques& g, const OptionsTechniques&) {
  Graphe gr;
  std::array<std::array<int, 10>, 81> indice{};
  for (auto& i : indice) i.fill(-1);
  for (int n = 0; n < 81; ++n) {
    if (g.valeurs[n] || NombreDeChiffres(g.masques[n]) != 2) continue;
    const int x = PremierChiffre(g.masques[n]);
    const int y = PremierChiffre(static_cast<MasqueChiffres>(g.masques[n] & ~BitDe(x)));
    indice[n][x] = gr.Ajouter(n, x);
    indice[n][y] = gr.Ajouter(n, y);
    gr.forts[indice[n][x]].push_back(indice[n][y]);
    gr.forts[indice[n][y]].push_back(indice[n][x]);
  }
  for (int k = 0; k < static_cast<int>(gr.noeuds.size()); ++k) {
    const CandidatVise v = gr.noeuds[k];
    for (std::int8_t p : PairsDesCases()[v.cellule])
      if (indice[p][v.chiffre] >= 0) gr.faibles[k].push_back(indice[p][v.chiffre]);
  }
  return Meilleure(g, gr, LongueurChaineXY, "chaîne XY");
}

}  // namespace quadrillo
