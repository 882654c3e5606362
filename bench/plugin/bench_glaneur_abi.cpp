// SPDX-License-Identifier: GPL-3.0-or-later
// The built plug-in, opened by its path and called through gridLoading as the
// import command calls it, on hostile pages of 1 to 8 MB: floods of the bytes
// the markers start with, with and without each site's opening markers. The
// reference is one memchr pass over the same page, the cost of reading it once:
// each call is timed beside such a pass, and "fois_memchr" is their ratio (the
// goals, whatever the size: at most 4 on the processor's best vector path, at
// most 30 on the word path; MB/s the same at every size).
// GLANEUR_JEU=ordinaire|sse2|ssse3|avx2|avx512|avx512vbmi makes the plug-in read the page with
// that path (when the processor has it), so that each is measured here:
//   for j in ordinaire sse2 ssse3 avx2 avx512 avx512vbmi; do GLANEUR_JEU=$j bench_glaneur_abi; done
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PGrid = void (*)(const char*, const char*, unsigned char*, std::int64_t);

PGrid GridLoading()
{
    static void* module = dlopen(GLANEUR_CHEMIN, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        throw std::runtime_error(dlerror());
    return reinterpret_cast<PGrid>(dlsym(module, "gridLoading"));
}

// A text laid out as the program passes it: length, bytes, NUL.
std::vector<char> Abi(const std::string& texte)
{
    std::vector<char> octets(sizeof(std::int64_t) + texte.size() + 1, '\0');
    const auto longueur = static_cast<std::int64_t>(texte.size());
    std::memcpy(octets.data(), &longueur, sizeof longueur);
    std::memcpy(octets.data() + sizeof longueur, texte.data(), texte.size());
    return octets;
}

struct Site {
    const char* titre;
    const char* ouverture;  // what gets the parser past its first check
};

constexpr std::array<Site, 3> sites{{
    {"e-sudoku", "class=tableau"},
    {"lesudokulobs", "class=\"bloc center\"<b>id=\"grille\""},
    {"programmetv", "class=\"gridHeader\" id=\"ma-grille class=\"gridGame\""},
}};

constexpr std::array<const char*, 6> motifs{"<", "\"", "i", "<td", "<td class=\"", "</"};

std::string Page(std::size_t mega, int site, int motif, bool ouvert)
{
    std::string page = ouvert ? sites[static_cast<std::size_t>(site)].ouverture : "";
    const std::string m = motifs[static_cast<std::size_t>(motif)];
    const std::size_t taille = mega * 1024 * 1024;
    page.reserve(taille + m.size());
    while (page.size() < taille)
        page += m;
    return page;
}

void Hostile(benchmark::State& etat)
{
    const auto mega = static_cast<std::size_t>(etat.range(0));
    const int site = static_cast<int>(etat.range(1));
    const int motif = static_cast<int>(etat.range(2));
    const bool ouvert = etat.range(3) != 0;
    const auto source = Abi(Page(mega, site, motif, ouvert));
    const auto titre = Abi(sites[static_cast<std::size_t>(site)].titre);
    const PGrid gridLoading = GridLoading();
    std::array<unsigned char, 400> reponse{};
    using Horloge = std::chrono::steady_clock;
    double appels = 0;
    double passes = 0;
    for (auto _ : etat) {
        reponse.fill(0);
        const auto t0 = Horloge::now();
        gridLoading(source.data() + 8, titre.data() + 8, reponse.data(), 399);
        benchmark::DoNotOptimize(reponse.data());
        benchmark::ClobberMemory();
        const auto t1 = Horloge::now();
        const void* p = std::memchr(source.data() + 8, '\0', source.size() - 9);
        benchmark::DoNotOptimize(p);
        const auto t2 = Horloge::now();
        const double appel = std::chrono::duration<double>(t1 - t0).count();
        etat.SetIterationTime(appel);
        appels += appel;
        passes += std::chrono::duration<double>(t2 - t1).count();
    }
    etat.counters["fois_memchr"] = passes > 0 ? appels / passes : 0;
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) * static_cast<std::int64_t>(mega * 1024 * 1024));
    const char* jeu = std::getenv("GLANEUR_JEU");
    etat.SetLabel(std::string(jeu != nullptr ? jeu : "meilleur") + ", " + sites[static_cast<std::size_t>(site)].titre
                  + " flot de '"
                  + motifs[static_cast<std::size_t>(motif)] + "'" + (ouvert ? " ouvert" : ""));
}

void UnePasseMemchr(benchmark::State& etat)
{
    const std::string page(static_cast<std::size_t>(etat.range(0)) * 1024 * 1024, '<');
    for (auto _ : etat) {
        const void* p = std::memchr(page.data(), '\0', page.size());
        benchmark::DoNotOptimize(p);
    }
}

void Tailles(benchmark::internal::Benchmark* b)
{
    for (int mega : {1, 2, 4, 8})
        for (int site = 0; site < static_cast<int>(sites.size()); ++site)
            for (int motif = 0; motif < static_cast<int>(motifs.size()); ++motif)
                for (int ouvert : {0, 1})
                    b->Args({mega, site, motif, ouvert});
}

}  // namespace

BENCHMARK(UnePasseMemchr)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Hostile)->Apply(Tailles)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
