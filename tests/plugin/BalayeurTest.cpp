// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Balayeur.h"
#include "Page.h"
#include "Texte.h"

using namespace glaneur;

namespace {

constexpr std::string_view marqueurs[] = {"<td ", "</td>", "<INPUT", "<input", "value=\"", "value=", "id=\"case",
                                          "\"gridGame-solution\">", "<b>", "abab", "<", "N"};

// Pages of markers, their pieces and floods of their first bytes, so that
// starts that fit a marker's first, middle or last byte abound, on both sides
// of every 64-byte block.
std::string PageAuHasard(std::mt19937& hasard, std::size_t taille)
{
    static constexpr std::string_view morceaux[] = {"<", "\"", "/", "td", "<td", "value", "=", "ab", "INPUT",
                                                    "input", "case", ">", " ", "gridGame-", "x", "N", "\xC3\xA9", "#"};
    std::string page;
    while (page.size() < taille) {
        if (hasard() % 5 == 0)
            page += marqueurs[hasard() % std::size(marqueurs)];
        else if (hasard() % 7 == 0)
            page.append(hasard() % 90, "<\"a/"[hasard() % 4]);
        else
            page += morceaux[hasard() % std::size(morceaux)];
    }
    return page;
}

std::vector<JeuInstructions> JeuxDisponibles()
{
    std::vector<JeuInstructions> jeux;
    for (const JeuInstructions jeu : {JeuInstructions::Ordinaire, JeuInstructions::Sse2, JeuInstructions::Avx2,
                                      JeuInstructions::Avx512})
        if (JeuDisponible(jeu))
            jeux.push_back(jeu);
    return jeux;
}

// The first marker's first occurrence; each other marker's too when it
// comes no later, else nothing: the pass stopped before it.
void ComparerAINSTR(JeuInstructions jeu, const std::string& page, std::int32_t debut,
                    const std::vector<std::string_view>& ensemble)
{
    std::vector<std::int32_t> trouve(ensemble.size(), -1);
    const std::int32_t premier = BalayerAvec(jeu, page, debut, ensemble, trouve);
    ASSERT_EQ(premier, INSTR(debut, page, ensemble[0])) << page << " " << debut;
    for (std::size_t k = 0; k < ensemble.size(); ++k) {
        const std::int32_t r = INSTR(debut, page, ensemble[k]);
        ASSERT_EQ(trouve[k], premier == 0 || r <= premier ? r : 0)
            << "jeu " << static_cast<int>(jeu) << " marqueur " << ensemble[k] << " debut " << debut << "\n"
            << page;
    }
}

TEST(Balayer, ChaqueJeuTrouveCeQueTrouveINSTR)
{
    std::mt19937 hasard(2026);
    for (const JeuInstructions jeu : JeuxDisponibles()) {
        for (int essai = 0; essai < 3000; ++essai) {
            const std::string page = PageAuHasard(hasard, hasard() % 400);
            std::vector<std::string_view> ensemble;
            for (std::size_t k = 1 + hasard() % balayageMax; ensemble.size() < k;)
                ensemble.push_back(marqueurs[hasard() % std::size(marqueurs)]);
            const auto debut = static_cast<std::int32_t>(1 + hasard() % (page.size() + 1));
            ASSERT_NO_FATAL_FAILURE(ComparerAINSTR(jeu, page, debut, ensemble));
        }
    }
}

// Markers whose only uncommon byte lies up to 24 bytes (or more) past their
// start, beside markers made of common bytes only.
constexpr std::string_view longs[] = {
    "levelListItemLink active", "</td></td></td></td>b", "=\"\"=\"\"=\"\"=\"\"=\"\"=\"\"k",
    "<td <td <td <td <td <td <tdz", "<td ", "</td>", "title=\"", "class=\"tableau\"",
    "\"gridGame-solution\">", "id=\"grille-sudoku\"", "sudoku[", "<INPUT", "<input", "<", "AB"};
constexpr std::string_view rares = "bkzGAvp";

// Long pages of those markers cut short, so that a marker's opening bytes, or
// its first and last ones, fit at word after word; the rare bytes alone or in
// floods, markers with one byte wrong over and over, and a marker whole now
// and then, also inside the floods.
std::string PageDeFlots(std::mt19937& hasard)
{
    std::string page;
    for (std::size_t taille = hasard() % 3000; page.size() < taille;) {
        const std::string_view m = longs[hasard() % std::size(longs)];
        if (hasard() % 12 == 0) {
            page += m;
        } else if (hasard() % 9 == 0) {
            page += rares[hasard() % rares.size()];
        } else if (std::string faux(m); hasard() % 25 == 0 && faux.size() > 1) {
            faux[hasard() % faux.size()] = '#';
            for (std::size_t n = 100 + hasard() % 300; n > 0; --n)
                page += hasard() % 120 == 0 ? m : std::string_view(faux);
        } else if (hasard() % 50 == 0) {
            const std::string_view rare = rares.substr(hasard() % rares.size(), 1);
            for (std::size_t n = 300 + hasard() % 1500; n > 0; --n)
                page += hasard() % 150 == 0 ? longs[hasard() % std::size(longs)] : rare;
        } else {
            page += m.substr(0, hasard() % m.size());
        }
    }
    return page;
}

TEST(Balayer, FlotsDeDebutsEtOctetsRaresLoinDuDebut)
{
    std::mt19937 hasard(34);
    for (const JeuInstructions jeu : JeuxDisponibles()) {
        for (int essai = 0; essai < 3000; ++essai) {
            const std::string page = PageDeFlots(hasard);
            std::vector<std::string_view> ensemble;
            for (std::size_t k = 1 + hasard() % balayageMax; ensemble.size() < k;)
                ensemble.push_back(longs[hasard() % std::size(longs)]);
            const auto debut = static_cast<std::int32_t>(1 + hasard() % (page.size() / 4 + 1));
            ASSERT_NO_FATAL_FAILURE(ComparerAINSTR(jeu, page, debut, ensemble));
        }
    }
}

TEST(Balayer, UnPresqueMarqueurEnFinDePageNeFaitPasLireAuDela)
{
    // Starts that fit all but the marker's whole bytes, in the page's last
    // words, for short markers and long ones: the pass reads nothing past
    // the page (an exact allocation, so that the sanitizer sees any byte
    // beyond).
    constexpr std::pair<std::string_view, std::string_view> cas[] = {
        {"sudoku[", "suXoku["}, {"<INPUT", "<INPUX"}, {"</td>", "</tX>"}, {"value=", "vaXue="},
        {"levelListItemLink active", "levelListItemLinX active"}};
    for (const JeuInstructions jeu : JeuxDisponibles())
        for (const auto& [marqueur, presque] : cas)
            for (std::size_t taille = 24; taille < 100; ++taille)
                for (std::size_t recul = 0; recul < 40 && presque.size() + recul <= taille; ++recul) {
                    const auto octets = std::make_unique<char[]>(taille);
                    std::fill_n(octets.get(), taille, '.');
                    std::copy(presque.begin(), presque.end(), octets.get() + taille - recul - presque.size());
                    const std::string_view page(octets.get(), taille);
                    for (const std::vector<std::string_view>& ensemble :
                         {std::vector<std::string_view>{marqueur}, std::vector<std::string_view>{marqueur, "<b>"}}) {
                        std::vector<std::int32_t> trouve(ensemble.size());
                        ASSERT_EQ(BalayerAvec(jeu, page, 1, ensemble, trouve), 0) << marqueur << " " << taille;
                    }
                }
}

TEST(Page, GroupesRepondentCommeINSTR)
{
    // Grouped and lone markers, starts moving forward with steps back and
    // random jumps: what a pass learnt for one marker never answers wrong for
    // another, nor for a start it did not read from. Pages of two letters make
    // markers start at, just after and just before one another.
    constexpr std::string_view deuxLettres[] = {"ab", "ba", "abb", "bab", "aab", "bbb", "abab", "a"};
    std::mt19937 hasard(7);
    for (int essai = 0; essai < 600; ++essai) {
        const bool dense = essai % 2 == 0;
        std::string page;
        if (dense)
            for (std::size_t n = 1 + hasard() % 200; page.size() < n;)
                page += "ab"[hasard() % 2];
        else
            page = PageAuHasard(hasard, 50 + hasard() % 1500);
        const auto* ensemble = dense ? std::begin(deuxLettres) : std::begin(marqueurs);
        const std::size_t combien = dense ? std::size(deuxLettres) : std::size(marqueurs);
        Page lue(page);
        lue.Grouper({ensemble[0], ensemble[1], ensemble[7]});
        lue.Grouper({ensemble[2], ensemble[3], ensemble[4], ensemble[5], ensemble[6]});
        std::int32_t debut = 1;
        for (int q = 0; q < 300; ++q) {
            const auto m = ensemble[hasard() % combien];
            switch (hasard() % 8) {
            case 0: debut = static_cast<std::int32_t>(hasard() % (page.size() + 3)) - 1; break;
            case 1: debut -= static_cast<std::int32_t>(hasard() % 20); break;
            default: debut += static_cast<std::int32_t>(hasard() % (dense ? 3 : 12)); break;
            }
            ASSERT_EQ(lue.Chercher(debut, m), INSTR(debut, page, m)) << "debut " << debut << " marqueur " << m << "\n" << page;
        }
    }
}

}  // namespace
