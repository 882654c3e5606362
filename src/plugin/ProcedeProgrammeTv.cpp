// SPDX-License-Identifier: GPL-3.0-or-later
// programmetv pages: a header (id="ma-grille...", a subtitle, the list of
// levels with the active one), then a table class="gridGame" of 81 cells in
// row order, each holding either a given ("gridGame-start") or a hidden
// solution ("gridGame-solution").
#include <algorithm>
#include <string>

#include "Procedes.h"
#include "Reponse.h"
#include "Page.h"

namespace glaneur {

void PROCEDEPROGRAMMETV(std::string_view CODESOURCE, unsigned char* REPONSE, std::int64_t lastIndex)
{
    Page page(CODESOURCE);
    Reponse reponse(REPONSE, lastIndex);
    // Read together: the header's markers, then the title's and the cells'
    // (see Page::Grouper).
    page.Grouper({"class=\"gridHeader\"", "id=\"ma-grille"});
    page.Grouper({"gridHeader-subtitle\">", "levelListItemLink active", "title=\"", "class=\"gridGame\"", "<td ", "</td>",
                  "\"gridGame-solution\">", "gridGame-start\">"});

    if (page.Chercher(1, "class=\"gridHeader\"") == 0) {
        reponse.EcrireEchec(messPageInconnue);
        return;
    }

    std::string titre = "ProgrammeTv_";
    Grille grille = GrilleVide();
    std::int32_t p = page.Chercher(1, "id=\"ma-grille");
    if (p != 0) {
        // A missing title marker only leaves its part of the title empty.
        if (const std::int32_t s = page.Chercher(p, "gridHeader-subtitle\">"); s != 0) {
            p = s + 21;
            if (const std::int32_t q = page.Chercher(p, "<"); q != 0)
                titre += page.Extraire(p, q - 1);
        }
        titre += '_';
        if (const std::int32_t niveau = page.Chercher(p, "levelListItemLink active"); niveau != 0) {
            p = niveau;
            if (const std::int32_t t = page.Chercher(p, "title=\""); t != 0) {
                p = t + 7;
                if (const std::int32_t q = page.Chercher(p, "\""); q != 0)
                    titre += page.Extraire(p, q - 1);
            }
        }
        // The title becomes a file name.
        std::replace(titre.begin(), titre.end(), '/', '-');

        p = page.Chercher(p, "class=\"gridGame\"");
        for (std::size_t k = 0; k < grille.size() && p != 0; ++k) {
            p = page.Chercher(p, "<td ");
            if (p == 0)
                break;
            const std::int32_t e = page.Chercher(p, "</td>");
            const std::int32_t s = page.Chercher(p, "\"gridGame-solution\">");
            if (s != 0 && s <= e) {
                grille[k] = '0';
            } else {
                const std::int32_t g = page.Chercher(p, "gridGame-start\">");
                if (g == 0 || g > e) {
                    p = 0;
                    break;
                }
                grille[k] = page.A(g + 16);
            }
            p = e + 5;
        }
    }
    if (p == 0) {
        reponse.EcrireEchec(messGridGameNonTrouve);
        return;
    }
    reponse.EcrireGrille(grille, titre);
}

}  // namespace glaneur
