// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CompteSolutions.h"

#include <bit>

#include "board/Geometrie.h"

// The count spends much of its time counting a mask's digits. x86 processors
// have had an instruction for it since 2008, but the build cannot assume one:
// the search is compiled twice, with the instruction and with a table, and
// the processor's own is chosen at run time.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__clang__)
#define QUADRILLO_POPCNT_CHOISI 1
#endif

namespace quadrillo {
namespace {

constexpr std::uint16_t Tous = 0x1FF;

// The three units of each cell (rows 0..8, columns 9..17, sectors 18..26)
// and the cells of each unit, computed once at compile time.
constexpr auto UnitesDe = [] {
  std::array<std::array<std::uint8_t, 3>, 81> u{};
  for (int n = 0; n < 81; ++n)
    u[n] = {static_cast<std::uint8_t>(LigneDe(n)), static_cast<std::uint8_t>(9 + ColonneDe(n)),
            static_cast<std::uint8_t>(18 + SecteurDe(n))};
  return u;
}();

constexpr auto CasesDesUnites = [] {
  std::array<std::array<std::uint8_t, 9>, 27> c{};
  std::array<int, 27> nb{};
  for (int n = 0; n < 81; ++n)
    for (std::uint8_t u : UnitesDe[n]) c[u][nb[u]++] = static_cast<std::uint8_t>(n);
  return c;
}();

constexpr auto BitsDe = [] {
  std::array<std::uint8_t, 512> t{};
  for (int m = 1; m < 512; ++m) t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1));
  return t;
}();

// One digit in a non-empty mask. std::has_single_bit counts the bits, which
// without the instruction is a call into the compiler's library.
constexpr bool UnSeulChiffre(std::uint16_t m) { return (m & (m - 1)) == 0; }

// The zero bytes of x, bit i for byte i: each byte's high bit is set where
// the byte is 0, without a carry between bytes, then gathered by a product.
constexpr std::uint64_t Bas7 = 0x7F7F7F7F7F7F7F7F;
constexpr unsigned OctetsNuls(std::uint64_t x) {
  const std::uint64_t hauts = ~(((x & Bas7) + Bas7) | x | Bas7);
  return static_cast<unsigned>(((hauts >> 7) * 0x0102040810204080) >> 56);
}
static_assert(OctetsNuls(0) == 0xFF && OctetsNuls(0x0900FF0180000005) == 0x46);

namespace table {
inline int NombreDe(std::uint16_t m) { return BitsDe[m & Tous]; }
#include "board/RechercheSolutions.inc"
}  // namespace table

#ifdef QUADRILLO_POPCNT_CHOISI
#pragma GCC push_options
#pragma GCC target("popcnt")
namespace instruction {
inline int NombreDe(std::uint16_t m) { return __builtin_popcount(m); }
#include "board/RechercheSolutions.inc"
}  // namespace instruction
#pragma GCC pop_options
#endif

// Which search to run: the one with the instruction where the processor has it.
template <bool AvecPermis>
int CompterAuMieux(const ValeursGrille& valeurs, int limite, const ChiffresPermis* permis) {
  if (limite <= 0) return 0;
#ifdef QUADRILLO_POPCNT_CHOISI
  static const bool popcnt = __builtin_cpu_supports("popcnt");
  if (popcnt) return instruction::Compter<AvecPermis>(valeurs, limite, permis);
#endif
  return table::Compter<AvecPermis>(valeurs, limite, permis);
}

}  // namespace

int CompterSolutions(const ValeursGrille& valeurs, int limite) { return CompterAuMieux<false>(valeurs, limite, nullptr); }

int CompterSolutionsParTable(const ValeursGrille& valeurs, int limite) {
  return limite <= 0 ? 0 : table::Compter<false>(valeurs, limite);
}

int CompterSolutionsAvecPermis(const ValeursGrille& valeurs, const ChiffresPermis& permis, int limite) {
  return CompterAuMieux<true>(valeurs, limite, &permis);
}

}  // namespace quadrillo
