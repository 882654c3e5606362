// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key tables: the key code of each of the MAX_TOUCHES actions beside the
// internal code of that action, sorted by key code so that a key press is
// found by bisection. Built once per change of the key settings.

#include <array>
#include <cstdint>
#include <span>

#include "settings/Reglages.h"

namespace quadrillo {

inline constexpr int MAX_TOUCHES = 36;

// Internal action codes.
inline constexpr std::uint16_t IntToucheBksp = 8;
inline constexpr std::uint16_t IntToucheTab = 9;
inline constexpr std::uint16_t Inttoucheflgch = 37;
inline constexpr std::uint16_t Inttoucheflht = 38;
inline constexpr std::uint16_t Inttouchefldr = 39;
inline constexpr std::uint16_t Inttoucheflbas = 40;
inline constexpr std::uint16_t IntToucheSuppr = 46;
inline constexpr std::uint16_t IntTouche0 = 48;
inline constexpr std::uint16_t IntTouche1 = 49;
inline constexpr std::uint16_t IntTouche2 = 50;
inline constexpr std::uint16_t IntTouche3 = 51;
inline constexpr std::uint16_t IntTouche4 = 52;
inline constexpr std::uint16_t IntTouche5 = 53;
inline constexpr std::uint16_t IntTouche6 = 54;
inline constexpr std::uint16_t IntTouche7 = 55;
inline constexpr std::uint16_t IntTouche8 = 56;
inline constexpr std::uint16_t IntTouche9 = 57;
inline constexpr std::uint16_t IntTouchePlus = 107;
inline constexpr std::uint16_t IntToucheMoins = 109;
inline constexpr std::uint16_t IntToucheSurbrillance = 148;
inline constexpr std::uint16_t IntToucheN_Tuples = 186;
inline constexpr std::uint16_t IntToucheSlash = 191;

using TabloTouches = std::array<std::uint16_t, MAX_TOUCHES>;

// Until CreerTabloTouches has run (first use of the program) both tables hold
// zeros, so that no key press reaches the grid.
struct TablesTouches {
  TabloTouches TableLocaleTouches{};  // key codes, ascending once built
  TabloTouches TableInternTouches{};  // entry i: the action of TableLocaleTouches[i]
};

// Gives each key setting that no key can send (a code above 255, as the 4
// and the 6 of a store whose wizard was left early) its standard key, unless
// another action holds that key. Returns whether a setting changed.
bool CompleterClavier(Reglages& reglages);

// Fills the tables from the key settings, in the order of the actions, and sorts them.
void CreerTabloTouches(const Reglages& reglages, TablesTouches& tables);

// Sorts entries l..r of TableauOriginal ascending, making every exchange in
// TableauInterne too. Not stable. Both arrays must hold entries l..r.
void quicksort(std::span<std::uint16_t> TableauOriginal, std::span<std::uint16_t> TableauInterne, int l, int r);

// Index of achercher in the ascending array tablo, or -1.
int dichotoWord(std::span<const std::uint16_t> tablo, std::uint16_t achercher);

}  // namespace quadrillo
