// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Grilles.h"
#include "Outils.h"
#include "Procedes.h"

using namespace essai;

namespace {

// Checks that the title decides which parser reads the page, whatever site the page came from.
// Charger captures the title in a lambda of the three-argument form that Repondre calls, so the
// call gets the same buffer checks as a lone parser. The tests compare the whole answer.
std::string Charger(std::string_view page, std::string titre)
{
    return Repondre([&](std::string_view p, unsigned char* r, std::int64_t i) { glaneur::ChargerGrille(p, titre, r, i); },
                    page);
}

TEST(ChargerGrille, TitreExact)
{
    const std::string eSudoku = LireFixture("esudoku.html");
    EXPECT_EQ(Charger(eSudoku, "e-sudoku"), Attendu(grilleA, "e-sudoku-4521"));
    EXPECT_EQ(Charger(LireFixture("lesudokulobs.html"), "lesudokulobs"), Attendu(grilleA, titreObs));
    EXPECT_EQ(Charger(LireFixture("programmetv.html"), "programmetv"), Attendu(grilleC, titreTv));
    // Another case, a space at either end or a missing last letter defeats the match.
    for (const char* titre : {"E-sudoku", "", "e-sudoku ", " e-sudoku", "e-sudok", "LESUDOKULOBS", "programmeTV"})
        EXPECT_EQ(Charger(eSudoku, titre), Echec("Titre du site non trouvé")) << '"' << titre << '"';
}

TEST(ChargerGrille, ChaqueSiteSurLaPageDUnAutre)
{
    // A site table pointing at the wrong title gets that parser's own failure.
    const std::string eSudoku = LireFixture("esudoku.html");
    EXPECT_EQ(Charger(eSudoku, "lesudokulobs"), Echec("Page web sudoku inconnue"));
    EXPECT_EQ(Charger(eSudoku, "programmetv"), Echec("Page web sudoku inconnue"));
    // The small first letter marks the e-sudoku parser's failure; the other two write a capital.
    EXPECT_EQ(Charger(LireFixture("programmetv.html"), "e-sudoku"), Echec("page web sudoku inconnue"));
}

}  // namespace
