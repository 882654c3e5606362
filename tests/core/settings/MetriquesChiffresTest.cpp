// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <type_traits>

#include "settings/BornesTailles.h"
#include "settings/MetriquesChiffres.h"
#include "settings/TexteCouleur.h"

namespace quadrillo::test {
namespace {

TEST(RecalculerDimCase, ExemplesDeLargeurs) {
  struct Cas {
    int T, DimCase, bord, bordDroit, fin, epais, petit, grand, hauteur;
  };
  const Cas cas[] = {
      {551, 52, 3, 2, 2, 5, 9, 31, 555},
      {565, 55, 3, 2, 2, 5, 10, 33, 582},  // no exact fit below: the first estimate
      {1000, 99, 5, 3, 3, 9, 18, 59, 995},
      {200, 20, 1, 0, 0, 2, 3, 12, 245},  // searched upwards
      {93, 10, 0, 0, 0, 1, 1, 6, 152},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.T);
    const DimensionsGrille d = RecalculerDimCase(c.T);
    EXPECT_EQ(d.DimCase, c.DimCase);
    EXPECT_EQ(d.dimBord, c.bord);
    EXPECT_EQ(d.dimBordRight, c.bordDroit);
    EXPECT_EQ(d.dimEtroit, c.fin);
    EXPECT_EQ(d.dimLarge, c.epais);
    EXPECT_EQ(d.TailPolicePetit, c.petit);
    EXPECT_EQ(d.TailPoliceGrand, c.grand);
    EXPECT_EQ(d.TailleHorizontaleForm, c.T);
    EXPECT_EQ(d.TailleVerticaleForm, c.hauteur);
  }
  // The defaults are the first row.
  Reglages r;
  r.DimCase = 0;
  AppliquerDimensions(r, RecalculerDimCase(551));
  EXPECT_TRUE(GrilleDessinable(r, 551));
}

// The window's height follows its width, not always upwards (550 gives 555,
// 552 gives 573): on a short screen each width is judged by its own height.
TEST(HauteurFormTient, ChaqueLargeurParSaHauteur) {
  const struct {
    int T, hauteur;
    bool tient;
  } cas[] = {{571, 575, true}, {568, 575, false}, {1000, 575, false}, {1000, 995, true},
             {551, 100, true},  // the default width, whatever the screen
             {93, 152, true},   {93, 151, false}};
  for (const auto& c : cas) EXPECT_EQ(HauteurFormTient(c.T, c.hauteur), c.tient) << c.T << " " << c.hauteur;
}

// Heights go 711 for 700, 582 for 562 and 563, 564 for 561: the widest that
// fits is searched width by width.
TEST(LargeurFormQuiTient, LaPlusLargeQuiTient) {
  struct Cas {
    int largeur, hauteur, T;
  };
  for (const Cas& c : {Cas{1024, 711, 700}, Cas{1024, 710, 697}, Cas{1024, 566, 561}, Cas{600, 2000, 600},
                       Cas{1024, 10, LargeurFormMin}}) {
    SCOPED_TRACE(c.hauteur);
    EXPECT_EQ(LargeurFormQuiTient(700, c.largeur, c.hauteur), c.T);
  }
}

TEST(CalculerPetitsChiffres, NeufDeSeptSurSeizeDansUneCaseDe52) {
  const JeuPetitsChiffres j = CalculerPetitsChiffres("Arial Black", 10, true, 52, 52, 7, 16);
  EXPECT_EQ(j.PolicePetitCaracteres, "Arial Black");
  EXPECT_TRUE(j.BoldPetit);
  // 31 / 4 is rounded up to 8, not down to 7.
  EXPECT_EQ(j.PosXChiffre, (std::array<int, 10>{0, 8, 23, 38, 8, 23, 38, 8, 23, 38}));
  EXPECT_EQ(j.PosYChiffre, (std::array<int, 10>{0, 1, 1, 1, 18, 18, 18, 35, 35, 35}));
  EXPECT_EQ(j.CntrXPetitChiffreG, 13);
  EXPECT_EQ(j.CntrXPetitChiffreM, 26);
  EXPECT_EQ(j.CntrXPetitChiffreD, 39);
  EXPECT_EQ(j.PosXPetitCurs, (std::array<int, 4>{4, 19, 34, 48}));
  EXPECT_EQ(j.PosYPetitCurs, (std::array<int, 3>{1, 18, 35}));
  EXPECT_EQ(j.HauteurPetitCurs, 16);
  EXPECT_EQ(j.SizeXPetitChiffre, 7);
  EXPECT_EQ(j.SizeYPetitChiffre, 16);

  // Too wide a font: the gap is negative, rounded up towards zero.
  EXPECT_EQ(CalculerPetitsChiffres("x", 40, false, 52, 52, 19, 16).PosXChiffre[1], -1);  // ceil(-5/4)
}

// The gap left of each column is the free width over four, rounded up: the
// cases where rounding one way or the other gives other places.
TEST(CalculerPetitsChiffres, PlacesEnXSelonLaCase) {
  struct Cas {
    int DimCase, SX;
    std::array<int, 3> x;
  };
  for (const Cas& c : {Cas{52, 7, {8, 23, 38}}, Cas{50, 7, {8, 23, 38}}, Cas{50, 6, {8, 22, 36}}}) {
    SCOPED_TRACE(c.DimCase);
    const JeuPetitsChiffres j = CalculerPetitsChiffres("Arial", 10, false, c.DimCase, c.DimCase, c.SX, 16);
    EXPECT_EQ((std::array<int, 3>{j.PosXChiffre[1], j.PosXChiffre[2], j.PosXChiffre[3]}), c.x);
  }
}

// The big digit stands at half the cell less half the digit, each halved on its own.
TEST(CalculerGrandChiffre, PlaceEnXSelonLeChiffre) {
  struct Cas {
    int W, SX, x;
  };
  for (const Cas& c : {Cas{52, 22, 15}, Cas{52, 23, 15}, Cas{51, 22, 14}}) {
    SCOPED_TRACE(c.SX);
    EXPECT_EQ(CalculerGrandChiffre("Arial", 30, false, c.W, c.W, c.SX, 45).PosXGrandChiffre, c.x);
  }
}

TEST(CalculerGrandChiffre, NeufDe22Sur45DansUneCaseDe52) {
  const JeuGrandChiffre j = CalculerGrandChiffre("Arial", 30, false, 52, 52, 22, 45);
  EXPECT_EQ(j.CntrXGrandChiffre, 26);
  EXPECT_EQ(j.PosXGrandChiffre, 15);
  EXPECT_EQ(j.PosYGrandChiffre, 3);
  EXPECT_EQ(j.PosXGrandCurs0, 7);
  EXPECT_EQ(j.PosXGrandCurs1, 45);
  EXPECT_EQ(j.PosYGrandCurs, 3);
  EXPECT_EQ(j.HauteurGrandCurs, 45);

  Reglages r;
  AppliquerGrandChiffre(r, j);
  EXPECT_EQ(r.PosXGrandCurs1, 45);
  EXPECT_EQ(r.SizeXGrandChiffre, 22);
  EXPECT_EQ(r.PoliceGrandCaracteres, "Arial");
}

TEST(TexteCouleur, OrdreRougeVertBleu) {
  EXPECT_EQ(ConvertirRGB_BGR("$123456"), "$563412");
  EXPECT_EQ(ConvertirRGB_BGR(ConvertirRGB_BGR("$ABCDEF")), "$ABCDEF");
  EXPECT_EQ(ConvertirRGB_BGR("$12345678"), "$563412");  // past the seventh character: ignored
  EXPECT_EQ(TexteHexa(CouleurSaisie(255)), "$0000FF");
  EXPECT_EQ(TexteDeCouleur(DfltCouleurGrand), "$008000");
  // The two orders never pass for each other.
  static_assert(!std::is_convertible_v<TCouleur, CouleurSaisie>);
  static_assert(!std::is_invocable_v<decltype(&TexteHexa), TCouleur>);
  static_assert(!std::is_invocable_v<decltype(&TexteDeCouleur), CouleurSaisie>);
  EXPECT_EQ(TexteDeCouleur(VersStockee(CouleurSaisie(0x123456))), "$123456");

  // What the player types -> what the field then stores, or nothing.
  struct Cas {
    const char* texte;
    std::optional<TCouleur> couleur;
  };
  const Cas cas[] = {
      {"255", 16711680},      {"$0000FF", 16711680}, {" $ff0000 ", 255},     {"0", 0},
      {"16777215", 0xFFFFFF}, {"16777216", {}},      {"$12345", {}},         {"$1234567", {}},
      {"$GG0000", {}},        {"-1", {}},            {"+5", {}},             {"", {}},
      {"12 34", {}},          {"bleu", {}},          {"$-00001", {}},        {"99999999999999999999", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouleurDuTexte(c.texte), c.couleur) << c.texte;
}

TEST(VerifierTaillesLues, UneTailleHorsBornesRemetToutLeGroupe) {
  struct Cas {
    const char* quoi;
    void (*abimer)(Reglages&);
  };
  const Cas cas[] = {
      {"fenêtre immense", [](Reglages& r) { AppliquerDimensions(r, RecalculerDimCase(100000)); }},
      {"fenêtre étroite", [](Reglages& r) { r.TailleHorizontaleForm = 92; }},
      {"largeur négative", [](Reglages& r) { r.TailleHorizontaleForm = -551; }},
      {"case 5 x 5", [](Reglages& r) { r.DimCase = 5; }},
      {"trait incohérent", [](Reglages& r) { r.dimLarge = 50; }},
      {"hauteur incohérente", [](Reglages& r) { r.TailleVerticaleForm = 32767; }},
      {"police nulle", [](Reglages& r) { r.TailPoliceGrand = 0; }},
      {"police énorme", [](Reglages& r) { r.TailPolicePetit = 201; }},
      {"petit chiffre hors case", [](Reglages& r) { r.PosXChiffre[9] = 52; }},
      {"petit chiffre négatif", [](Reglages& r) { r.PosYChiffre[1] = -1; }},
      {"curseur hors case", [](Reglages& r) { r.PosXPetitCurs[3] = 53; }},
      {"grand chiffre hors case", [](Reglages& r) { r.PosYGrandChiffre = 1000; }},
      {"barre nulle", [](Reglages& r) { r.HauteurGrandCurs = 0; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Reglages r;
    r.TailPolicePetit = 12;  // sound values of the group go back too
    r.PoliceGrandCaracteres = "DejaVu Serif";
    r.BoldGrand = true;
    r.CouleurGrand = 255;
    c.abimer(r);
    EXPECT_TRUE(VerifierTaillesLues(r, 1280));
    const Reglages d;
    EXPECT_EQ(r.TailleHorizontaleForm, d.TailleHorizontaleForm);
    EXPECT_EQ(r.TailleVerticaleForm, d.TailleVerticaleForm);
    EXPECT_EQ(r.DimCase, d.DimCase);
    EXPECT_EQ(r.dimLarge, d.dimLarge);
    EXPECT_EQ(r.TailPolicePetit, d.TailPolicePetit);
    EXPECT_EQ(r.TailPoliceGrand, d.TailPoliceGrand);
    EXPECT_EQ(r.PosXChiffre, d.PosXChiffre);
    EXPECT_EQ(r.PosYChiffre, d.PosYChiffre);
    EXPECT_EQ(r.PosXPetitCurs, d.PosXPetitCurs);
    EXPECT_EQ(r.PosYGrandChiffre, d.PosYGrandChiffre);
    EXPECT_EQ(r.HauteurGrandCurs, d.HauteurGrandCurs);
    // Not sizes: kept.
    EXPECT_EQ(r.PoliceGrandCaracteres, "DejaVu Serif");
    EXPECT_TRUE(r.BoldGrand);
    EXPECT_EQ(r.CouleurGrand, 255u);
  }
}

TEST(VerifierTaillesLues, DesTaillesQueLesPreferencesOntCalculeesRestent) {
  for (const int T : {93, 200, 565, 1000, 1280}) {
    SCOPED_TRACE(T);
    Reglages r;
    const DimensionsGrille d = RecalculerDimCase(T);
    AppliquerDimensions(r, d);
    // A "9" of about a quarter and two thirds of the cell, as the fonts give.
    AppliquerPetitsChiffres(r, CalculerPetitsChiffres("Arial Black", d.TailPolicePetit, false, d.DimCase,
                                                      d.DimCase, d.DimCase / 6, d.DimCase / 4));
    AppliquerGrandChiffre(r, CalculerGrandChiffre("Arial", d.TailPoliceGrand, false, d.DimCase, d.DimCase,
                                                  d.DimCase / 2, d.DimCase * 9 / 10));
    const Reglages avant = r;
    EXPECT_FALSE(VerifierTaillesLues(r, 1280));
    EXPECT_EQ(r.DimCase, avant.DimCase);
    EXPECT_EQ(r.PosXChiffre, avant.PosXChiffre);
  }
  Reglages r;
  r.TailleHorizontaleForm = 1000;
  AppliquerDimensions(r, RecalculerDimCase(1000));
  EXPECT_TRUE(VerifierTaillesLues(r, 800));  // wider than every screen
  Reglages defauts;
  EXPECT_FALSE(VerifierTaillesLues(defauts, 400));  // the defaults fit whatever the screen
}

}  // namespace
}  // namespace quadrillo::test
