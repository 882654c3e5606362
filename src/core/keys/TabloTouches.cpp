// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/TabloTouches.h"

#include <algorithm>
#include <utility>

#include "keys/AssistantClavier.h"

namespace quadrillo {

// Gives an entry whose code is above 255 its default key, unless another entry already holds that
// key, in which case the entry stays as it is. Returns whether a setting changed.
bool CompleterClavier(Reglages& r) {
  constexpr std::uint16_t DerniereTouche = 255;
  Reglages standard;
  std::array<std::uint16_t, NbInvites> touches{};
  // All codes are gathered first, because the default wanted by an early entry may be held by a
  // later one.
  for (int i = 0; i < NbInvites; ++i) touches[static_cast<size_t>(i)] = ReglageDeLEntree(r, i);
  bool change = false;
  for (int i = 0; i < NbInvites; ++i) {
    auto& touche = touches[static_cast<size_t>(i)];
    const std::uint16_t attendue = ReglageDeLEntree(standard, i);
    if (touche <= DerniereTouche || std::find(touches.begin(), touches.end(), attendue) != touches.end()) continue;
    // Updating the copy as well keeps a later entry from being given the same default.
    touche = attendue;
    ReglageDeLEntree(r, i) = attendue;
    change = true;
  }
  return change;
}

// Fills both tables with 17 + 10 + 9 = 36 pairs, i running on from block to block, then sorts them
// by local code for dichotoWord.
void CreerTabloTouches(const Reglages& r, TablesTouches& tables) {
  const std::array<std::uint16_t, 17> premieres{r.touchebksp, r.touchetab, r.toucheflgch, r.toucheflht, r.touchefldr,
                                                r.toucheflbas, r.touchesuppr, r.touche0, r.touche1, r.touche2,
                                                r.touche3, r.touche4, r.touche5, r.touche6, r.touche7,
                                                r.touche8, r.touche9};
  // Must keep the order of premieres, since the two arrays are paired by position.
  constexpr std::array<std::uint16_t, 17> internesPremieres{
      IntToucheBksp, IntToucheTab, Inttoucheflgch, Inttoucheflht, Inttouchefldr, Inttoucheflbas,
      IntToucheSuppr, IntTouche0,  IntTouche1,     IntTouche2,    IntTouche3,    IntTouche4,
      IntTouche5,    IntTouche6,   IntTouche7,     IntTouche8,    IntTouche9};
  TabloTouches& locale = tables.TableLocaleTouches;
  TabloTouches& interne = tables.TableInternTouches;
  size_t i = 0;
  for (; i < premieres.size(); ++i) {
    locale[i] = premieres[i];
    interne[i] = internesPremieres[i];
  }
  for (int d = 0; d < 10; ++d, ++i) {
    locale[i] = r.touchepad[static_cast<size_t>(d)];
    // Keypad digits share the actions of the main ones: touchepad[7] gives IntTouche0 + 7, the
    // code of touche7.
    interne[i] = static_cast<std::uint16_t>(IntTouche0 + d);
  }
  // Several keys may lead to one action, as toucheX and the keypad minus do; the local code, not
  // the action, is what gets searched.
  const std::array<std::pair<std::uint16_t, std::uint16_t>, 9> dernieres{{
      {r.TouchePlus, IntTouchePlus},
      {r.TouchePlusPad, IntTouchePlus},
      {r.ToucheSupprPad, IntToucheSuppr},
      {r.ToucheMoinsPad, IntToucheMoins},
      {r.ToucheSlashPad, IntToucheSlash},
      {r.ToucheSlash, IntToucheSlash},
      {r.ToucheSurbrillance, IntToucheSurbrillance},
      {r.ToucheN_Tuples, IntToucheN_Tuples},
      {r.toucheX, IntToucheMoins},
  }};
  for (const auto& [touche, action] : dernieres) {
    locale[i] = touche;
    interne[i] = action;
    ++i;
  }
  quicksort(locale, interne, 0, MAX_TOUCHES - 1);
}

// Sorts the inclusive range l to r by the first table and repeats each swap in the second. Codes
// 9, 3, 7 take pivot 3, become 3, 9, 7, and the right part is then sorted to 3, 7, 9. Pairs with
// equal codes may end in either order.
void quicksort(std::span<std::uint16_t> TableauOriginal, std::span<std::uint16_t> TableauInterne, int l, int r) {
  if (l >= r) return;
  // Copied by value, because the swaps can move the pivot element.
  const std::uint16_t pivot = TableauOriginal[static_cast<size_t>((l + r) / 2)];
  int i = l;
  int j = r;
  do {
    while (TableauOriginal[static_cast<size_t>(i)] < pivot) ++i;
    while (TableauOriginal[static_cast<size_t>(j)] > pivot) --j;
    if (i <= j) {
      std::swap(TableauOriginal[static_cast<size_t>(i)], TableauOriginal[static_cast<size_t>(j)]);
      std::swap(TableauInterne[static_cast<size_t>(i)], TableauInterne[static_cast<size_t>(j)]);
      // Both indices move even after swapping equal values, otherwise duplicates of the pivot
      // would loop for ever.
      ++i;
      --j;
    }
  } while (i <= j);
  if (j > l) quicksort(TableauOriginal, TableauInterne, l, j);
  if (i < r) quicksort(TableauOriginal, TableauInterne, i, r);
}

// Needs a table in ascending order. Returns a position, or -1 for an absent code or an empty
// table; with 36 entries the first probe is index 17. If a code occurs twice, the one met first by
// the bisection is returned.
int dichotoWord(std::span<const std::uint16_t> tablo, std::uint16_t achercher) {
  int lo = 0;
  int hi = static_cast<int>(tablo.size()) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const std::uint16_t v = tablo[static_cast<size_t>(mid)];
    if (v == achercher) return mid;
    if (achercher < v) hi = mid - 1;
    else lo = mid + 1;
  }
  return -1;
}

}  // namespace quadrillo
