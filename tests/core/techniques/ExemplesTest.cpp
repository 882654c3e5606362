// SPDX-License-Identifier: GPL-3.0-or-later
// Each technique on small grids drawn from its definition: where it must
// fire, with the strike-outs the definition gives, and where it must not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "support/GrilleCandidats.h"
#include "techniques/TableTechniques.h"

namespace quadrillo::test {
namespace {

using Coups = std::set<std::pair<int, int>>;  // (cell, digit)

// The picture of one digit: rows given as 9 characters, 'x' where it may go.
GrilleMasques Motif(int chiffre, std::initializer_list<const char*> lignes) {
  std::string motif;
  for (const char* l : lignes) motif += l;
  return MotifDUnChiffre(chiffre, motif);
}

constexpr const char* Plein = "xxxxxxxxx";

// Every cell with every digit, except the cells given.
GrilleMasques Cases(std::initializer_list<std::pair<int, const char*>> cases) {
  GrilleMasques g = GrilleDeTexte("");
  for (auto [n, chiffres] : cases) g.masques[n] = MasqueDeChiffres(chiffres);
  return g;
}

// The digit struck from the given cells.
GrilleMasques SansLeChiffre(int chiffre, std::initializer_list<int> cases) {
  GrilleMasques g = GrilleDeTexte("");
  for (int n : cases) g.Rayer(n, chiffre);
  return g;
}

Coups Chiffre(int chiffre, std::initializer_list<int> cases) {
  Coups c;
  for (int n : cases) c.insert({n, chiffre});
  return c;
}

// Cells n..m of a row, less some: the strike-outs of a whole unit but the pattern.
std::vector<int> Sauf(std::vector<int> tout, std::initializer_list<int> moins) {
  std::erase_if(tout, [&](int n) { return std::find(moins.begin(), moins.end(), n) != moins.end(); });
  return tout;
}
Coups Chiffres(std::initializer_list<int> chiffres, const std::vector<int>& cases) {
  Coups c;
  for (int d : chiffres)
    for (int n : cases) c.insert({n, d});
  return c;
}
const std::vector<int> Ligne0 = {0, 1, 2, 3, 4, 5, 6, 7, 8};

const GrilleMasques BUGPlusUn = GrilleDeCandidats(
    "=6 =9 =4 23 23 =5 =1 =7 =8  =7 =3 =1 =8 =9 =6 =5 =2 =4  =5 =2 =8 47 =1 47 =6 =3 =9 "
    "=9 48 =7 =5 24 28 =3 =6 =1  =2 =6 =5 =1 34 39 =8 49 =7  =1 48 =3 =6 =7 89 49 =5 =2 "
    "=8 =7 =6 249 =5 24 49 =1 =3  =4 =1 =9 37 =6 37 =2 =8 =5  =3 =5 =2 49 =8 =1 =7 49 =6");

// The four strong links of 2: L1C1-L1C5, L1C5-L5C5, L5C5-L5C2, then (wrap) L5C2-L2C2.
constexpr const char* SansC5 = "xxxx.xxxx";
const GrilleMasques PiegeDeCouleurs =
    Motif(2, {"x...x....", SansC5, SansC5, SansC5, ".x..x....", SansC5, SansC5, SansC5, SansC5});

GrilleMasques Fermee() {
  GrilleMasques g = PiegeDeCouleurs;
  for (int l = 0; l < 9; ++l)
    if (l != 1 && l != 4) g.Rayer(9 * l + 1, 2);
  return g;
}

struct Cas {
  const char* technique;
  std::function<GrilleMasques()> grille;
  Coups rayes;  // empty: must not fire
  bool solutionUnique = false;
  const char* phrase = nullptr;
};

const Cas LesCas[] = {
    // Pointing: 5 of sector 1 only in row 1; claiming: 5 of row 1 only in sector 1.
    {"Interaction bloc/ligne", [] { return SansLeChiffre(5, {2, 9, 10, 11, 18, 19, 20}); }, Chiffre(5, {3, 4, 5, 6, 7, 8}),
     false,
     "Il y a une interaction bloc/ligne sur le 5 : dans le secteur 1, le 5 ne peut être que dans la ligne 1, il "
     "s'ôte donc du reste de la ligne 1."},
    {"Interaction bloc/ligne", [] { return SansLeChiffre(5, {3, 4, 5, 6, 7, 8}); }, Chiffre(5, {9, 10, 11, 18, 19, 20})},
    {"Interaction bloc/ligne", [] { return GrilleDeTexte(""); }, {}},
    {"Paire nue", [] { return Cases({{0, "12"}, {1, "12"}}); }, Chiffres({1, 2}, Sauf(Ligne0, {0, 1})), false,
     "Il y a une paire nue (1 et 2) dans la ligne 1, en L1C1 et L1C2 : ces chiffres s'ôtent du reste de la ligne 1."},
    {"Paire nue", [] { return Cases({{0, "12"}, {1, "13"}}); }, {}},
    {"Paire cachée", [] {
       GrilleMasques g = SansLeChiffre(1, {2, 3, 4, 5, 6, 7, 8});
       for (int n = 2; n < 9; ++n) g.Rayer(n, 2);
       return g;
     }, Chiffres({3, 4, 5, 6, 7, 8, 9}, {0, 1})},
    {"Paire cachée", [] { return SansLeChiffre(1, {2, 3, 4, 5, 6, 7, 8}); }, {}},
    {"Triplet nu", [] { return Cases({{0, "12"}, {1, "23"}, {2, "13"}}); }, Chiffres({1, 2, 3}, Sauf(Ligne0, {0, 1, 2}))},
    {"Triplet nu", [] { return Cases({{0, "12"}, {1, "23"}, {2, "14"}}); }, {}},
    {"Triplet caché", [] {
       GrilleMasques g = GrilleDeTexte("");
       for (int d = 1; d <= 3; ++d)
         for (int n : Sauf(Ligne0, {0, 4, 8})) g.Rayer(n, d);
       return g;
     }, Chiffres({4, 5, 6, 7, 8, 9}, {0, 4, 8})},
    // 1, 2 and 3 of row 1 spread over four cells: no triple.
    {"Triplet caché", [] {
       GrilleMasques g = GrilleDeTexte("");
       for (int d = 1; d <= 3; ++d)
         for (int n : Sauf(Ligne0, {0, 4, 6, 8})) g.Rayer(n, d);
       return g;
     }, {}},
    {"Quadruplet nu", [] { return Cases({{0, "12"}, {3, "23"}, {6, "34"}, {8, "14"}}); },
     Chiffres({1, 2, 3, 4}, Sauf(Ligne0, {0, 3, 6, 8}))},
    {"Quadruplet nu", [] { return Cases({{0, "12"}, {3, "23"}, {6, "34"}, {8, "15"}}); }, {}},
    {"Quadruplet caché", [] {
       GrilleMasques g = GrilleDeTexte("");
       for (int d = 1; d <= 4; ++d)
         for (int n : Sauf(Ligne0, {0, 3, 6, 8})) g.Rayer(n, d);
       return g;
     }, Chiffres({5, 6, 7, 8, 9}, {0, 3, 6, 8})},
    {"Quadruplet caché", [] {
       GrilleMasques g = GrilleDeTexte("");
       for (int d = 1; d <= 4; ++d)
         for (int n : Sauf(Ligne0, {0, 2, 3, 6, 8})) g.Rayer(n, d);
       return g;
     }, {}},
    // 7 of rows 2 and 8 only in columns 3 and 6.
    {"X-Wing", [] { return Motif(7, {Plein, "..x..x...", Plein, Plein, Plein, Plein, Plein, "..x..x...", Plein}); },
     Chiffre(7, {2, 5, 20, 23, 29, 32, 38, 41, 47, 50, 56, 59, 74, 77}), false,
     "Il y a un X-Wing sur le 7, dans les lignes 2 et 8."},
    // The same four places and nothing else of 7 in the two columns: nothing to strike.
    {"X-Wing", [] { return Motif(7, {"xx.xx.xxx", "..x..x...", "xx.xx.xxx", "xx.xx.xxx", "xx.xx.xxx", "xx.xx.xxx",
                                     "xx.xx.xxx", "..x..x...", "xx.xx.xxx"}); }, {}},
    {"Swordfish", [] { return Motif(3, {".x..x....", Plein, Plein, Plein, "....x..x.", Plein, Plein, Plein, ".x.....x."}); },
     Chiffre(3, {10, 13, 16, 19, 22, 25, 28, 31, 34, 46, 49, 52, 55, 58, 61, 64, 67, 70}), false,
     "Il y a un Swordfish sur le 3, dans les lignes 1, 5 et 9."},
    // The three rows reach four columns: no fish of three.
    {"Swordfish", [] { return Motif(3, {".x..x....", Plein, Plein, Plein, "....x..x.", Plein, Plein, Plein, "x......x."}); },
     {}},
    {"Jellyfish", [] { return Motif(9, {"x.x......", Plein, "..x.x....", Plein, "....x.x..", Plein, "x.....x..", Plein, Plein}); },
     Chiffre(9, {9, 11, 13, 15, 27, 29, 31, 33, 45, 47, 49, 51, 63, 65, 67, 69, 72, 74, 76, 78})},
    {"Jellyfish", [] { return Motif(9, {"x.x......", Plein, "..x.x....", Plein, "....x.x..", Plein, "x......x.", Plein, Plein}); }, {}},
    // Pivot L5C5 {1,2}, pincers L5C1 {1,3} and L1C5 {2,3}: 3 leaves L1C1.
    {"XY-Wing", [] { return Cases({{40, "12"}, {36, "13"}, {4, "23"}}); }, Chiffre(3, {0}), false,
     "Il y a un XY-Wing sur le 3 : pivot L5C5, pinces L1C5 et L5C1."},
    {"XY-Wing", [] { return Cases({{40, "12"}, {36, "13"}, {4, "24"}}); }, {}},
    // Pivot L5C5 {1,2,3}, pincers L5C1 {1,3} and L4C5 {2,3}: 3 leaves the cells that see all three.
    {"XYZ-Wing", [] { return Cases({{40, "123"}, {36, "13"}, {31, "23"}}); }, Chiffre(3, {39, 41})},
    {"XYZ-Wing", [] { return Cases({{40, "124"}, {36, "13"}, {31, "23"}}); }, {}},
    // L1C1 and L9C9 both {1,2}, tied by the two places of 1 in row 5.
    {"W-Wing", [] {
       GrilleMasques g = Cases({{0, "12"}, {80, "12"}});
       for (int n = 37; n < 44; ++n) g.Rayer(n, 1);
       return g;
     }, Chiffre(2, {8, 72})},
    {"W-Wing", [] { return Cases({{0, "12"}, {80, "12"}}); }, {}},
    // 4 of column 1 in L2C1 and L7C1, of column 5 in L1C5 and L7C5: joined in row 7, one of L2C1 and L1C5 is 4.
    {"Skyscraper", [] { return Motif(4, {".xxxxxxxx", "xxxx.xxxx", ".xxx.xxxx", ".xxx.xxxx", ".xxx.xxxx", ".xxx.xxxx",
                                       "xxxxxxxxx", ".xxx.xxxx", ".xxx.xxxx"}); }, Chiffre(4, {1, 2, 12, 14}), false,
     "Il y a un Skyscraper sur le 4, dans les colonnes 1 et 5 : L2C1 ou L1C5 est un 4."},
    // Both ends paired in rows 2 and 7: an X-Wing, not a Skyscraper.
    {"Skyscraper", [] { return Motif(4, {".xxx.xxxx", Plein, ".xxx.xxxx", ".xxx.xxxx", ".xxx.xxxx", ".xxx.xxxx", Plein,
                                       ".xxx.xxxx", ".xxx.xxxx"}); }, {}},
    // 6 of row 1 in L1C2 and L1C7, of column 1 in L3C1 and L8C1, joined in sector 1.
    {"Two-String Kite", [] { return Motif(6, {".x....x..", ".xxxxxxxx", "xxxxxxxxx", ".xxxxxxxx", ".xxxxxxxx", ".xxxxxxxx",
                                            ".xxxxxxxx", "xxxxxxxxx", ".xxxxxxxx"}); }, Chiffre(6, {69})},
    {"Two-String Kite", [] { return Motif(6, {".x....x..", Plein, Plein, Plein, Plein, Plein, Plein, Plein, Plein}); }, {}},
    {"Coloriage simple", [] { return PiegeDeCouleurs; }, Chiffre(2, {10, 19, 27, 45})},
    {"Coloriage simple", Fermee, Chiffre(2, {0, 10, 40}), false,
     "Il y a un coloriage simple sur le 2 : L1C1 et L2C2 ont la même couleur et se voient, cette couleur est fausse."},
    {"Coloriage simple", [] { return Motif(2, {"x...x....", Plein, Plein, Plein, Plein, Plein, Plein, Plein, Plein}); }, {}},
    // L1C1, L1C4, L2C1 {1,2}, L2C4 {1,2,5}: on two sectors.
    {"Rectangle unique", [] { return Cases({{0, "12"}, {3, "12"}, {9, "12"}, {12, "125"}}); }, Chiffres({1, 2}, {12}),
     true},
    {"Rectangle unique", [] { return Cases({{0, "12"}, {3, "12"}, {9, "12"}, {12, "125"}}); }, {}, false},
    {"Rectangle unique", [] { return Cases({{0, "12"}, {4, "12"}, {36, "12"}, {40, "125"}}); }, {}, true},
    {"BUG+1", [] { return BUGPlusUn; }, {}, false},
    {"Chaîne X", [] { return PiegeDeCouleurs; }, Chiffre(2, {10, 19, 27, 45})},
    {"Chaîne X", [] { return Motif(2, {"x...x....", Plein, Plein, Plein, Plein, Plein, Plein, Plein, Plein}); }, {}},
    // L1C1 {1,2}, L1C5 {2,3}, L5C5 {3,4}, L5C1 {4,1}: 1 leaves the rest of column 1.
    {"Chaîne XY", [] { return Cases({{0, "12"}, {4, "23"}, {40, "34"}, {36, "14"}}); },
     Chiffre(1, {9, 18, 27, 45, 54, 63, 72}), false, "Il y a une chaîne XY sur le 1, de L1C1 à L5C1 : l'une des deux extrémités est un 1."},
    {"Chaîne XY", [] { return Cases({{0, "12"}, {4, "23"}, {40, "34"}, {36, "45"}}); }, {}},
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.technique; }

class Exemples : public testing::TestWithParam<Cas> {};

TEST_P(Exemples, LaTechniqueRayeCeQueSaDefinitionDonne) {
  const Cas& c = GetParam();
  const RangTechnique* r = TechniqueNommee(c.technique);
  ASSERT_NE(r, nullptr);
  const auto t = Lancer(*r, c.grille(), OptionsTechniques{.solutionUnique = c.solutionUnique});
  if (c.rayes.empty()) {
    EXPECT_FALSE(t) << t->phrase;
    return;
  }
  ASSERT_TRUE(t);
  Coups rayes;
  for (const CandidatVise& e : t->eliminations) rayes.insert({e.cellule, e.chiffre});
  EXPECT_EQ(rayes, c.rayes) << t->phrase;
  EXPECT_EQ(rayes.size(), t->eliminations.size()) << "a strike-out given twice";
  EXPECT_STREQ(t->nom, c.technique);
  EXPECT_FALSE(t->cases.empty());
  EXPECT_TRUE(std::is_sorted(t->cases.begin(), t->cases.end()));
  for (const CandidatVise& v : t->candidats) EXPECT_TRUE(c.grille().Possible(v.cellule, v.chiffre));
  if (c.phrase) {
    EXPECT_EQ(t->phrase, c.phrase);
  }
}

// "XWing_13": the technique and the place of the case in the table.
std::string NomDuCas(const testing::TestParamInfo<Cas>& info) {
  std::string nom;
  for (const char* p = info.param.technique; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) nom += *p;
  return nom + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Techniques, Exemples, testing::ValuesIn(LesCas), NomDuCas);

TEST(Exemples, LeBUGPlusUnPlaceLeChiffreQuiCasseLaParite) {
  const auto t = Lancer(*TechniqueNommee("BUG+1"), BUGPlusUn, OptionsTechniques{.solutionUnique = true});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->casePlacee, 57);
  EXPECT_EQ(t->valeurPlacee, 4);
  EXPECT_EQ(t->phrase,
            "Il y a un BUG+1 : toutes les cases vides ont deux chiffres, sauf L7C4, qui doit recevoir le 4.");
  // A second cell of three digits is no longer the pattern.
  GrilleMasques g = BUGPlusUn;
  g.masques[3] |= BitDe(9);
  EXPECT_FALSE(Lancer(*TechniqueNommee("BUG+1"), g, OptionsTechniques{.solutionUnique = true}));
}

TEST(Exemples, ChaqueTechniqueSeTaitSurUneGrilleVideEtSurUneGrilleFinie) {
  for (const RangTechnique& r : TableDesTechniques()) {
    for (const GrilleMasques& g :
         {GrilleDeTexte(""), GrilleDeTexte(std::string(
                                 "534678912672195348198342567859761423426853791713924856961537284287419635345286179"))})
      EXPECT_FALSE(Lancer(r, g, OptionsTechniques{.solutionUnique = true})) << r.nom;
  }
}

}  // namespace
}  // namespace quadrillo::test
