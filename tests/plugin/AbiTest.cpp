// SPDX-License-Identifier: GPL-3.0-or-later
// The built plug-in, opened by its path and called as the import command
// calls it: texts with their 64-bit length before and a NUL after, a 400-byte
// zero-filled answer of the caller's, last index 399.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "Grilles.h"
#include "Outils.h"

using namespace essai;

namespace {

using PGrid = void (*)(const char*, const char*, unsigned char*, std::int64_t);

// Loads the plug-in as a shared library, finds gridLoading by name and feeds it pages and site
// titles that are whole, cut short, empty or holding NULs. Bibliotheque owns the library handle
// while the suite runs and the Abi fixture shares it. Appeler wraps one call: the texts go in with
// their length, and the answer comes back in a guarded buffer that is checked before it is read. A
// good answer is 81 digits, each followed by a comma, then a name; the tests hold answers to this
// shape and to the room given.
class Bibliotheque {
public:
    Bibliotheque()
    {
#if defined(_WIN32)
        // As the program loads it: Glaneur.dll by its full path in the folder
        // of the running executable, so no other copy on the search path is taken.
        std::wstring chemin(MAX_PATH, L'\0');
        // The call returns the length without the NUL, or 0 when it fails; the resize cuts the
        // unused tail, which would otherwise stay in the path.
        chemin.resize(GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size())));
        // Keeps the path up to and including the last separator. Without one, find_last_of gives
        // npos, and npos + 1 wraps to 0, which leaves the bare file name.
        chemin = chemin.substr(0, chemin.find_last_of(L"\\/") + 1) + L"Glaneur.dll";
        module_ = LoadLibraryW(chemin.c_str());
        // After a failed load gridLoading stays null, and SetUp reports it.
        if (module_)
            gridLoading = reinterpret_cast<PGrid>(reinterpret_cast<void*>(GetProcAddress(module_, "gridLoading")));
#else
        // RTLD_NOW resolves the symbols at load time, so an unresolved one fails here rather than
        // in the middle of a test; RTLD_LOCAL keeps the plug-in's symbols out of lookups by
        // libraries loaded later.
        module_ = dlopen(GLANEUR_CHEMIN, RTLD_NOW | RTLD_LOCAL);
        if (module_)
            gridLoading = reinterpret_cast<PGrid>(dlsym(module_, "gridLoading"));
#endif
    }
    ~Bibliotheque()
    {
#if defined(_WIN32)
        if (module_)
            FreeLibrary(module_);
#else
        // dlclose needs a handle from a successful dlopen.
        if (module_)
            dlclose(module_);
#endif
    }
    // A copy would release the same handle a second time.
    Bibliotheque(const Bibliotheque&) = delete;
    Bibliotheque& operator=(const Bibliotheque&) = delete;

    // Null until resolved, and usable only while this object lives, since the destructor unloads
    // the code it points to.
    PGrid gridLoading = nullptr;

private:
#if defined(_WIN32)
    HMODULE module_ = nullptr;
#else
    void* module_ = nullptr;
#endif
};

class Abi : public ::testing::Test {
protected:
    // Loaded once for the suite, not per test; the tests share the one handle.
    static void SetUpTestSuite() { bibliotheque_ = new Bibliotheque; }
    static void TearDownTestSuite()
    {
        delete bibliotheque_;
        bibliotheque_ = nullptr;
    }
    // A fatal failure here skips the test body, so the tests can call through the pointer without
    // checking it.
    void SetUp() override { ASSERT_NE(bibliotheque_->gridLoading, nullptr) << "gridLoading introuvable dans " GLANEUR_CHEMIN; }

    // One call, the answer checked for the guard and its NUL.
    static std::string Appeler(std::string_view page, std::string_view titre, std::int64_t lastIndex = 399)
    {
        // These copies outlive the call, and a NUL inside a view counts in the stated length.
        const TexteAbi source(page), site(titre);
        Tampon tampon(lastIndex);
        bibliotheque_->gridLoading(source.c_str(), site.c_str(), tampon.data(), lastIndex);
        tampon.Verifier();
        return tampon.Texte();
    }

