// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test's own deductions of the two hardest levels, from their
// definitions; see NoteurIndependant.h. Only included from there.

namespace quadrillo::test::independant {

inline bool A(const Grille& g, int n, int d) { return g.possibles[n] >> (d - 1) & 1; }
inline int Nb(unsigned m) { return std::popcount(m); }

// Digit d leaves every open cell that sees all of the cells given, but them.
inline bool RayerVuDeTous(Grille& g, int d, std::initializer_list<int> cellules) {
  bool fait = false;
  for (int n = 0; n < 81; ++n) {
    bool vu = true;
    for (int c : cellules) vu &= Voit(n, c);
    if (vu) fait |= g.Rayer(n, 1u << (d - 1));
  }
  return fait;
}

// X-Wing, Swordfish, Jellyfish: the places of d in n rows (columns) lie in n
// columns (rows): d leaves the other cells of those columns (rows).
inline bool Poissons(Grille& g) {
  bool fait = false;
  for (int d = 1; d <= 9; ++d)
    for (int sens = 0; sens < 2; ++sens) {
      const int base = sens * 9, couverture = 9 - base;
      std::array<unsigned, 9> places{};
      for (int l = 0; l < 9; ++l)
        for (int i = 0; i < 9; ++i)
          if (A(g, Unites()[base + l][i], d)) places[l] |= 1u << i;
      for (unsigned lignes = 1; lignes < 512; ++lignes) {
        const int n = Nb(lignes);
        if (n < 2 || n > 4) continue;
        unsigned couvertes = 0;
        bool vides = false;
        for (int l = 0; l < 9; ++l)
          if (lignes >> l & 1) couvertes |= places[l], vides |= places[l] == 0;
        if (vides || Nb(couvertes) != n) continue;
        for (int c = 0; c < 9; ++c) {
          if (!(couvertes >> c & 1)) continue;
          for (int i = 0; i < 9; ++i)
            if (!(lignes >> i & 1)) fait |= g.Rayer(Unites()[couverture + c][i], 1u << (d - 1));
        }
      }
    }
  return fait;
}

// XY-Wing (pivot {x,y}, pincers {x,z} and {y,z}) and XYZ-Wing (pivot
// {x,y,z}): z leaves the cells that see both pincers (and the pivot too for
// the XYZ-Wing).
inline bool Ailes(Grille& g) {
  bool fait = false;
  for (int p = 0; p < 81; ++p) {
    const unsigned mp = g.possibles[p];
    if (Nb(mp) != 2 && Nb(mp) != 3) continue;
    for (int a = 0; a < 81; ++a) {
      if (!Voit(p, a) || Nb(g.possibles[a]) != 2) continue;
      for (int b = a + 1; b < 81; ++b) {
        if (!Voit(p, b) || Nb(g.possibles[b]) != 2) continue;
        const unsigned ma = g.possibles[a], mb = g.possibles[b], z = ma & mb;
        if (Nb(z) != 1 || ma == mb) continue;
        const int dz = std::countr_zero(z) + 1;
        if (Nb(mp) == 2 && (mp & z) == 0 && (ma | mb) == (mp | z)) fait |= RayerVuDeTous(g, dz, {a, b});
        if (Nb(mp) == 3 && (ma | mb) == mp) fait |= RayerVuDeTous(g, dz, {p, a, b});
      }
    }
  }
  // W-Wing: two cells {x,y} that do not see each other, and a unit where x
  // has two places, one seeing each: y leaves the cells that see both.
  for (int a = 0; a < 81; ++a) {
    if (Nb(g.possibles[a]) != 2) continue;
    for (int b = a + 1; b < 81; ++b) {
      if (g.possibles[b] != g.possibles[a] || Voit(a, b)) continue;
      for (int x = 1; x <= 9; ++x) {
        if (!A(g, a, x)) continue;
        const int y = std::countr_zero(g.possibles[a] & ~(1u << (x - 1))) + 1;
        for (const Unite& u : Unites()) {
          std::vector<int> places;
          for (int n : u)
            if (A(g, n, x)) places.push_back(n);
          if (places.size() != 2) continue;
          const int c = places[0], e = places[1];
          if (c == a || c == b || e == a || e == b) continue;
          if ((Voit(c, a) && Voit(e, b)) || (Voit(c, b) && Voit(e, a))) fait |= RayerVuDeTous(g, y, {a, b});
        }
      }
    }
  }
  return fait;
}

// Skyscraper and Two-String Kite: d has two places in each of two lines
// (rows or columns); one end of each sees the other's end: d leaves the
// cells that see both free ends.
inline bool DeuxLiensForts(Grille& g) {
  bool fait = false;
  for (int d = 1; d <= 9; ++d) {
    std::vector<std::array<int, 2>> liens;
    for (int u = 0; u < 18; ++u) {
      std::vector<int> places;
      for (int n : Unites()[u])
        if (A(g, n, d)) places.push_back(n);
      if (places.size() == 2) liens.push_back({places[0], places[1]});
    }
    for (size_t i = 0; i < liens.size(); ++i)
      for (size_t j = i + 1; j < liens.size(); ++j)
        for (int ci = 0; ci < 2; ++ci)
          for (int cj = 0; cj < 2; ++cj) {
            const int a1 = liens[i][ci], b1 = liens[j][cj], a0 = liens[i][1 - ci], b0 = liens[j][1 - cj];
            if (a1 == b1 || a0 == b0 || a0 == b1 || b0 == a1 || !Voit(a1, b1)) continue;
            fait |= RayerVuDeTous(g, d, {a0, b0});
          }
  }
  return fait;
}

// Simple colouring: the places of d tied by units where it has two places
// take two colours. Two cells of one colour in a unit: that colour is false.
// A cell that sees both colours cannot hold d.
inline bool Coloriage(Grille& g) {
  bool fait = false;
  for (int d = 1; d <= 9; ++d) {
    std::array<std::vector<int>, 81> voisins;
    for (const Unite& u : Unites()) {
      std::vector<int> places;
      for (int n : u)
        if (A(g, n, d)) places.push_back(n);
      if (places.size() == 2) voisins[places[0]].push_back(places[1]), voisins[places[1]].push_back(places[0]);
    }
    std::array<int, 81> couleur;
    couleur.fill(-1);
    for (int depart = 0; depart < 81; ++depart) {
      if (couleur[depart] >= 0 || voisins[depart].empty()) continue;
      std::vector<int> composante{depart}, pile{depart};
      couleur[depart] = 0;
      bool bicolore = true;
      while (!pile.empty()) {
        const int n = pile.back();
        pile.pop_back();
        for (int v : voisins[n]) {
          if (couleur[v] < 0) couleur[v] = 1 - couleur[n], composante.push_back(v), pile.push_back(v);
          else if (couleur[v] == couleur[n]) bicolore = false;
        }
      }
      if (!bicolore) continue;
      for (int c = 0; c < 2; ++c) {
        bool faux = false;
        for (int a : composante)
          for (int b : composante)
            faux |= a != b && couleur[a] == c && couleur[b] == c && Voit(a, b);
        if (faux)
          for (int a : composante)
            if (couleur[a] == c) fait |= g.Rayer(a, 1u << (d - 1));
      }
      for (int n = 0; n < 81; ++n) {
        if (!A(g, n, d)) continue;
        bool vus[2] = {false, false};
        for (int a : composante)
          if (Voit(n, a)) vus[couleur[a]] = true;
        if (vus[0] && vus[1]) fait |= g.Rayer(n, 1u << (d - 1));
      }
    }
  }
  return fait;
}

// Unique rectangle type 1: four open cells on two rows, two columns and two
// boxes, three of them {x,y}, the fourth holding both: it holds neither.
inline bool RectangleUnique(Grille& g) {
  bool fait = false;
  for (int r1 = 0; r1 < 9; ++r1)
    for (int r2 = r1 + 1; r2 < 9; ++r2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;  // two boxes exactly
          const int coins[4] = {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2};
          for (int k = 0; k < 4; ++k) {
            const unsigned paire = g.possibles[coins[(k + 1) % 4]];
            bool ok = Nb(paire) == 2;
            for (int j = 1; j < 4; ++j) ok &= g.possibles[coins[(k + j) % 4]] == paire;
            if (ok && (g.possibles[coins[k]] & paire) == paire && Nb(g.possibles[coins[k]]) > 2)
              fait |= g.Rayer(coins[k], paire);
          }
        }
  return fait;
}

// Whether every open cell holds two digits and each digit has two places or
// none in every unit.
inline bool Mortelle(const Grille& g) {
  for (int n = 0; n < 81; ++n)
    if (!g.v[n] && Nb(g.possibles[n]) != 2) return false;
  for (const Unite& u : Unites())
    for (int d = 1; d <= 9; ++d) {
      int nb = 0;
      for (int n : u) nb += A(g, n, d);
      if (nb != 0 && nb != 2) return false;
    }
  return true;
}

// BUG+1: every open cell holds two digits but one, which holds three; the
// digit without which the grid would be deadly is its value.
inline bool BugPlusUn(Grille& g) {
  int triple = -1;
  for (int n = 0; n < 81; ++n) {
    if (g.v[n]) continue;
    if (Nb(g.possibles[n]) == 3 && triple < 0) triple = n;
    else if (Nb(g.possibles[n]) != 2) return false;
  }
  if (triple < 0) return false;
  for (int d = 1; d <= 9; ++d) {
    if (!A(g, triple, d)) continue;
    Grille essai = g;
    essai.possibles[triple] &= ~(1u << (d - 1));
    if (Mortelle(essai)) {
      g.Poser(triple, d);
      return true;
    }
  }
  return false;
}

// A chain from "s is not d" to "e is d", through states (cell, digit, true
// or not): every cell that sees both s and e loses d. Found by a search over
// the states with the fewest links, a strong link (one of two is true)
// costing one; at most limite of them.
template <class Forts, class Faibles>
bool Chaines(Grille& g, int limite, Forts forts, Faibles faibles) {
  bool fait = false;
  for (int s = 0; s < 81; ++s)
    for (int d = 1; d <= 9; ++d) {
      if (!A(g, s, d)) continue;
      // state: cell * 10 + digit; false states reached, then true states.
      std::array<int, 810> faux, vrai;
      faux.fill(-1);
      vrai.fill(-1);
      faux[s * 10 + d] = 0;
      std::vector<int> file{s * 10 + d};
      for (size_t i = 0; i < file.size(); ++i) {
        const int etat = file[i];
        if (faux[etat] >= limite) continue;
        forts(g, etat / 10, etat % 10, [&](int n, int c) {
          if (vrai[n * 10 + c] >= 0) return;
          vrai[n * 10 + c] = faux[etat] + 1;
          faibles(g, n, c, [&](int m, int k) {
            if (faux[m * 10 + k] < 0) faux[m * 10 + k] = vrai[n * 10 + c], file.push_back(m * 10 + k);
          });
        });
      }
      for (int e = 0; e < 81; ++e)
        if (e != s && vrai[e * 10 + d] >= 0) fait |= RayerVuDeTous(g, d, {s, e});
    }
  return fait;
}

// X-chains: one digit, a strong link where it has two places in a unit, a
// weak link between two cells that see each other; up to ten strong links.
inline bool ChainesX(Grille& g) {
  const auto forts = [](const Grille& g, int n, int d, auto suivre) {
    for (const Unite& u : Unites()) {
      int nb = 0, autre = -1;
      bool dedans = false;
      for (int m : u) {
        if (!A(g, m, d)) continue;
        ++nb;
        if (m == n) dedans = true;
        else autre = m;
      }
      if (dedans && nb == 2) suivre(autre, d);
    }
  };
  const auto faibles = [](const Grille& g, int n, int d, auto suivre) {
    for (int m = 0; m < 81; ++m)
      if (Voit(n, m) && A(g, m, d)) suivre(m, d);
  };
  return Chaines(g, 10, forts, faibles);
}

// XY-chains: cells of two digits, the strong link inside a cell, the weak one
// between two such cells that see each other on a digit; up to twelve cells.
inline bool ChainesXY(Grille& g) {
  const auto forts = [](const Grille& g, int n, int d, auto suivre) {
    if (Nb(g.possibles[n]) == 2) suivre(n, std::countr_zero(g.possibles[n] & ~(1u << (d - 1))) + 1);
  };
  const auto faibles = [](const Grille& g, int n, int d, auto suivre) {
    for (int m = 0; m < 81; ++m)
      if (Voit(n, m) && Nb(g.possibles[m]) == 2 && A(g, m, d)) suivre(m, d);
  };
  return Chaines(g, 12, forts, faibles);
}

}  // namespace quadrillo::test::independant
