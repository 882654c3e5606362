/* SPDX-License-Identifier: GPL-3.0-or-later */
/* A plain C counter of a grid's solutions, the yardstick the program's own
   count is measured against: bit masks per row, column and box, cells with
   one digit left and digits with one place left in a unit placed at once,
   and the branch made on the cell with the fewest digits left. */
#ifndef COMPTEUR_SIMPLE_H
#define COMPTEUR_SIMPLE_H

#ifdef __cplusplus
extern "C" {
#endif

/* valeurs: 81 values row by row, 0 empty; counts up to limite. */
int compteur_simple(const unsigned char valeurs[81], int limite);

#ifdef __cplusplus
}
#endif

#endif