    static Bibliotheque* bibliotheque_;
};

Bibliotheque* Abi::bibliotheque_ = nullptr;

// titre selects the parser; grille and nom are what the answer to this page must hold.
struct Site {
    const char* titre;
    const char* fixture;
    std::string_view grille;
    std::string_view nom;
};

const Site sites[] = {
    {"e-sudoku", "esudoku.html", grilleA, "e-sudoku-4521"},
    {"e-sudoku", "esudoku_minuscules.html", grilleB, "e-sudoku-812"},
    {"lesudokulobs", "lesudokulobs.html", grilleA, titreObs},
    {"lesudokulobs", "lesudokulobs_desordre.html", grilleB, titreObs},
    {"programmetv", "programmetv.html", grilleC, titreTv},
};

// Offset 2k holds digit k and offset 2k + 1 its comma, so k = 80 ends at 161 and the name starts
// at 162.
TEST_F(Abi, DispositionDeLaReponse)
{
    for (const auto& site : sites) {
        const std::string texte = Appeler(LireFixture(site.fixture), site.titre);
        EXPECT_EQ(texte, Attendu(site.grille, site.nom)) << site.fixture;
        // Fatal, as the loop below reads up to offset 161.
        ASSERT_GE(texte.size(), 162u);
        for (std::size_t k = 0; k < 81; ++k) {
            EXPECT_EQ(texte[2 * k + 1], ',') << site.fixture << " offset " << 2 * k + 1;
            // The cast keeps a byte above 127 from reaching isdigit as a negative number, which is
            // undefined.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(texte[2 * k]))) << site.fixture << " offset " << 2 * k;
        }
    }
}

// A null pointer gets the answer of an empty text. The title is judged before the page: with both
// empty, it is the title that is reported.
TEST_F(Abi, TextesVidesEnPointeurNul)
{
    Tampon tampon;
    // The temporary lasts until the end of the full expression, so its pointer is valid during the
    // call.
    bibliotheque_->gridLoading(nullptr, TexteAbi("e-sudoku").c_str(), tampon.data(), 399);
    tampon.Verifier();
    // This message starts with a small p, those in the loop below with a capital: the texts are
    // compared byte for byte.
    EXPECT_EQ(tampon.Texte(), Echec("page web sudoku inconnue"));

    Tampon sansTitre;
    bibliotheque_->gridLoading(TexteAbi(LireFixture("esudoku.html")).c_str(), nullptr, sansTitre.data(), 399);
    sansTitre.Verifier();
    EXPECT_EQ(sansTitre.Texte(), Echec("Titre du site non trouvé"));

    for (const char* titre : {"lesudokulobs", "programmetv"})
        EXPECT_EQ(Appeler("", titre), Echec("Page web sudoku inconnue")) << titre;
    EXPECT_EQ(Appeler("", ""), Echec("Titre du site non trouvé"));
}

TEST_F(Abi, SansTamponRienNEstEcrit)
{
    const TexteAbi source(LireFixture("esudoku.html")), site("e-sudoku");
    // With a null buffer there is nothing to inspect; the call just has to return.
    bibliotheque_->gridLoading(source.c_str(), site.c_str(), nullptr, 399);
    // A last index of -1 means no room at all, not even for a NUL; the guard shows whether
    // anything was written.
    Tampon vide(-1);
    bibliotheque_->gridLoading(source.c_str(), site.c_str(), vide.data(), -1);
    vide.Verifier();
}

// The answer is cut, not refused: lastIndex is both the most bytes of text it can hold and the
// place of the NUL. 0 gives an empty text, 161 stops before the last comma, 162 ends with it and
// 163 adds the first byte of the name.
TEST_F(Abi, PetitsTampons)
{
    for (const auto& site : sites) {
        const std::string page = LireFixture(site.fixture);
        const std::string complet = Attendu(site.grille, site.nom);
        for (const std::int64_t lastIndex : {0, 1, 2, 100, 160, 161, 162, 163, 170}) {
            EXPECT_EQ(Appeler(page, site.titre, lastIndex), complet.substr(0, static_cast<std::size_t>(lastIndex)))
                << site.fixture << " lastIndex " << lastIndex;
        }
    }
    // Error texts are cut by the same rule.
    EXPECT_EQ(Appeler("", "inconnu", 170), Echec("Titre du site non trouvé").substr(0, 170));
}

