// SPDX-License-Identifier: GPL-3.0-or-later
// "Corriger le problème" on a game that holds unsaved moves: one question
// names all that goes, and "Non" keeps the game as it was.
#include <gtest/gtest.h>

#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

const QString kCorriger = QStringLiteral("Corriger le problème");
// Answers are button positions, in the order the test checks below: "Oui", then "Non".
constexpr int kOui = 0, kNon = 1;

struct CasCorriger {
  const char* nom;
  int instantanes;
  // Only the text of the box; its title and a '|' are put in front when it is compared with what
  // was shown.
  const char* question;
};
// GoogleTest finds this function by the argument's type and prints the case's name in a failure,
// rather than the bytes of the struct.
void PrintTo(const CasCorriger& c, std::ostream* os) { *os << c.nom; }

class CorrigerUnePartieJouee : public testing::TestWithParam<CasCorriger> {};

// Each case refuses first and accepts afterwards on the same game, so the refusal must leave the
// grid, the givens, the modified flag and the snapshot count ready for the second try.
TEST_P(CorrigerUnePartieJouee, UneQuestionNonGardeTout) {
  const CasCorriger& c = GetParam();
  FenetreFichiers f;
  // The snapshots are written before the problem is opened, so that the opening counts them.
  for (int i = 1; i <= c.instantanes; ++i) f.Ecrire("pb_" + std::to_string(i) + ".sdqi", kProbleme);
  f.OuvrirProbleme("pb.sdq");
  f.Taper(1, "2");
  f.Taper(2, "3");

  f.dialogues.AttendreQuestion(kCorriger, kNon);
  f.form->MenuCorriger->trigger();
  ASSERT_FALSE(f.dialogues.montres.isEmpty());
  EXPECT_EQ(f.dialogues.montres.last().toStdString(), std::string("Corriger le problème|") + c.question);
  EXPECT_EQ(f.dialogues.boutons.last(), (QStringList{"Oui", "Non"}));
  EXPECT_EQ(f.dialogues.parDefaut.last(), kNon);
  EXPECT_EQ(f.P().Case(1).GetAfficher(), "2");
  EXPECT_EQ(f.P().Case(2).GetAfficher(), "3");
  EXPECT_TRUE(f.P().Case(0).GetFixe());
  EXPECT_TRUE(f.E().ProblemeModifie);
  EXPECT_FALSE(f.E().CorrectionDemandee);
  EXPECT_EQ(f.Compteur(), QString::number(c.instantanes));

  f.dialogues.AttendreQuestion(kCorriger, kOui);
  f.form->MenuCorriger->trigger();
  EXPECT_EQ(f.P().Case(1).GetAfficher(), "");
  EXPECT_FALSE(f.P().Case(0).GetFixe());
  EXPECT_TRUE(f.E().CorrectionDemandee);
  // With no snapshot in the case, this file never existed; the check matters for the cases with
  // one and three.
  EXPECT_FALSE(f.Existe("pb_1.sdqi"));
}

INSTANTIATE_TEST_SUITE_P(
    Corriger, CorrigerUnePartieJouee,
    testing::Values(
        CasCorriger{"SansInstantane", 0, "Corriger le problème effacera les coups non enregistrés. Continuer ?"},
        CasCorriger{"UnInstantane", 1,
                    "Corriger le problème effacera les coups non enregistrés et supprimera son instantané. "
                    "Continuer ?"},
        CasCorriger{"TroisInstantanes", 3,
                    "Corriger le problème effacera les coups non enregistrés et supprimera ses 3 instantanés. "
                    "Continuer ?"}),
    [](const testing::TestParamInfo<CasCorriger>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace quadrillo::test
