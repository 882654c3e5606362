// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Grilles.h"
#include "Outils.h"
#include "Procedes.h"

using namespace essai;

namespace {

std::string Analyser(std::string_view page) { return Repondre(glaneur::PROCEDEESUDOKU, page); }

std::string AvecCase0(std::string_view grille, char c)
{
    std::string g(grille);
    g[0] = c;
    return g;
}

const std::string majuscules = LireFixture("esudoku.html");
const std::string minuscules = LireFixture("esudoku_minuscules.html");
const std::string champ00 = R"(name="sudoku[0][0]" value="5")";
const std::string blocNumero = R"(<DIV id="numero">4521 </DIV>)";

TEST(ESudoku, PagesDesDeuxEcritures)
{
    // Upper-case tags with quoted attributes, in row order; lower-case tags
    // with unquoted attributes, column by column, empty cells without value.
    EXPECT_EQ(Analyser(majuscules), Attendu(grilleA, "e-sudoku-4521"));
    EXPECT_EQ(Analyser(minuscules), Attendu(grilleB, "e-sudoku-812"));
}

TEST(ESudoku, MarqueursDeGrille)
{
    for (const char* marqueur : {"class=tableau", "id=grille", "id=\"grille\"", "id=\"grille-sudoku\""})
        EXPECT_EQ(Analyser(Remplacer(majuscules, R"(class="tableau")", marqueur)),
                  Attendu(grilleA, "e-sudoku-4521"))
            << marqueur;
    EXPECT_EQ(Analyser(Remplacer(majuscules, R"(class="tableau")", R"(class="table")")),
              Echec("page web sudoku inconnue"));
}

TEST(ESudoku, IlFautUnChampApresLe81e)
{
    const std::string sansBouton =
        Remplacer(majuscules, R"(<INPUT type="submit" name="verifier" value="V&eacute;rifier">)", "");
    EXPECT_EQ(Analyser(sansBouton), Echec("page web sudoku inconnue"));
    // 80 fields and the button: the button is the 81st field and none follows.
    const std::string ligne = R"(<TD class="c8"><INPUT type="text" name="sudoku[8][8]" value="9" size="1" maxlength="1"></TD>)";
    EXPECT_EQ(Analyser(Remplacer(majuscules, ligne, "")), Echec("page web sudoku inconnue"));
}

TEST(ESudoku, Numero)
{
    struct Cas {
        std::string_view bloc;
        std::string_view titre;
    };
    const Cas cas[] = {
        {"", "e-sudoku-Numéro_inconnu"},
        {R"(<DIV id=numero>77 </DIV>)", "e-sudoku-77"},
        {R"(<DIV id="numero">n° 0042 </DIV>)", "e-sudoku-0042"},
        {R"(<DIV id="numero">4521</DIV>)", "e-sudoku-452"},  // the character before the tag is dropped
        {R"(<DIV id="numero">inconnu</DIV>)", "e-sudoku-Numéro_inconnu"},  // no digit after the marker
    };
    for (const auto& c : cas)
        EXPECT_EQ(Analyser(Remplacer(majuscules, blocNumero, c.bloc)), Attendu(grilleA, c.titre)) << c.bloc;

    // A number running to the end of the page, with no closing tag.
    const std::string coupee = majuscules.substr(0, majuscules.find(blocNumero) + 21);
    EXPECT_EQ(Analyser(coupee), Attendu(grilleA, "e-sudoku-Numéro_inconnu"));
}

TEST(ESudoku, NomsDeChampHorsGrille)
{
    // A value in a field that names no cell is dropped; the rest is read.
    for (const char* nom : {"sudoku[9][0]", "sudoku[0][9]", "sudoku[x][0]", "sudoku[-1][0]", "grille[0][0]", "sudoku[0]"})
        EXPECT_EQ(Analyser(Remplacer(majuscules, champ00, "name=\"" + std::string(nom) + R"(" value="5")")),
                  Attendu(AvecCase0(grilleA, '0'), "e-sudoku-4521"))
            << nom;
}

TEST(ESudoku, ValeursTellesQuelles)
{
    // A value that is not a digit is passed on; an empty quoted value is "0".
    EXPECT_EQ(Analyser(Remplacer(majuscules, champ00, R"(name="sudoku[0][0]" value="x")")),
              Attendu(AvecCase0(grilleA, 'x'), "e-sudoku-4521"));
    EXPECT_EQ(Analyser(Remplacer(majuscules, champ00, R"(name="sudoku[0][0]" value="")")),
              Attendu(AvecCase0(grilleA, '0'), "e-sudoku-4521"));
    // The value belongs to the name's field even when the name comes first.
    EXPECT_EQ(Analyser(Remplacer(majuscules, champ00, R"(value="7" name="sudoku[0][0]")")),
              Attendu(AvecCase0(grilleA, '7'), "e-sudoku-4521"));
}

TEST(ESudoku, TitreTropLong)
{
    const std::string page = Remplacer(majuscules, blocNumero, "<DIV id=\"numero\">" + std::string(5000, '7') + " </DIV>");
    const std::string texte = Analyser(page);
    EXPECT_EQ(texte, Attendu(grilleA, "e-sudoku-" + std::string(399 - 162 - 9, '7')));
}

}  // namespace