TEST_F(Abi, PagesTronquees)
{
    // Cut after every byte, so after every marker and inside each of them.
    for (const auto& site : sites) {
        const std::string page = LireFixture(site.fixture);
        // n = 0 is the empty page and n = page.size() the whole one.
        for (std::size_t n = 0; n <= page.size(); ++n) {
            const std::string texte = Appeler(std::string_view(page).substr(0, n), site.titre);
            // Even a failed parse must fill the 162 characters of the grid part.
            ASSERT_GE(texte.size(), 162u) << site.fixture << " coupée à " << n;
            // A failed check inside Appeler does not stop this loop, so it ends here at the first
            // bad cut instead of repeating the failure for those that follow.
            if (HasFailure())
                return;
        }
    }
}

TEST_F(Abi, MarqueursSansRienApres)
{
    struct Cas {
        const char* titre;
        std::string page;
    };
    // One field more than the 81 cells, each with its index left open after the bracket.
    const std::string champs82 = [] {
        std::string s;
        for (int i = 0; i < 82; ++i)
            s += "<input value=5 name=sudoku[";
        return s;
    }();
    // 81 ids, each without its closing quote.
    const std::string cases81 = [] {
        std::string s;
        for (int i = 1; i <= 81; ++i)
            s += "id=\"case" + std::to_string(i);
        return s;
    }();
    // 81 opening tags with no content and no closing tag.
    const std::string td81 = [] {
        std::string s;
        for (int i = 0; i < 81; ++i)
            s += "<td gridGame-start\">";
        return s;
    }();
    // Pages that break off at or soon after a marker, so a search for what should follow runs into
    // the end of the text. The longer ones bring the parser to later steps.
    const Cas cas[] = {
        {"e-sudoku", "class=tableau"},
        {"e-sudoku", "id=\"grille-sudoku\"<INPUT"},
        {"e-sudoku", "class=tableau<input value=\"</td"},
        {"e-sudoku", "class=tableau<input value=</td"},
        {"e-sudoku", "class=tableau<input value=5</td sudoku["},
        {"e-sudoku", "class=tableau<input value=5</td sudoku[1"},
        {"e-sudoku", "class=tableau<input value=5</td sudoku[1][1"},
        {"e-sudoku", "class=tableau" + champs82},
        {"e-sudoku", "class=tableau" + champs82 + "</td"},
        {"e-sudoku", "class=tableau" + champs82 + "id=numero"},
        {"e-sudoku", "class=tableau" + champs82 + "id=numero</div"},
        {"e-sudoku", "class=tableau" + champs82 + "</div id=\"numero\" 1"},
        {"lesudokulobs", "class=\"bloc center\""},
        {"lesudokulobs", "class=\"bloc center\"<b>"},
        {"lesudokulobs", "class=\"bloc center\"<b>N</b>"},
        {"lesudokulobs", "class=\"bloc center\"<b>N</b><br "},
        {"lesudokulobs", "class=\"bloc center\"id=\"grille\""},
        {"lesudokulobs", "class=\"bloc center\"id=\"case"},
        {"lesudokulobs", "class=\"bloc center\"id=\"case1\""},
        {"lesudokulobs", "class=\"bloc center\"id=\"case1\">"},
        {"lesudokulobs", "class=\"bloc center\"" + cases81},
        {"lesudokulobs", "class=\"bloc center\"" + cases81 + "\">"},
        {"programmetv", "class=\"gridHeader\""},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grille"},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grillegridHeader-subtitle\">"},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grillelevelListItemLink active"},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grillelevelListItemLink activetitle=\""},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grilleclass=\"gridGame\"<td "},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grilleclass=\"gridGame\"<td gridGame-start\">"},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grilleclass=\"gridGame\"" + td81},
        {"programmetv", "class=\"gridHeader\"id=\"ma-grilleclass=\"gridGame\"" + td81 + "</td>"},
    };
    for (const auto& c : cas) {
        const std::string texte = Appeler(c.page, c.titre);
        // What the answer says does not matter here; its length does, and the guard that Appeler
        // checks.
        EXPECT_GE(texte.size(), 162u) << c.page;
    }
}

