// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/FauxCases.h"

namespace quadrillo::test {
namespace {

// Puts the cell in a state without journalling, then places the cursor.
void Preparer(CaseDeTest& c, const std::string& afficher, int x, int y) {
  // The digits go in first because the places open to the cursor depend on them, and the point
  // must be known before the cursor is shown.
  c->SetAfficher(afficher);
  c->Set_Coordonnees(x, y);
  c->Set_Cursor(true);
  c.modifie = false;
}

TEST(TCaseSaisie, PremierPuisSecondChiffre) {
  CaseDeTest c;
  c->AddChar('5');
  EXPECT_EQ(c->GetAfficher(), "5");
  EXPECT_EQ(c->GetCouleurs(), "0");
  // A single value has one place before it (7) and one after it (43); typing leaves the bar after.
  EXPECT_EQ(c.curseur.cX, 43);
  EXPECT_TRUE(c.modifie);

  // A second digit turns the cell into candidates. They are kept sorted, so 2 goes before 5, and
  // the bar shrinks to 18.
  c->AddChar('2');
  EXPECT_EQ(c->GetAfficher(), "25");
  EXPECT_EQ(c->GetCouleurs(), "00");
  EXPECT_EQ(c.curseur.cX, 35);  // right of the slot of 2
  EXPECT_EQ(c.curseur.CY, 2);
  EXPECT_EQ(c.curseur.cHauteur, 18);
  ASSERT_EQ(c.journal.entrees.size(), 2u);
  EXPECT_EQ(c.journal.entrees[0], (EntreeEnregistree{DfrAddChar, '5', 20, {}}));
  EXPECT_EQ(c.journal.entrees[1], (EntreeEnregistree{DfrAddChar, '2', 20, {}}));
}

TEST(TCaseSaisie, PaveNumeriqueDonneLeChiffre) {
  CaseDeTest c;
  // Keypad digits arrive as 96 to 105, so 96 + 7 = 103 has to become '7' before it is stored.
  c->AddChar(96 + 7);
  EXPECT_EQ(c->GetAfficher(), "7");
}

TEST(TCaseSaisie, ChiffreDejaLaOuBarreNeChangeRien) {
  CaseDeTest c;
  Preparer(c, "38", 0, 0);
  c->SetIgnorer("5");
  // 3 is already shown and 5 is struck out: both are refused, and nothing is recorded.
  for (char d : {'3', '5'}) {
    c->AddChar(d);
    EXPECT_EQ(c->GetAfficher(), "38");
    EXPECT_FALSE(c.modifie);
    ASSERT_NE(c.Barre(), nullptr);
    EXPECT_EQ(c.Barre()->couleur, CouleurNoir);  // the cursor is shown again
  }
  EXPECT_TRUE(c.journal.entrees.empty());
}

TEST(TCaseSaisie, InsertionGardeLesCodesCouleur) {
  CaseDeTest c;
  c->ModifAfficheEtCouleur("1359", "0210");
  // 4 goes in at index 2 with a standard code at the same index: 02 + 0 + 10 gives 02010, so the
  // older digits keep their codes.
  c->AddChar('4');
  EXPECT_EQ(c->GetAfficher(), "13459");
  EXPECT_EQ(c->GetCouleurs(), "02010");
}

TEST(TCaseSaisie, PendantUneReprisRienNestEnregistre) {
  CaseDeTest c;
  // The flag covers one change: the digit goes in, nothing is recorded, and the call sets the flag
  // back to false.
  c.journal.replay = true;
  c->AddChar('4');
  EXPECT_EQ(c->GetAfficher(), "4");
  EXPECT_TRUE(c.journal.entrees.empty());
  EXPECT_FALSE(c.journal.replay);
}

struct CasEffacement {
  const char* nom;
  std::string afficher;
  int x, y;  // cursor point before the key
  std::uint16_t touche;
  std::string attendu;
  int cX, CY;  // bar after the key
  size_t entrees;
};

class Effacement : public testing::TestWithParam<CasEffacement> {};

TEST_P(Effacement, SupprimeLaBonneCaseEtDeplaceLeCurseur) {
  const auto& p = GetParam();
  CaseDeTest c;
  Preparer(c, p.afficher, p.x, p.y);
  // Backspace (8) works on the slot left of the bar and Delete (46) on the one to its right,
  // crossing to the next row at a line's end. The bar passes the slot even when no digit is shown
  // in it.
  c->GestEffacement(p.touche);
  EXPECT_EQ(c->GetAfficher(), p.attendu);
  EXPECT_EQ(c.curseur.cX, p.cX);
  EXPECT_EQ(c.curseur.CY, p.CY);
  EXPECT_EQ(c.journal.entrees.size(), p.entrees);
  EXPECT_EQ(c.modifie, p.entrees > 0);
}

// In RetourDebutDeLigne, (0, 20) snaps to (3, 17), the start of row 1, so Backspace goes back to
// slot 3 and ends on its left, at (35, 2). In DevientUnique, Backspace from (35, 17) removes 5 and
// heads for x = 19, which lies in the half that gives 7 beside a single value. The names become
// gtest names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    TCase, Effacement,
    testing::Values(
        // Backspace at column 0 of row 1 takes digit 3, cursor between 2 and 3.
        CasEffacement{"RetourDebutDeLigne", "1357", 0, 20, 8, "157", 35, 2, 1},
        // Delete at column 3 of row 0 takes digit 4, cursor right of 4's slot.
        CasEffacement{"SupprFinDeLigne", "1456", 46, 0, 46, "156", 19, 17, 1},
        // The slot of a digit that is not shown: only the cursor moves.
        CasEffacement{"SlotVide", "19", 30, 0, 8, "19", 19, 2, 0},
        CasEffacement{"RetourAuTout", "19", 0, 0, 8, "19", 3, 2, 0},
        CasEffacement{"SupprAuBout", "19", 50, 40, 46, "19", 46, 32, 0},
        // One digit: before/after decides.
        CasEffacement{"RetourAvantLeGrand", "5", 0, 0, 8, "5", 7, 2, 0},
        CasEffacement{"RetourApresLeGrand", "5", 40, 0, 8, "", 26, 2, 1},
        CasEffacement{"SupprAvantLeGrand", "5", 0, 0, 46, "", 26, 2, 1},
        CasEffacement{"SupprApresLeGrand", "5", 40, 0, 46, "5", 43, 2, 0},
        // Leaving one digit turns the cell into a single, cursor by its rule.
        CasEffacement{"DevientUnique", "58", 30, 17, 8, "8", 7, 2, 1},
        CasEffacement{"CaseVide", "", 0, 0, 8, "", 26, 2, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TCaseEffacement, ViderUnDonneLeRendLibre) {
  CaseDeTest c;
  // x = 40 puts the bar after the digit; from the place before it, Backspace would find nothing to
  // remove.
  Preparer(c, "5", 40, 0);
  c->SetFixe(true);
  c->GestEffacement(8);
  EXPECT_FALSE(c->GetFixe());
}

TEST(TCaseBarrer, InvaliderPuisRevalider) {
  CaseDeTest c;
  Preparer(c, "3789", 0, 0);
  c->InvaliderChiffre('7');
  EXPECT_EQ(c->GetAfficher(), "389");
  EXPECT_EQ(c->GetIgnorer(), "7");
  ASSERT_EQ(c.journal.entrees.size(), 1u);
  EXPECT_EQ(c.journal.entrees[0].Typ, DfrInvalidChar);

  // Striking out the same digit again adds no second 7 to the list and no second entry to the
  // journal.
  c->InvaliderChiffre('7');
  EXPECT_EQ(c->GetIgnorer(), "7");
  EXPECT_EQ(c.journal.entrees.size(), 1u);

  c->RevaliderChiffre('7', c->ChiffresAIgnorer());
  EXPECT_EQ(c->GetAfficher(), "3789");
  EXPECT_EQ(c->GetCouleurs(), "0000");
  EXPECT_EQ(c->GetIgnorer(), "");
  ASSERT_EQ(c.journal.entrees.size(), 2u);
  EXPECT_EQ(c.journal.entrees[1].Typ, DfrRevalideChar);
}

TEST(TCaseBarrer, ChiffreAbsentNeModifiePasLeProbleme) {
  CaseDeTest c;
  Preparer(c, "12", 0, 0);
  // Neither digit is shown, so only the struck-out list grows; the shown digits, the modified flag
  // and the journal stay as they were.
  c->InvaliderChiffre('9');
  c->InvaliderChiffre('4');
  EXPECT_EQ(c->GetIgnorer(), "94");  // in the order struck out
  EXPECT_FALSE(c.modifie);
  EXPECT_TRUE(c.journal.entrees.empty());
  c->RevaliderChiffre('7', "123456789");  // not struck out: nothing
  EXPECT_EQ(c->GetAfficher(), "12");
}

// An aid may show a struck-out digit (the obvious digits fill a cell with its
// one candidate, struck out or not): restoring it must not show it twice.
TEST(TCaseBarrer, RevaliderUnChiffreDejaMontre) {
  for (const std::string afficher : {"9", "19"}) {
    CaseDeTest c;
    Preparer(c, afficher, 0, 0);
    c->SetIgnorer("49");
    c.modifie = false;
    c->RevaliderChiffre('9', c->ChiffresAIgnorer());
    EXPECT_EQ(c->GetAfficher(), afficher);
    EXPECT_EQ(c->GetCouleurs(), std::string(afficher.size(), ColorStandard));
    EXPECT_EQ(c->GetIgnorer(), "4");
    EXPECT_FALSE(c.modifie);
    EXPECT_TRUE(c.journal.entrees.empty());
    // The 9 is drawn again among small digits; a candidate cell shows the 4 struck out.
    EXPECT_EQ(c.image->textes.size(), afficher.size() == 1 ? 1u : 3u);
  }
}

TEST(TCaseBarrer, BarrerLaValeurVideLaCase) {
  CaseDeTest c;
  Preparer(c, "6", 0, 0);
  c->InvaliderChiffre(96 + 6);
  EXPECT_EQ(c->GetAfficher(), "");
}

// --- Drawing and cursor ---

TEST(TCaseDessin, GrandChiffreDansSaCouleur) {
  CaseDeTest c;
  c->SetAfficher("4");
  c->SetIgnorer("4");  // a struck-out single is still drawn
  c->fonctionAfficher();
  ASSERT_EQ(c.image->textes.size(), 1u);
  const auto& t = c.image->textes[0];
  EXPECT_EQ(t.x, 14);
  EXPECT_EQ(t.y, 2);
  EXPECT_EQ(t.police.nom, "Arial");
  EXPECT_EQ(t.police.taille, 30);
  EXPECT_EQ(t.couleur, DfltCouleurGrand);

  // The new colour can be read in entry 0 because each draw starts the list of texts afresh.
  c->SetFixe(true);
  c->fonctionAfficher();
  EXPECT_EQ(c.image->textes.at(0).couleur, DfltCouleurFixe);
}

TEST(TCaseDessin, PetitsChiffresParCodeEtLesBarresALaFin) {
  CaseDeTest c;
  // Codes match digits by position: 1 has 0, 3 has 1, 5 has 2, 7 has 7 and 9 has 9. The 2 does not
  // show, as the struck-out 5 takes the faint colour instead.
  c->ModifAfficheEtCouleur("13579", "01279");
  c->SetIgnorer("5");
  c->fonctionAfficher();
  ASSERT_EQ(c.image->textes.size(), 5u);
  EXPECT_EQ(c.image->lots, std::vector<size_t>{5});  // the font is set up once per cell
  struct Attendu {
    char d;
    int x, y;
    TCouleur couleur;
  };
  const Attendu attendus[] = {{'1', 5, 2, DfltCouleurPetit},
                              {'3', 35, 2, DfltCouleurSurbrillance},
                              {'7', 5, 36, DfltCouleurHorsJeu},
                              {'9', 35, 36, DfltCouleurPetit}};  // unknown code
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(c.image->textes[i].caractere, attendus[i].d);
    EXPECT_EQ(c.image->textes[i].x, attendus[i].x);
    EXPECT_EQ(c.image->textes[i].y, attendus[i].y);
    EXPECT_EQ(c.image->textes[i].couleur, attendus[i].couleur) << attendus[i].d;
    EXPECT_EQ(c.image->textes[i].police.nom, "Arial Black");
  }
  // The struck-out 5 last, faint in its own slot, with its stroke.
  const auto& cinq = c.image->textes[4];
  EXPECT_EQ(cinq.caractere, '5');
  EXPECT_EQ(cinq.x, 20);
  EXPECT_EQ(cinq.y, 18);
  EXPECT_EQ(cinq.couleur, DfltCouleurBarre);
  ASSERT_EQ(c.image->traits.size(), 1u);
  const TraitDessine& trait = c.image->traits[0];
  EXPECT_EQ(trait.couleur, DfltCouleurBarre);
  // The stroke is level, stays within the height of the digit and sticks out on both sides.
  EXPECT_EQ(trait.y0, trait.y1);
  EXPECT_GT(trait.y0, 18);
  EXPECT_LT(trait.y0, 18 + DfltSizeYPetitChiffre);
  EXPECT_LT(trait.x0, 20);
  EXPECT_GT(trait.x1, 20 + DfltSizeXPetitChiffre);
}

// Struck-out digits show where no value hides them: in a cell of candidates
// or an empty one, not beside a value.
TEST(TCaseDessin, ChiffresBarresSelonLaCase) {
  struct Cas {
    const char* afficher;
    size_t textes, traits;
  };
  // Each of the two struck-out digits brings one text and one stroke: 0 + 2 texts in the empty
  // cell, 2 + 2 among candidates. The value 1 is drawn alone.
  for (const Cas cas : {Cas{"", 2, 2}, Cas{"12", 4, 2}, Cas{"1", 1, 0}}) {
    CaseDeTest c;
    c->SetAfficher(cas.afficher);
    c->SetIgnorer("39");
    c->fonctionAfficher();
    EXPECT_EQ(c.image->textes.size(), cas.textes) << cas.afficher;
    EXPECT_EQ(c.image->traits.size(), cas.traits) << cas.afficher;
  }
}

TEST(TCaseDessin, CaractereNonChiffreJamaisDessine) {
  CaseDeTest c;
  // Three characters make this a cell of candidates, but only the 1 can be drawn. The lone 0 below
  // leaves the image empty.
  c->SetAfficher("1A\x01");
  c->fonctionAfficher();
  EXPECT_EQ(c.image->textes.size(), 1u);
  c->SetAfficher("0");
  c->fonctionAfficher();
  EXPECT_TRUE(c.image->textes.empty());
}

TEST(TCaseDessin, LaBarreObliqueDisparaitAuRedessin) {
  CaseDeTest c;
  c->Barrer();
  ASSERT_EQ(c.image->traits.size(), 1u);
  EXPECT_EQ(c.image->traits[0].couleur, CouleurRouge);
  EXPECT_EQ(c.image->traits[0].y0, 25);
  // The redraw after a typed digit drops the red stroke. Only colours are compared, so other
  // strokes may remain.
  c->AddChar('3');
  for (const auto& t : c.image->traits) EXPECT_NE(t.couleur, CouleurRouge);
}

// The bar is 18 high among small digits, and 44 beside a value or in an empty cell.
struct CasClic {
  const char* afficher;
  int x, y;
  int cX, CY, hauteur;
};

class ClicCurseur : public testing::TestWithParam<CasClic> {};

TEST_P(ClicCurseur, SeColleAuxPlaces) {
  const auto& p = GetParam();
  CaseDeTest c;
  c->SetAfficher(p.afficher);
  c->Set_Coordonnees(p.x, p.y);
  c->Set_Cursor(true);
  EXPECT_EQ(c.curseur.cX, p.cX);
  EXPECT_EQ(c.curseur.CY, p.CY);
  ASSERT_NE(c.Barre(), nullptr);
  EXPECT_EQ(c.Barre()->x0, p.cX);
  EXPECT_EQ(c.Barre()->y1 - c.Barre()->y0, p.hauteur);
}

// The bar does not simply go to the nearest place: x = 10 gives 19 though 3 is closer, and y = 16
// gives 2 though 17 is closer. Beside a value the cell is split in two, 26 giving 7 and 27 giving
// 43. In an empty cell the bar stands in the middle, at 26.
INSTANTIATE_TEST_SUITE_P(TCase, ClicCurseur,
                         testing::Values(CasClic{"2468", 30, 0, 35, 2, 18}, CasClic{"2468", 10, 20, 19, 17, 18},
                                         CasClic{"2468", 51, 51, 46, 32, 18}, CasClic{"2468", 7, 16, 3, 2, 18},
                                         CasClic{"5", 26, 30, 7, 2, 44}, CasClic{"5", 27, 0, 43, 2, 44},
                                         CasClic{"", 50, 50, 26, 2, 44}),
                         [](const auto& info) {
                           return "Case" + std::string(info.param.afficher) + "_" + std::to_string(info.param.x) +
                                  "_" + std::to_string(info.param.y);
                         });

TEST(TCaseCurseur, FlechesDansUnGrandChiffre) {
  CaseDeTest c;
  Preparer(c, "5", 40, 0);
  // Keys 37 to 40 are left, up, right and down. A value has only two places, so left and right
  // stop there, and up and down do nothing.
  c->GestCurseur(39);
  EXPECT_EQ(c.curseur.cX, 43);  // already after
  c->GestCurseur(37);
  EXPECT_EQ(c.curseur.cX, 7);
  c->GestCurseur(37);
  EXPECT_EQ(c.curseur.cX, 7);
  c->GestCurseur(38);
  c->GestCurseur(40);
  EXPECT_EQ(c.curseur.cX, 7);
  EXPECT_EQ(c.curseur.CY, 2);
  c->GestCurseur(39);
  EXPECT_EQ(c.curseur.cX, 43);
}

TEST(TCaseCurseur, FlechesDansLesPetitsChiffresRestentDansLaCase) {
  CaseDeTest c;
  Preparer(c, "123", 0, 0);
  c->GestCurseur(37);
  c->GestCurseur(38);
  EXPECT_EQ(c.curseur.cX, 3);
  EXPECT_EQ(c.curseur.CY, 2);
  // Five presses exceed the three steps to the right edge and the two to the bottom, so the extra
  // ones must leave the bar in place.
  for (int i = 0; i < 5; ++i) c->GestCurseur(39);
  for (int i = 0; i < 5; ++i) c->GestCurseur(40);
  EXPECT_EQ(c.curseur.cX, 46);
  EXPECT_EQ(c.curseur.CY, 32);
  c->GestCurseur(38);
  EXPECT_EQ(c.curseur.cX, 46);
  EXPECT_EQ(c.curseur.CY, 17);
}

TEST(TCaseCurseur, IndicesDesPlaces) {
  CaseDeTest c;
  EXPECT_EQ(c->GetIndiceCurseurX(3), 0);
  EXPECT_EQ(c->GetIndiceCurseurX(19), 1);
  EXPECT_EQ(c->GetIndiceCurseurX(35), 2);
  EXPECT_EQ(c->GetIndiceCurseurX(46), 3);
  // 26 is the place in an empty cell, not one among small digits. It gets the last index, as does
  // the y of 0 below.
  EXPECT_EQ(c->GetIndiceCurseurX(26), 3);
  EXPECT_EQ(c->GetIndiceCurseurY(2), 0);
  EXPECT_EQ(c->GetIndiceCurseurY(17), 1);
  EXPECT_EQ(c->GetIndiceCurseurY(0), 2);
}

}  // namespace
}  // namespace quadrillo::test

