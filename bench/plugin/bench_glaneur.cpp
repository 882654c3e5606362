// SPDX-License-Identifier: GPL-3.0-or-later
// Each site's fixture page set in about 2 MB of ordinary markup (half before
// the grid, half after), parsed into a 400-byte answer. The "PireCas" pages
// make every search of the 81-cell loop run to the end of the page.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "Procedes.h"

namespace {

constexpr std::size_t tailleVisee = 2 * 1024 * 1024;

std::string LireFixture(const char* nom)
{
    std::ifstream fichier(std::string(GLANEUR_FIXTURES) + "/" + nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// Markup with none of the parsers' markers in it.
std::string Remplissage(std::size_t taille)
{
    static constexpr std::string_view bloc =
        "<div class=\"article\"><p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do "
        "eiusmod tempor.</p><a href=\"/archives/page.html\">Archives</a><span class=\"date\">12 mars"
        "</span></div>\n";
    std::string s;
    s.reserve(taille + bloc.size());
    while (s.size() < taille)
        s += bloc;
    return s;
}

std::string Noyer(const std::string& page)
{
    const std::string autour = Remplissage((tailleVisee - page.size()) / 2);
    return autour + page + autour;
}

void Analyser(benchmark::State& etat, const std::string& page, const char* titre)
{
    std::array<unsigned char, 400> reponse{};
    for (auto _ : etat) {
        glaneur::ChargerGrille(page, titre, reponse.data(), 399);
        benchmark::DoNotOptimize(reponse.data());
        benchmark::ClobberMemory();
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) * static_cast<std::int64_t>(page.size()));
}

std::string PireCasESudoku()
{
    // Fields with neither a value nor a cell end anywhere after them.
    std::string s = "class=tableau";
    for (int i = 0; i < 82; ++i)
        s += "<input type=text>";
    return s + Remplissage(tailleVisee);
}

std::string PireCasProgrammeTv()
{
    // 81 start cells, each searched for a solution marker that never comes.
    std::string s = "<div class=\"gridHeader\" id=\"ma-grille\"><table class=\"gridGame\">";
    for (int i = 0; i < 81; ++i)
        s += "<td class=\"c\"><span class=\"gridGame-start\">5</span></td>";
    return s + Remplissage(tailleVisee);
}

const std::string eSudoku = Noyer(LireFixture("esudoku.html"));
const std::string eSudokuMinuscules = Noyer(LireFixture("esudoku_minuscules.html"));
const std::string leSudokuLObs = Noyer(LireFixture("lesudokulobs_desordre.html"));
const std::string programmeTv = Noyer(LireFixture("programmetv.html"));
const std::string pireESudoku = PireCasESudoku();
const std::string pireProgrammeTv = PireCasProgrammeTv();

}  // namespace

BENCHMARK_CAPTURE(Analyser, e_sudoku, eSudoku, "e-sudoku")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analyser, e_sudoku_minuscules, eSudokuMinuscules, "e-sudoku")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analyser, lesudokulobs, leSudokuLObs, "lesudokulobs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analyser, programmetv, programmeTv, "programmetv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analyser, PireCas_e_sudoku, pireESudoku, "e-sudoku")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analyser, PireCas_programmetv, pireProgrammeTv, "programmetv")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
