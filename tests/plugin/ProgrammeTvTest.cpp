// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Grilles.h"
#include "Outils.h"
#include "Procedes.h"

using namespace essai;

namespace {

// Runs one parser on a fixture page and on copies with a single fragment changed, and compares the
// whole answer. A fault in the page header or the grid must give the failure answer, while a
// missing title marker must only shorten the title. The page is read once, before the tests run,
// and each case starts from it unchanged because Remplacer works on a copy.
std::string Analyser(std::string_view page) { return Repondre(glaneur::PROCEDEPROGRAMMETV, page); }

const std::string page = LireFixture("programmetv.html");
// The first cell of the grid, the 1 that opens grilleC.
const std::string debutCase0 = R"(<td class="gridGame-cell"><span class="gridGame-start">1</span></td>)";

TEST(ProgrammeTv, Page)
{
    // "/" in the subtitle and the level name become "-".
    EXPECT_EQ(Analyser(page), Attendu(grilleC, titreTv));
}

TEST(ProgrammeTv, Echecs)
{
    struct Cas {
        std::string_view avant;
        std::string_view apres;
        std::string_view texte;
    };
    const Cas cas[] = {
        {R"(class="gridHeader")", R"(class="header")", "Page web sudoku inconnue"},
        {R"(id="ma-grille)", R"(id="grille)", "tableau grid-Game non trouvé"},
        {R"(class="gridGame")", R"(class="grid")", "tableau grid-Game non trouvé"},
        // A cell of no known kind.
        {debutCase0, R"(<td class="gridGame-cell"><span>1</span></td>)", "tableau grid-Game non trouvé"},
        // 80 cells.
        {debutCase0, "", "tableau grid-Game non trouvé"},
        // A cell without its end tag.
        {R"(<span class="gridGame-start">6</span></td>)", R"(<span class="gridGame-start">6</span>)",
         "tableau grid-Game non trouvé"},
    };
    // Echec expects 81 zeros, so digits read before the fault was met must not remain in the
    // answer.
    for (const auto& c : cas)
        EXPECT_EQ(Analyser(Remplacer(page, c.avant, c.apres)), Echec(c.texte)) << c.avant;
}

TEST(ProgrammeTv, Cellules)
{
    std::string g(grilleC);
    // A gridGame-solution cell counts as empty: its 1 must come out as 0.
    g[0] = '0';
    EXPECT_EQ(Analyser(Remplacer(page, debutCase0, R"(<td class="x"><span class="gridGame-solution">1</span></td>)")),
              Attendu(g, titreTv));
    g[0] = 'z';  // passed on as it comes
    // The class gridGame-start marks a given, whatever tag carries it and whatever class the td
    // has.
    EXPECT_EQ(Analyser(Remplacer(page, debutCase0, R"(<td class="x"><b class="gridGame-start">z</b></td>)")),
              Attendu(g, titreTv));
}

TEST(ProgrammeTv, MarqueursDeTitreAbsents)
{
    struct Cas {
        std::string_view avant;
        std::string_view titre;
    };
    // A missing part is left empty but its underscore stays: without the subtitle, two underscores
    // meet before "Niveau 4-5".
    const Cas cas[] = {
        {R"(class="gridHeader-subtitle">)", "ProgrammeTv__Niveau 4-5"},
        {"levelListItemLink active", "ProgrammeTv_Grille du 12-03-2024_"},
        {R"(title="Niveau 4/5")", "ProgrammeTv_Grille du 12-03-2024_"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Analyser(Remplacer(page, c.avant, "")), Attendu(grilleC, c.titre)) << c.avant;
}

}  // namespace