TEST_F(Abi, TitresDeMilliersDOctets)
{
    const std::string long_(5000, 'x');
    // 2500 times two bytes in UTF-8: the same 5000 bytes as the plain title, but here a cut can
    // fall inside a character.
    const std::string accents = [] {
        std::string s;
        for (int i = 0; i < 2500; ++i)
            s += "é";
        return s;
    }();
    // The room is 399 bytes. An é whose second byte would fall outside is left out whole, hence
    // 398 is allowed as well.
    for (const std::string& titre : {long_, accents}) {
        const std::string eSudoku = Remplacer(LireFixture("esudoku.html"), "4521 ", "1" + titre + " ");
        const std::string obs = Remplacer(LireFixture("lesudokulobs.html"), "1234 - Expert", titre);
        const std::string tv = Remplacer(LireFixture("programmetv.html"), "Grille du 12/03/2024", titre);
        // std::pair on the first element sets the element type of the list; the braces after it
        // convert to that type.
        for (const auto& [page, site] : {std::pair{eSudoku, "e-sudoku"}, {obs, "lesudokulobs"}, {tv, "programmetv"}}) {
            const std::string texte = Appeler(page, site);
            EXPECT_GE(texte.size(), 399u - 1) << site;  // at most one "é" short of the whole room
            EXPECT_LE(texte.size(), 399u) << site;
        }
    }
    // A title is compared over its whole stated length, a NUL included.
    using namespace std::string_literals;
    // The s suffix keeps the NUL and what follows it in the string. A comparison that stopped at
    // the NUL would take both titles for e-sudoku.
    EXPECT_EQ(Appeler(LireFixture("esudoku.html"), "e-sudoku\0x"s), Echec("Titre du site non trouvé"));
    EXPECT_EQ(Appeler(LireFixture("esudoku.html"), "e-sudoku\0"s), Echec("Titre du site non trouvé"));
    // A site title of thousands of bytes is just another unknown title.
    EXPECT_EQ(Appeler(LireFixture("esudoku.html"), "e-sudoku" + long_), Echec("Titre du site non trouvé"));
}

TEST_F(Abi, OctetsNulsDansLaPage)
{
    using namespace std::string_literals;
    // A NUL ends the page as the parsers see it: here, before the number block.
    const std::string eSudoku = LireFixture("esudoku.html");
    const std::string avantNumero = Remplacer(eSudoku, "<DIV class=\"pied\">", "\0"s);
    // The grid stands before the NUL and is still read; the number after it is not, so the name
    // falls back to Numéro_inconnu.
    EXPECT_EQ(Appeler(avantNumero, "e-sudoku"), Attendu(grilleA, "e-sudoku-Numéro_inconnu"));
    // A NUL in front leaves an empty page, with the same answer as a null pointer.
    EXPECT_EQ(Appeler("\0"s + eSudoku, "e-sudoku"), Echec("page web sudoku inconnue"));
    EXPECT_EQ(Appeler(std::string(3000, '\0'), "programmetv"), Echec("Page web sudoku inconnue"));

    // NULs anywhere: every answer stays inside its buffer.
    for (const auto& site : sites) {
        const std::string page = LireFixture(site.fixture);
        // Samples offsets 0, 37, 74 and so on rather than all of them.
        for (std::size_t n = 0; n < page.size(); n += 37) {
            std::string avecNul = page;
            avecNul[n] = '\0';
            // The text is ignored; Appeler still checks the guard.
            Appeler(avecNul, site.titre);
        }
    }
}

}  // namespace
