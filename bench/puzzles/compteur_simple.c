/* SPDX-License-Identifier: GPL-3.0-or-later */
#include "compteur_simple.h"

#include <string.h>

/* Counts the ways to complete a 9x9 grid, stopping at limite. compteur_simple fills the shared
   lookup tables on the first call, then enters the givens through poser, which keeps the cell
   values and the free-digit masks in step. chercher then alternates deduire with a guess; each
   guess works on its own copy of the state, so nothing has to be undone. */
#define TOUS 0x1FFu

typedef struct {
  unsigned char v[81];
  unsigned short lig[9], col[9], boi[9]; /* digits still free */
} etat;

static unsigned char unites[27][9];
static unsigned char ligne_de[81], colonne_de[81], boite_de[81];
static int prets = 0;

static void preparer(void) {
  int n, u, i;
  for (n = 0; n < 81; ++n) {
    ligne_de[n] = (unsigned char)(n / 9);
    colonne_de[n] = (unsigned char)(n % 9);
    /* Cell 40 gives 1 * 3 + 4 / 3 = 4, the centre box. */
    boite_de[n] = (unsigned char)((n / 27) * 3 + (n % 9) / 3);
  }
  for (u = 0; u < 9; ++u)
    for (i = 0; i < 9; ++i) {
      unites[u][i] = (unsigned char)(9 * u + i);
      unites[9 + u][i] = (unsigned char)(u + 9 * i);
      unites[18 + u][i] = (unsigned char)((u / 3) * 27 + (u % 3) * 3 + (i / 3) * 9 + i % 3);
    }
  prets = 1;
}

static unsigned libres(const etat* e, int n) { return e->lig[ligne_de[n]] & e->col[colonne_de[n]] & e->boi[boite_de[n]]; }

static int poser(etat* e, int n, unsigned bit) {
  if (!(libres(e, n) & bit)) return 0;
  e->v[n] = (unsigned char)(__builtin_ctz(bit) + 1);
  e->lig[ligne_de[n]] &= (unsigned short)~bit;
  e->col[colonne_de[n]] &= (unsigned short)~bit;
  e->boi[boite_de[n]] &= (unsigned short)~bit;
  return 1;
}

/* Places forced digits until none is left; 0 on a contradiction. */
static int deduire(etat* e) {
  int change = 1;
  while (change) {
    int n, u, i;
    change = 0;
    for (n = 0; n < 81; ++n) {
      unsigned m;
      if (e->v[n]) continue;
      m = libres(e, n);
      if (!m) return 0;
      if (!(m & (m - 1))) {
        poser(e, n, m);
        change = 1;
      }
    }
    if (change) continue;
    for (u = 0; u < 27; ++u) {
      unsigned une = 0, plus = 0, places = 0, seuls;
      for (i = 0; i < 9; ++i) {
        const int c = unites[u][i];
        unsigned m;
        if (e->v[c]) {
          places |= 1u << (e->v[c] - 1);
          continue;
        }
        m = libres(e, c);
        /* plus must be updated before une: it gathers the digits already seen in an earlier cell,
           so that une without plus leaves those with a single place. */
        plus |= une & m;
        une |= m;
      }
      /* A digit neither placed nor possible anywhere in the unit rules the grid out. */
      if ((une | places) != TOUS) return 0;
      seuls = une & ~plus;
      if (!seuls) continue;
      for (i = 0; i < 9; ++i) {
        const int c = unites[u][i];
        unsigned m;
        if (e->v[c]) continue;
        m = libres(e, c) & seuls;
        if (!m) continue;
        /* Two digits that each have only this cell left cannot both go in it. */
        if (m & (m - 1)) return 0;
        poser(e, c, m);
        change = 1;
      }
    }
  }
  return 1;
}

static void chercher(etat* e, int* trouvees, int limite) {
  int n, meilleure = -1, mini = 10;
  unsigned m;
  if (*trouvees >= limite || !deduire(e)) return;
  for (n = 0; n < 81; ++n) {
    int k;
    if (e->v[n]) continue;
    k = __builtin_popcount(libres(e, n));
    if (k < mini) {
      mini = k;
      meilleure = n;
      /* After deduire an empty cell keeps at least two digits, so no later cell can do better. */
      if (k <= 2) break;
    }
  }
  if (meilleure < 0) {
    ++*trouvees;
    return;
  }
  for (m = libres(e, meilleure); m && *trouvees < limite; m &= m - 1) {
    etat essai = *e;
    /* m & (0u - m) isolates the lowest digit left: 0b10100 tries 3, then 5. */
    poser(&essai, meilleure, m & (0u - m));
    chercher(&essai, trouvees, limite);
  }
}

int compteur_simple(const unsigned char valeurs[81], int limite) {
  etat e;
  int n, trouvees = 0;
  if (!prets) preparer();
  memset(&e, 0, sizeof e);
  for (n = 0; n < 9; ++n) e.lig[n] = e.col[n] = e.boi[n] = TOUS;
  for (n = 0; n < 81; ++n) {
    if (valeurs[n] > 9) return 0;
    if (valeurs[n] && !poser(&e, n, 1u << (valeurs[n] - 1))) return 0;
  }
  chercher(&e, &trouvees, limite);
  return trouvees;
}
