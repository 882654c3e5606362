// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/PartieDeTest.h"
#include "undo/InstantaneGroupe.h"

namespace quadrillo::test {
namespace {

// Takes a snapshot of the cells that are not givens and checks that a later comparison notices a
// change. The first test pins down what is collected: the displayed digits, struck-out digits and
// colours of each such cell, in cell order. The parameterised test then takes a snapshot, applies
// one change and expects the comparison to fail.
TEST(InstantaneGroupe, ChaqueCaseNonDonneeEntiereEnOrdre) {
  PartieDeTest p;
  p.Charger("3.A" + std::string(77, '.') + "9");
  p.partie.Case(5).ModifAfficheEtCouleur("12", "02");
  p.partie.Case(6).SetIgnorer("4");
  ASSERT_EQ(CompterCasesA1(p.partie.tabCase), 80);
  // The leftover entry shows that collecting replaces the list's contents: appending would give 81
  // entries instead of 80.
  std::vector<CaseGardee> liste{{9, "junk", "", ""}};
  EXPECT_EQ(CollecterCasesA1(p.partie.tabCase, liste), 80);
  ASSERT_EQ(liste.size(), 80u);
  EXPECT_EQ(liste[0], (CaseGardee{0, "3", "", "0"}));
  EXPECT_EQ(liste[1].Numero, 1);  // the given at 2 is left out
  EXPECT_EQ(liste[2].Numero, 3);
  // Past the given at 2, an entry's index is one less than its cell number, so cell 5 sits at
  // index 4.
  EXPECT_EQ(liste[4], (CaseGardee{5, "12", "", "02"}));
  EXPECT_EQ(liste[5], (CaseGardee{6, "", "4", ""}));
  EXPECT_EQ(liste, p.NonFixes());
  EXPECT_TRUE(ComparerCasesA1(p.partie.tabCase, liste));
}

struct CasChangement {
  const char* nom;
  // A plain function pointer, so the lambdas given here cannot capture anything.
  void (*changer)(Partie&);
};

class InstantaneGroupeVoit : public testing::TestWithParam<CasChangement> {};

TEST_P(InstantaneGroupeVoit, ToutChangementDUneCase) {
  PartieDeTest p;
  p.Charger("3.A");
  p.partie.Case(5).SetAfficher("12");
  std::vector<CaseGardee> liste;
  CollecterCasesA1(p.partie.tabCase, liste);
  GetParam().changer(p.partie);
  EXPECT_FALSE(ComparerCasesA1(p.partie.tabCase, liste));
}

// The last two cases leave the digits alone and only switch a cell's given status. The snapshot
// then lists one cell too many or one too few, which must count as a change too.
INSTANTIATE_TEST_SUITE_P(
    Cas, InstantaneGroupeVoit,
    testing::Values(CasChangement{"Valeur", [](Partie& p) { p.Case(40).SetAfficher("7"); }},
                    CasChangement{"Candidats", [](Partie& p) { p.Case(5).SetAfficher("123"); }},
                    CasChangement{"Barre", [](Partie& p) { p.Case(5).SetIgnorer("9"); }},
                    CasChangement{"Couleur", [](Partie& p) { p.Case(5).SetCouleurs("10"); }},
                    CasChangement{"DevenueDonnee", [](Partie& p) { p.Case(0).SetFixe(true); }},
                    CasChangement{"PlusDonnee", [](Partie& p) { p.Case(2).SetFixe(false); }}),
    [](const testing::TestParamInfo<CasChangement>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace quadrillo::test
