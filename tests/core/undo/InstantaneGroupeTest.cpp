// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/PartieDeTest.h"
#include "undo/InstantaneGroupe.h"

namespace quadrillo::test {
namespace {

// Checks the snapshot of a grid's free single values, a flat byte list of pairs: cell index, then
// digit character. One test collects and compares it, the other gives it a list with no room for a
// second pair.
TEST(InstantaneGroupe, SeulesLesValeursLibresEnOrdre) {
  PartieDeTest p;
  p.Charger("3.A" + std::string(77, '.') + "9");
  // Two candidates are not a value, so cell 5 stays out.
  p.partie.Case(5).SetAfficher("12");
  ASSERT_EQ(CompterCasesA1(p.partie.tabCase), 2);
  std::vector<std::uint8_t> liste(4);
  EXPECT_EQ(CollecterCasesA1(p.partie.tabCase, liste), 4);
  EXPECT_EQ(liste, (std::vector<std::uint8_t>{0, '3', 80, '9'}));
  EXPECT_TRUE(ComparerCasesA1(p.partie.tabCase, liste));

  p.partie.Case(40).SetAfficher("7");
  EXPECT_FALSE(ComparerCasesA1(p.partie.tabCase, liste));
  p.partie.Case(40).SetAfficher("");
  p.partie.Case(80).SetAfficher("8");
  EXPECT_FALSE(ComparerCasesA1(p.partie.tabCase, liste));
}

TEST(InstantaneGroupe, ListeTropCourteJamaisDepassee) {
  PartieDeTest p;
  p.Charger("123");
  // Three bytes hold one whole pair; the second is dropped rather than cut, so byte 2 stays 0.
  std::vector<std::uint8_t> liste(3);
  CollecterCasesA1(p.partie.tabCase, liste);
  EXPECT_EQ(liste, (std::vector<std::uint8_t>{0, '1', 0}));
}

}  // namespace
}  // namespace quadrillo::test
