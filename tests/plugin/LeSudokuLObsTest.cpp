// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Grilles.h"
#include "Outils.h"
#include "Procedes.h"

using namespace essai;

namespace {

// Runs one parser on two fixture pages and on copies altered in one place, and compares the answer
// text. The pages are read once, before the tests run, and Remplacer works on a copy, so no test
// sees another's change. Most alterations aim at case1, the block that fills the first cell of the
// grid.
std::string Analyser(std::string_view page) { return Repondre(glaneur::PROCEDELESUDOKULOBS, page); }

const std::string enOrdre = LireFixture("lesudokulobs.html");
const std::string desordre = LireFixture("lesudokulobs_desordre.html");
const std::string case1 = R"(<div id="case1" class="case fixe">5</div>)";

std::string AvecCase0(char c)
{
    // Cell numbers on the page start at 1, so case1 lands at index 0, where grilleA holds 5.
    std::string g(grilleA);
    g[0] = c;
    return g;
}

TEST(LeSudokuLObs, CasesEnOrdreOuNon)
{
    EXPECT_EQ(Analyser(enOrdre), Attendu(grilleA, titreObs));
    EXPECT_EQ(Analyser(desordre), Attendu(grilleB, titreObs));
}

TEST(LeSudokuLObs, PageInconnue)
{
    EXPECT_EQ(Analyser(Remplacer(enOrdre, R"(class="bloc center")", R"(class="bloc")")),
              Echec("Page web sudoku inconnue"));
}

TEST(LeSudokuLObs, MoinsDe81Cases)
{
    EXPECT_EQ(Analyser(Remplacer(enOrdre, case1, "")), Echec("case non trouvée"));
    EXPECT_EQ(Analyser(Remplacer(enOrdre, R"(<div id="case81" class="case fixe">9</div>)", "")),
              Echec("case non trouvée"));
    // Cut inside the last cell's tag: the cell is not there.
    EXPECT_EQ(Analyser(enOrdre.substr(0, enOrdre.find(R"(id="case81")") + 12)), Echec("case non trouvée"));
}

// The numbers lie just outside 1 to 81, are not plain digits, or overflow 64 bits; the first cell
// stays 0.
TEST(LeSudokuLObs, NumerosHorsGrille)
{
    // The block counts as one of the 81 but fills nothing.
    for (const char* numero : {"0", "82", "x", "", "1x", "-1", "99999999999999999999"})
        EXPECT_EQ(Analyser(Remplacer(enOrdre, case1, "<div id=\"case" + std::string(numero) + "\" class=\"c\">5</div>")),
                  Attendu(AvecCase0('0'), titreObs))
            << numero;
    // A leading zero is accepted: 01 is read as 1, so the 4 reaches the first cell.
    EXPECT_EQ(Analyser(Remplacer(enOrdre, case1, R"(<div id="case01" class="c">4</div>)")),
              Attendu(AvecCase0('4'), titreObs));
}

TEST(LeSudokuLObs, Contenus)
{
    EXPECT_EQ(Analyser(Remplacer(enOrdre, case1, R"(<div id="case1">7</div>)")), Attendu(AvecCase0('7'), titreObs));
    EXPECT_EQ(Analyser(Remplacer(enOrdre, case1, R"(<div id="case1"></div>)")), Attendu(AvecCase0('0'), titreObs));
    // Of a longer content only the first character is kept, digit or not.
    EXPECT_EQ(Analyser(Remplacer(enOrdre, case1, R"(<div id="case1">?!</div>)")), Attendu(AvecCase0('?'), titreObs));
}

TEST(LeSudokuLObs, MarqueursDeTitreAbsents)
{
    // The grid is read whatever becomes of the title.
    const char* const avant[] = {"<b>", "</b>", "<br ", "Sudoku N°", R"(id="grille")"};
    for (const char* a : avant) {
        const std::string texte = Analyser(Remplacer(enOrdre, a, "<i>"));
        // 81 cells with a comma each make 162 characters; the title starts right after, with its
        // fixed 16-character prefix.
        EXPECT_EQ(texte.substr(0, 162), Attendu(grilleA, "")) << a;
        EXPECT_EQ(texte.substr(162, 16), "SudokuNouvelObs-") << a;
    }
}

}  // namespace
