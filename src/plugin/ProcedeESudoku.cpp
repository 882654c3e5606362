// SPDX-License-Identifier: GPL-3.0-or-later
// e-sudoku pages: a table of 81 input fields named sudoku[row][column] whose
// value attribute holds the given, then a block id="numero" with the grid number.
#include <string>

#include "Procedes.h"
#include "Reponse.h"
#include "Page.h"

namespace glaneur {

namespace {

constexpr std::string_view marqueursGrille[] = {
    "class=tableau", "class=\"tableau\"", "id=grille", "id=\"grille\"", "id=\"grille-sudoku\"",
};
constexpr std::string_view marqueurIndex = "sudoku[";
constexpr std::string_view titreNumeroInconnu = "e-sudoku-Numéro_inconnu";

// The site has written its tags in either case over the years; the spelling
// found after `depuis` is the one the page uses.
std::string_view Orthographe(Page& page, std::int32_t depuis, std::string_view premiere,
                             std::string_view seconde)
{
    return page.Chercher(depuis, premiere) != 0 ? premiere : seconde;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// A row or column other than '0'..'8' names no cell: nothing is written.
void PlacerValeur(Grille& grille, char ligne, char colonne, char valeur)
{
    if (ligne < '0' || ligne > '8' || colonne < '0' || colonne > '8' || valeur == '\0')
        return;
    grille[static_cast<std::size_t>((ligne - '0') * 9 + (colonne - '0'))] = valeur;
}

// "e-sudoku-" and the digits of the number block up to the character before
// its closing tag (the site puts a space there).
std::string TitreNumero(Page& page, std::int32_t dernierChamp)
{
    const std::string_view fermeture = Orthographe(page, dernierChamp, "</DIV", "</div");
    std::int32_t q = page.Chercher(dernierChamp, "id=\"numero\"");
    if (q == 0)
        q = page.Chercher(dernierChamp, "id=numero");
    if (q == 0)
        return std::string(titreNumeroInconnu);
    while (static_cast<std::size_t>(q) <= page.Taille() && !EstChiffre(page.A(q)))
        ++q;
    const std::int32_t c = static_cast<std::size_t>(q) <= page.Taille() ? page.Chercher(q, fermeture) : 0;
    if (c == 0)
        return std::string(titreNumeroInconnu);
    std::string titre = "e-sudoku-";
    titre += page.Extraire(q, c - 2);
    return titre;
}

}  // namespace

void PROCEDEESUDOKU(std::string_view CODESOURCE, unsigned char* REPONSE, std::int64_t lastIndex)
{
    Page page(CODESOURCE);
    Reponse reponse(REPONSE, lastIndex);
    // Read together: the table's markers, then the spellings and the fields,
    // then the number block (see Page::Grouper).
    page.Grouper({marqueursGrille[0], marqueursGrille[1], marqueursGrille[2], marqueursGrille[3],
                  marqueursGrille[4]});
    page.Grouper({"value=\"", "value=", "<INPUT", "<input", "</TD", "</td", marqueurIndex});
    page.Grouper({"</DIV", "</div", "id=\"numero\"", "id=numero"});

    std::int32_t p = 0;
    for (const auto marqueur : marqueursGrille) {
        p = page.Chercher(1, marqueur);
        if (p != 0)
            break;
    }
    if (p == 0) {
        reponse.EcrireEchec(messPageInconnueESudoku);
        return;
    }

    const std::string_view valeur = Orthographe(page, p, "value=\"", "value=");
    const std::string_view champ = Orthographe(page, p, "<INPUT", "<input");
    const std::string_view finCase = Orthographe(page, p, "</TD", "</td");
    const auto longueurValeur = static_cast<std::int32_t>(valeur.size());

    Grille grille = GrilleVide();
    std::int32_t dernierChamp = 0;
    p = page.Chercher(p, champ);
    for (int n = 0; n < 81 && p != 0; ++n) {
        dernierChamp = p;
        const std::int32_t e = page.Chercher(p, finCase);
        const std::int32_t v = page.Chercher(p, valeur);
        if (v != 0 && v < e) {
            char c = page.A(v + longueurValeur);
            if (c == '"')
                c = '0';
            // A field without a name gives nothing, rather than whatever the
            // top of the page holds.
            const std::int32_t i = page.Chercher(p, marqueurIndex);
            if (i != 0)
                PlacerValeur(grille, page.A(i + 7), page.A(i + 10), c);
        }
        p = page.Chercher(p + 1, champ);
    }
    // One more field must follow the 81st: the page's submit button.
    if (p == 0) {
        reponse.EcrireEchec(messPageInconnueESudoku);
        return;
    }
    reponse.EcrireGrille(grille, TitreNumero(page, dernierChamp));
}

}  // namespace glaneur
