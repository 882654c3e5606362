// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every preference of the program with its default. The rest of the program
// reads these fields directly; the store (StockageReglages.h) copies them to
// and from the per-user settings store. Fields and defaults are made from the
// tables of TableReglages.h.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "settings/TableReglages.h"

namespace quadrillo {

// A default is a named constant; a text's is a literal.
template <class T>
using ConstanteDe = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

#define QUADRILLO_CONSTANTE(type, champ, defaut, valeur, ...) inline constexpr ConstanteDe<type> defaut = valeur;
#define QUADRILLO_SANS_CONSTANTE(...)
QUADRILLO_REGLAGES_PRINCIPAUX(QUADRILLO_CONSTANTE, QUADRILLO_CONSTANTE, QUADRILLO_CONSTANTE, QUADRILLO_CONSTANTE,
                              QUADRILLO_SANS_CONSTANTE, QUADRILLO_SANS_CONSTANTE)
QUADRILLO_REGLAGES_TOUCHES(QUADRILLO_CONSTANTE, QUADRILLO_CONSTANTE)
#undef QUADRILLO_CONSTANTE
#undef QUADRILLO_SANS_CONSTANTE

struct Reglages {
#define QUADRILLO_CHAMP(type, champ, defaut, ...) type champ = defaut;
#define QUADRILLO_CHAMP_GARDE(type, champ, ...) type champ{};
  QUADRILLO_REGLAGES_PRINCIPAUX(QUADRILLO_CHAMP, QUADRILLO_CHAMP, QUADRILLO_CHAMP, QUADRILLO_CHAMP,
                                QUADRILLO_CHAMP_GARDE, QUADRILLO_CHAMP_GARDE)
  QUADRILLO_REGLAGES_TOUCHES(QUADRILLO_CHAMP, QUADRILLO_CHAMP)
#undef QUADRILLO_CHAMP
#undef QUADRILLO_CHAMP_GARDE

  // Puts every stored setting back to its default, keeping the last folder and
  // the recent files (they have no default of their own).
  void RemettreDefauts();
};

}  // namespace quadrillo