namespace quadrillo::test {
namespace {

TEST(TCaseSurbrillance, UnChiffre) {
  CaseDeTest ouverte, autre, unique;
  ouverte->ModifAfficheEtCouleur("159", "240");
  autre->SetAfficher("26");
  unique->SetAfficher("5");
  unique->SetCouleurs("3");
  ouverte.modifie = false;
  // A cell of candidates has all its codes rewritten, whether it shows the digit or not: 240
  // becomes 010, and the old 2 and 4 are lost. A single value keeps its code.
  for (CaseDeTest* c : {&ouverte, &autre, &unique}) (*c)->mettreEnSurbrillance('5');
  EXPECT_EQ(ouverte->GetCouleurs(), "010");
  EXPECT_EQ(autre->GetCouleurs(), "00");
  EXPECT_EQ(unique->GetCouleurs(), "3");
  EXPECT_FALSE(ouverte.modifie);
  ouverte->mettreEnSurbrillance(96);  // keypad 0 clears
  EXPECT_EQ(ouverte->GetCouleurs(), "000");
  ouverte->mettreEnSurbrillance(96 + 9);
  EXPECT_EQ(ouverte->GetCouleurs(), "001");
}

TEST(TCaseSurbrillance, PlusieursChiffres) {
  // The array always has nine entries; those after the chosen digits are zero characters, which
  // choose nothing.
  const std::array<char, 9> trois5{'3', '5'};
  // With seuls, a digit that was not chosen keeps the whole cell unlit: the 6 in 356 gives 000,
  // while without seuls 3 and 5 light up as 110. Cells with one value or none are left alone.
  struct {
    const char* afficher;
    bool seuls;
    const char* attendu;
  } cas[] = {{"35", true, "11"}, {"356", true, "000"}, {"356", false, "110"}, {"3", true, ""}, {"", true, ""}};
  for (const auto& c : cas) {
    CaseDeTest t;
    t->SetAfficher(c.afficher);
    // The codes of a single value are emptied first, so a code written by the call would show.
    if (std::string(c.afficher).size() == 1) t->SetCouleurs("");
    t->mettreEnSurbrillance(trois5, c.seuls);
    EXPECT_EQ(t->GetCouleurs(), c.attendu) << c.afficher << c.seuls;
  }
  CaseDeTest t;
  t->ModifAfficheEtCouleur("356", "111");
  t->mettreEnSurbrillance(std::array<char, 9>{'0'}, false);
  EXPECT_EQ(t->GetCouleurs(), "000");
  t->mettreEnSurbrillance(std::array<char, 9>{}, false);  // nothing chosen: all reset
  EXPECT_EQ(t->GetCouleurs(), "000");
}

}  // namespace
}  // namespace quadrillo::test
