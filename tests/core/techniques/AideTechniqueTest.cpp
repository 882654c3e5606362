// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>

#include "aids/MessagesAides.h"
#include "support/GrilleExemple.h"
#include "support/PartieDeTest.h"
#include "techniques/AideTechnique.h"
#include "techniques/Indice.h"
#include "techniques/MessagesTechniques.h"

namespace quadrillo::test {
namespace {

// Givens in capitals, the player's values in figures: the singles are played
// out and the next step needs an X-Wing on 1 in rows 1 and 8.
constexpr const char* PositionXWing =
    "I.EH7CF4.6...9.3H7C78.6D.59.F.C2.G.8A837DIE262.7.86D.C7..FEH.3...B9378F.8C641BI7E";
constexpr const char* PhraseXWing = "Il y a un X-Wing sur le 1, dans les lignes 1 et 8.";

const RangTechnique& Technique(const char* nom) { return *TechniqueNommee(nom); }

// The colour code of digit d in cell n, or 0 when the cell does not show it.
char CodeDuChiffre(TCase& c, int d) {
  const auto p = c.GetAfficher().find(static_cast<char>('0' + d));
  return p == std::string::npos ? 0 : c.GetCouleurs()[p];
}

TEST(AideTechnique, LeXWingColoreSonMotifEtRayeSesCandidats) {
  PartieDeTest p;
  p.Charger(PositionXWing);
  const auto t = Lancer(Technique("X-Wing"), GrilleDeLaPartie(p.partie), {});
  ASSERT_TRUE(t);
  const std::string message = LancerTechnique(p.partie, Technique("X-Wing"));
  EXPECT_EQ(message, std::string(PhraseXWing) + " " + TexteDuResultat(*t));
  EXPECT_EQ(TexteDuResultat(*t).rfind("Le 1 est rayé de L", 0), 0u) << TexteDuResultat(*t);
  for (const CandidatVise& e : t->eliminations) {
    TCase& c = p.partie.Case(e.cellule);
    EXPECT_TRUE(TCase::Dans(c.GetIgnorer(), '1'));
    EXPECT_EQ(CodeDuChiffre(c, 1), 0) << "struck, so no longer shown";
  }
  for (int n : t->cases) EXPECT_EQ(CodeDuChiffre(p.partie.Case(n), 1), ColorTuple1);
  EXPECT_TRUE(p.partie.etat.ProblemeModifie);
  // Run again on the grid it left: that X-Wing has nothing left to strike.
  EXPECT_FALSE(Lancer(Technique("X-Wing"), GrilleDeLaPartie(p.partie), {}) &&
               Lancer(Technique("X-Wing"), GrilleDeLaPartie(p.partie), {})->phrase == PhraseXWing);
}

TEST(AideTechnique, UneCaseQuiNeGardeQuUnChiffreNEstPasRemplie) {
  PartieDeTest p;
  p.Charger(PositionXWing);
  const auto t = Lancer(Technique("X-Wing"), GrilleDeLaPartie(p.partie), {});
  ASSERT_TRUE(t);
  // The first cell struck keeps, besides the 1, one digit only.
  const int n = t->eliminations[0].cellule;
  const MasqueChiffres m = GrilleDeLaPartie(p.partie).masques[n];
  const int garde = std::countr_zero(static_cast<unsigned>(m & ~BitDe(1))) + 1;
  p.partie.Case(n).SetIgnorer(ChiffresDuMasque(static_cast<MasqueChiffres>(m & ~BitDe(1) & ~BitDe(garde))));
  LancerTechnique(p.partie, Technique("X-Wing"));
  EXPECT_EQ(p.partie.Case(n).GetAfficher(), "") << "the value " << garde << " is the player's to write";
  EXPECT_TRUE(TCase::Dans(p.partie.Case(n).GetIgnorer(), '1'));
}

TEST(AideTechnique, UneTechniqueQuiNeTrouveRienLeDitEtNeToucheARien) {
  PartieDeTest p;
  p.Charger("");
  const auto avant = p.Afficher();
  EXPECT_EQ(LancerTechnique(p.partie, Technique("X-Wing")), "Aucun X-Wing sur la grille.");
  EXPECT_EQ(LancerTechnique(p.partie, Technique("Chaîne XY")), "Aucune chaîne XY sur la grille.");
  EXPECT_EQ(p.Afficher(), avant);
  EXPECT_TRUE(p.journal.entrees.empty());
  EXPECT_FALSE(p.partie.etat.ProblemeModifie);
}

TEST(AideTechnique, LaReglesDesSequentielsRetientLesTechniquesFortesPasLesSingletons) {
  PartieDeTest p;
  p.Charger(ProblemeExemple);
  p.partie.reglages.VerifSequentiels = true;
  // Refused as the other aids are: with the way to lift the rule.
  EXPECT_EQ(LancerTechnique(p.partie, Technique("Interaction bloc/ligne")), messSequentielsInterdit);
  const std::string singleton = LancerTechnique(p.partie, Technique("Singleton nu"));
  EXPECT_EQ(singleton.rfind("Il y a un singleton nu en ", 0), 0u) << singleton;
}

TEST(AideTechnique, LeRectangleUniqueNeSertQueSiLesDonneesOntUneSolution) {
  PartieDeTest p;
  p.Charger(std::string(SolutionExemple).replace(0, 1, "5"));
  // The example's givens have one solution; a grid of the player's own has no givens at all.
  EXPECT_FALSE(OptionsDeLaPartie(p.partie).solutionUnique);
  std::string donnees;
  for (char c : std::string(ProblemeExemple)) donnees += c == '.' ? '.' : static_cast<char>('A' + (c - '1'));
  p.Charger(donnees);
  EXPECT_TRUE(OptionsDeLaPartie(p.partie).solutionUnique);
}

TEST(Indice, TroisAppuisLaPhraseLesCouleursPuisLesRayures) {
  PartieDeTest p;
  p.Charger(PositionXWing);
  const auto avant = p.Afficher();
  const auto t = Lancer(Technique("X-Wing"), GrilleDeLaPartie(p.partie), {});
  Indice indice;
  EXPECT_EQ(indice.Suivant(p.partie), PhraseXWing);
  EXPECT_EQ(p.Afficher(), avant) << "the first press only speaks";
  EXPECT_EQ(indice.Suivant(p.partie), "");
  for (int n : t->cases) EXPECT_EQ(CodeDuChiffre(p.partie.Case(n), 1), ColorTuple1);
  for (const CandidatVise& e : t->eliminations) {
    EXPECT_EQ(CodeDuChiffre(p.partie.Case(e.cellule), 1), ColorHorsjeu) << "shown as the digit to strike";
    EXPECT_EQ(p.partie.Case(e.cellule).GetIgnorer(), "");
  }
  EXPECT_EQ(indice.Suivant(p.partie), TexteDuResultat(*t));
  for (const CandidatVise& e : t->eliminations) EXPECT_TRUE(TCase::Dans(p.partie.Case(e.cellule).GetIgnorer(), '1'));
  // The next press starts on the next step of the solving.
  EXPECT_NE(indice.Suivant(p.partie), PhraseXWing);
}

TEST(Indice, UneGrilleChangeeEntreDeuxAppuisRepartDuDebut) {
  PartieDeTest p;
  p.Charger(PositionXWing);
  Indice indice;
  EXPECT_EQ(indice.Suivant(p.partie), PhraseXWing);
  // The player strikes a digit still possible in L1C2: another grid, so the press speaks again.
  const MasqueChiffres possibles = GrilleDeLaPartie(p.partie).masques[1];
  ASSERT_GE(NombreDeChiffres(possibles), 2);
  p.partie.Case(1).SetIgnorer(ChiffresDuMasque(possibles).substr(0, 1));
  const auto avant = p.Afficher();
  EXPECT_FALSE(indice.Suivant(p.partie).empty());
  EXPECT_EQ(p.Afficher(), avant);
}

TEST(Indice, UnSingletonSePlaceAuTroisiemeAppui) {
  PartieDeTest p;
  std::string donnees;
  for (char c : std::string(ProblemeExemple)) donnees += c == '.' ? '.' : static_cast<char>('A' + (c - '1'));
  p.Charger(donnees);
  Indice indice;
  const std::string phrase = indice.Suivant(p.partie);
  EXPECT_EQ(phrase.rfind("Il y a un singleton", 0), 0u) << phrase;
  indice.Suivant(p.partie);
  const std::string fait = indice.Suivant(p.partie);
  ASSERT_EQ(fait.rfind("Le ", 0), 0u) << fait;
  int places = 0;
  for (int n = 0; n < 81; ++n) {
    const std::string& af = p.partie.Case(n).GetAfficher();
    if (ProblemeExemple[n] != '.' || af.size() != 1) continue;
    ++places;
    EXPECT_EQ(af[0], SolutionExemple[n]) << "cell " << n;
  }
  EXPECT_EQ(places, 1);
}

TEST(Indice, UneGrilleFausseLeDitDAbordPuisDitOu) {
  std::string donnees;
  for (char c : std::string(ProblemeExemple)) donnees += c == '.' ? '.' : static_cast<char>('A' + (c - '1'));
  // A wrong value: L1C3 is 4 in the solution; a wrong strike-out: the 6 of L1C4.
  for (auto faute : {+[](PartieDeTest& p) { p.partie.Case(2).SetAfficher("1"); },
                     +[](PartieDeTest& p) { p.partie.Case(3).SetIgnorer("6"); }}) {
    PartieDeTest p;
    p.Charger(donnees);
    faute(p);
    Indice indice;
    EXPECT_EQ(indice.Suivant(p.partie), messErreurGlissee);
    const std::string ou = indice.Suivant(p.partie);
    EXPECT_TRUE(ou == std::string(messErreurEn) + "L1C3." || ou == std::string(messErreurEn) + "L1C4.") << ou;
  }
}

TEST(Indice, PlusieursFautesEtUneGrilleFinie) {
  std::string donnees;
  for (char c : std::string(ProblemeExemple)) donnees += c == '.' ? '.' : static_cast<char>('A' + (c - '1'));
  PartieDeTest p;
  p.Charger(donnees);
  p.partie.Case(2).SetAfficher("1");
  p.partie.Case(78).SetIgnorer("1");
  EXPECT_EQ(OuSontLesErreurs(p.partie), std::string(messErreursEn) + "L1C3 et L9C7.");
  PartieDeTest finie;
  finie.Charger(SolutionExemple);
  Indice indice;
  EXPECT_EQ(indice.Suivant(finie.partie), messTermine);
  // Givens that break the rules: the problem itself is wrong.
  PartieDeTest faux;
  faux.Charger("AA");
  EXPECT_EQ(OuSontLesErreurs(faux.partie), messProblemeSansSolution);
}

}  // namespace
}  // namespace quadrillo::test
