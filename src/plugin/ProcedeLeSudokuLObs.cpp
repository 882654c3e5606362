// SPDX-License-Identifier: GPL-3.0-or-later
// lesudokulobs pages: a block class="bloc center" whose bold text names the
// grid ("... N°"), then a grid of 81 blocks id="caseN" (N = 1..81, in any
// order) whose content is the given or nothing.
#include <charconv>
#include <string>

#include "Procedes.h"
#include "Reponse.h"
#include "Page.h"

namespace glaneur {

namespace {

constexpr std::string_view marqueurCase = "id=\"case";

// The cell index of a cell number "1".."81", or -1 for anything else.
int IndexCase(std::string_view numero)
{
    unsigned valeur = 0;
    const auto [fin, erreur] = std::from_chars(numero.data(), numero.data() + numero.size(), valeur);
    if (numero.empty() || erreur != std::errc() || fin != numero.data() + numero.size())
        return -1;
    return valeur >= 1 && valeur <= 81 ? static_cast<int>(valeur) - 1 : -1;
}

}  // namespace

void PROCEDELESUDOKULOBS(std::string_view CODESOURCE, unsigned char* REPONSE, std::int64_t lastIndex)
{
    Page page(CODESOURCE);
    Reponse reponse(REPONSE, lastIndex);
    // Read together: what follows the block's marker (see Page::Grouper).
    page.Grouper({"<b>", "N", "</b>", "<br ", "id=\"grille\"", marqueurCase, "</div>"});

    std::int32_t p = page.Chercher(1, "class=\"bloc center\"");
    if (p == 0) {
        reponse.EcrireEchec(messPageInconnue);
        return;
    }

    // The bold text up to its "N", whose degree sign becomes "o", then what
    // follows the bold text up to the line break. A missing title marker only
    // leaves its part of the title empty; the scan goes on from where it was.
    std::string titre = "SudokuNouvelObs-";
    std::int32_t a = p;
    if (const std::int32_t gras = page.Chercher(p, "<b>"); gras != 0) {
        a = gras + 3;
        if (const std::int32_t n = page.Chercher(a, "N"); n != 0)
            titre += page.Extraire(a, n);
    }
    titre += 'o';
    std::int32_t b = a;
    if (const std::int32_t finGras = page.Chercher(a, "</b>"); finGras != 0) {
        b = finGras + 4;
        if (const std::int32_t r = page.Chercher(b, "<br "); r != 0)
            titre += page.Extraire(b, r - 1);
    }
    if (const std::int32_t debutGrille = page.Chercher(b, "id=\"grille\""); debutGrille != 0)
        p = debutGrille + 11;
    else
        p = b;

    Grille grille = GrilleVide();
    for (int n = 0; n < 81; ++n) {
        p = page.Chercher(p, marqueurCase);
        if (p == 0)
            break;
        p += static_cast<std::int32_t>(marqueurCase.size());
        std::int32_t q = page.Chercher(p, "\"");
        const int index = IndexCase(q != 0 ? page.Extraire(p, q - 1) : std::string_view());
        // Without the end of its tag the cell is cut off: counting it would
        // send the scan back to the top of the page.
        const std::int32_t finBalise = page.Chercher(p, ">");
        if (finBalise == 0) {
            p = 0;
            break;
        }
        p = finBalise + 1;
        q = page.Chercher(q, "</div>");
        const std::string_view contenu = q != 0 ? page.Extraire(p, q - 1) : std::string_view();
        if (index >= 0)
            grille[static_cast<std::size_t>(index)] = contenu.empty() ? '0' : contenu.front();
    }
    if (p == 0) {
        reponse.EcrireEchec(messCaseNonTrouvee);
        return;
    }
    reponse.EcrireGrille(grille, titre);
}

}  // namespace glaneur
