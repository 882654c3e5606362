// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "board/DescriptionCase.h"

namespace quadrillo {
namespace {

TEST(DescriptionCase, NomParLigneEtColonne) {
  EXPECT_EQ(NomAccessibleCase(0), "Lig1Col1");
  EXPECT_EQ(NomAccessibleCase(20), "Lig3Col3");
  EXPECT_EQ(NomAccessibleCase(17), "Lig2Col9");
  EXPECT_EQ(NomAccessibleCase(80), "Lig9Col9");
}

TEST(DescriptionCase, CeQueMontreLaCase) {
  struct {
    const char *afficher, *ignorer;
    bool fixe;
    const char* attendu;
  } cas[] = {
      {"", "", false, "vide"},
      {"5", "", false, "5"},
      {"7", "", true, "donnée 7"},
      {"259", "", false, "candidats 2 5 9"},
      {"259", "74", false, "candidats 2 5 9, barrés 4 7"},  // struck out in any order, heard in ascending order
      {"", "3", false, "vide, barrés 3"},
      {"5", "5", false, "5, barrés 5"},                 // a struck-out single is still drawn
      {"257", "57", false, "candidats 2, barrés 5 7"},  // struck-out small digits are not drawn
      {"25", "25", false, "vide, barrés 2 5"},
      {"x", "", false, "vide"},  // what a damaged file may leave is not drawn either
      {"3x8", "", false, "candidats 3 8"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(DescriptionCase(c.afficher, c.ignorer, c.fixe), c.attendu) << c.afficher << "/" << c.ignorer;
}

}  // namespace
}  // namespace quadrillo
