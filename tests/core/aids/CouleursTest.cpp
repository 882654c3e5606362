// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aids/Couleurs.h"
#include "aids/MessagesAides.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

// A digit of a tuple takes that tuple's colour in the tuple's own cells, 2 for the first and 4 for
// the second. In any other cell of the row it takes 7, and digits of no tuple stay 0. Cell 0 can
// hold 4, 7 and 8: 4 and 7 belong to its own pair, 8 to the pair of cells 2 and 3, hence "227".
TEST(AfficherCouleurs, TuplesEtHorsJeuDansLaLigne) {
  PartieDeTest p;
  // Struck-out digits shape the possible digits of row 0.
  const char* barres[] = {"123569", "135689", "1345679", "1345679", "345789"};
  for (int n = 0; n < 5; ++n) p.partie.Case(n).SetIgnorer(barres[n]);
  p.partie.Case(8).SetAfficher("5");  // a single is never recoloured
  // Cleared after the setup, so that the true expected at the end can only come from
  // AfficherCouleurs.
  p.partie.etat.ProblemeModifie = false;
  TuplesTrouves t;
  t.nbAffCoul = 2;
  t.tabAffCoulChiff[0] = {4, 7};
  t.tabAffCoulCases[0] = {0, 1, -1, -1, -1, -1, -1, -1, -1};
  t.tabAffCoulChiff[1] = {2, 8};
  t.tabAffCoulCases[1] = {2, 3, -1, -1, -1, -1, -1, -1, -1};
  // This slot lies beyond nbAffCoul and must not be read: cell 4 would otherwise show its 1
  // coloured, where "070" expects 0. The call also empties the slot.
  t.tabAffCoulChiff[2] = {1, 2, 3};  // left over from an earlier unit
  t.tabAffCoulCases[2] = {4, 5, 6, -1, -1, -1, -1, -1, -1};
  ListeCases ligne;
  LesCasesDeLaLigne(0, ligne);
  AfficherCouleurs(p.partie, t, ligne);

  const std::pair<const char*, const char*> attendus[] = {
      {"478", "227"}, {"247", "722"}, {"28", "44"}, {"28", "44"}, {"126", "070"}, {"12346789", "07070770"}};
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(p.partie.Case(n).GetAfficher(), attendus[n].first) << n;
    EXPECT_EQ(p.partie.Case(n).GetCouleurs(), attendus[n].second) << n;
  }
  EXPECT_EQ(p.partie.Case(8).GetAfficher(), "5");
  EXPECT_EQ(t.tabAffCoulChiff[2], (std::array<std::int32_t, 9>{}));
  EXPECT_EQ(t.tabAffCoulCases[3][0], -1);
  EXPECT_TRUE(p.partie.etat.ProblemeModifie);
}

// A new highlight replaces the old colours instead of adding to them: "240" on "159" becomes
// "010", with only the 5 lit. The value 5 in cell 0 keeps colour 0, and colouring alone does not
// mark the problem as modified.
TEST(MettreEnEvidence, UnChiffreSurLaGrille) {
  PartieDeTest p;
  p.Charger("5");
  p.partie.Case(1).ModifAfficheEtCouleur("159", "240");
  p.partie.Case(2).SetAfficher("26");
  p.partie.etat.ProblemeModifie = false;
  p.partie.reglages.VerifSequentiels = false;
  EXPECT_EQ(MettreUnChiffreEnEvidence(p.partie, '5'), std::nullopt);
  EXPECT_EQ(p.partie.Case(1).GetCouleurs(), "010");
  EXPECT_EQ(p.partie.Case(2).GetCouleurs(), "00");
  EXPECT_EQ(p.partie.Case(0).GetCouleurs(), "0");
  EXPECT_FALSE(p.partie.etat.ProblemeModifie);
}

TEST(MettreEnEvidence, RegleSequentielleSaufPourEffacer) {
  PartieDeTest p;
  // Row 0 lacks only its last digit: cell 8 can be solved on its own.
  p.Charger("12345678");
  p.partie.Case(20).ModifAfficheEtCouleur("37", "11");
  p.partie.reglages.VerifSequentiels = true;
  EXPECT_EQ(MettreUnChiffreEnEvidence(p.partie, '3'), std::string(messSequentielsInterdit));
  EXPECT_EQ(p.partie.Case(20).GetCouleurs(), "11");
  // The digit '0' clears the highlight and is accepted even while the sequential rule refuses real
  // digits.
  EXPECT_EQ(MettreUnChiffreEnEvidence(p.partie, '0'), std::nullopt);
  EXPECT_EQ(p.partie.Case(20).GetCouleurs(), "00");
}

// Values alone on the grid: a highlight could colour nothing, and says so.
TEST(MettreEnEvidence, SansCandidatsLeDit) {
  PartieDeTest p;
  p.Charger("5.3");
  p.partie.reglages.VerifSequentiels = false;
  EXPECT_TRUE(AucunCandidat(p.partie));
  const auto images = p.images[0]->remplissages.size();
  EXPECT_EQ(MettreUnChiffreEnEvidence(p.partie, '5'), std::string(messSurbrillanceSansCandidats));
  EXPECT_EQ(p.images[0]->remplissages.size(), images);  // nothing redrawn
  EXPECT_EQ(MettreUnChiffreEnEvidence(p.partie, '0'), std::nullopt);
  p.partie.Case(1).SetAfficher("12");
  EXPECT_FALSE(AucunCandidat(p.partie));
  // One cell with candidates is enough to lift the refusal, even though "12" holds no 5 to colour.
  EXPECT_EQ(MettreUnChiffreEnEvidence(p.partie, '5'), std::nullopt);
}

TEST(MettreEnEvidence, PlusieursChiffres) {
  PartieDeTest p;
  p.Charger("3");
  p.partie.Case(1).SetAfficher("35");
  p.partie.Case(2).SetAfficher("356");
  std::array<bool, 9> choix{};
  // Indices are the digit minus one, so this chooses 3 and 5.
  choix[2] = choix[4] = true;
  // With true, a cell holding a digit outside the choice stays uncoloured: "356" gets "000"
  // because of its 6. With false, each chosen digit is lit on its own, giving "110".
  MettrePlusieursChiffresEnEvidence(p.partie, choix, true);
  EXPECT_EQ(p.partie.Case(1).GetCouleurs(), "11");
  EXPECT_EQ(p.partie.Case(2).GetCouleurs(), "000");
  MettrePlusieursChiffresEnEvidence(p.partie, choix, false);
  EXPECT_EQ(p.partie.Case(2).GetCouleurs(), "110");
  // An empty choice wipes the highlight left by the calls before.
  MettrePlusieursChiffresEnEvidence(p.partie, {}, false);
  EXPECT_EQ(p.partie.Case(1).GetCouleurs(), "00");
}

}  // namespace
}  // namespace quadrillo::test
