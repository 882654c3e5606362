// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/GenerateurProblemes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "aids/Candidats.h"
#include "aids/Verifications.h"
#include "support/DossierTemporaire.h"
#include "support/PartieDeTest.h"
#include "support/ProblemesDifficiles.h"

namespace quadrillo::test {
namespace {

// Checks the random problem generator against the solver and the aids, then the grading of given
// grids and the file names proposed for new problems. Problems are drawn from fixed seeds, so a
// failure can be run again from its level and seed. The level of a problem is tested from both
// sides: the aids of its level must finish it, and those of the level below must not.
constexpr Niveau Niveaux[] = {Niveau::Facile, Niveau::Moyen, Niveau::Difficile};

// One character per cell, with a dot for an empty one, the form Charger takes and the failure
// messages show.
std::string Texte(const ValeursGrille& g) {
  std::string s;
  for (std::uint8_t v : g) s += v ? static_cast<char>('0' + v) : '.';
  return s;
}

// "Calculer les chiffres évidents" run as the player runs it, on a grid of the test's own.
bool LesEvidentsLeFinissent(const ValeursGrille& g) {
  PartieDeTest p;
  p.Charger(Texte(g));
  CalculerLesEvidents(p.partie);
  return VerifierTermine(p.partie) == TermineOui;
}

// QUADRILLO_TESTS_LENTS asks for the hundred per level.
int NombreParNiveau() { return std::getenv("QUADRILLO_TESTS_LENTS") ? 100 : 20; }

TEST(GenerateurProblemes, ChaqueProblemeAUneSolutionEtLeNiveauDemande) {
  // Only the presence of the variable counts, not its value. Over the three levels this makes 60
  // problems, or 300 with it.
  const int nb = NombreParNiveau();
  for (Niveau niveau : Niveaux) {
    for (int graine = 0; graine < nb; ++graine) {
      const ValeursGrille g = ProblemeAuHasard(niveau, static_cast<std::uint64_t>(graine));
      // Adds the level and the grid to any failure below, which would otherwise show only numbers.
      SCOPED_TRACE(std::string(NomDuNiveau(niveau)) + " " + Texte(g));
      EXPECT_EQ(CompterSolutions(g), 1);
      // Cells n and 80 - n face each other through the centre: cell 10 (row 1, column 1) goes with
      // cell 70 (row 7, column 7), and cell 40 is its own mirror. Only the places of the givens
      // must match, not their digits.
      for (int n = 0; n < 81; ++n) ASSERT_EQ(g[n] != 0, g[80 - n] != 0) << "cell " << n << " without its mirror";
      // The three checks together pin the level. Facile expects yes, yes, yes; Moyen no, yes, yes;
      // Difficile no, no, yes.
      EXPECT_EQ(LesEvidentsLeFinissent(g), niveau == Niveau::Facile);
      EXPECT_EQ(FinitAvecLesAides(g, Niveau::Moyen), niveau != Niveau::Difficile);
      EXPECT_TRUE(FinitAvecLesAides(g, Niveau::Difficile));
    }
  }
}

TEST(GenerateurProblemes, UneGraineDonneToujoursLeMemeProbleme) {
  for (Niveau niveau : Niveaux) {
    // The second call comes after the first has run, so any state kept between calls would show as
    // a difference.
    EXPECT_EQ(ProblemeAuHasard(niveau, 12345), ProblemeAuHasard(niveau, 12345));
    std::set<ValeursGrille> differents;
    for (std::uint64_t graine : {1, 2, 3}) differents.insert(ProblemeAuHasard(niveau, graine));
    // The set merges equal grids, so a size of 3 means that no two seeds gave the same problem.
    EXPECT_EQ(differents.size(), 3u) << NomDuNiveau(niveau);
  }
}

// One seed at two levels: two problems, not the easier one with givens taken
// away (its givens would then all be the easier one's).
TEST(GenerateurProblemes, UneGraineADeuxNiveauxDonneDeuxGrilles) {
  for (std::uint64_t graine : {1, 2, 3}) {
    const ValeursGrille facile = ProblemeAuHasard(Niveau::Facile, graine);
    for (Niveau niveau : {Niveau::Moyen, Niveau::Difficile}) {
      const ValeursGrille autre = ProblemeAuHasard(niveau, graine);
      int hors = 0;
      // Counts givens of the harder grid that the easy one lacks or has with another digit. An
      // empty cell in the harder grid adds nothing, so mere removals would leave the count at 0.
      for (std::size_t i = 0; i < 81; ++i) hors += autre[i] != 0 && autre[i] != facile[i];
      EXPECT_GT(hors, 0) << NomDuNiveau(niveau) << ", graine " << graine;
    }
  }
}

TEST(NiveauProbleme, NoteLesProblemesConnus) {
  struct Cas {
    const char* nom;
    const char* grille;
    std::optional<Niveau> attendu;
  };
  // An empty result has two causes here: a grid beyond the aids, and one with more than one
  // solution, such as the empty grid.
  const Cas cas[] = {
      {"chiffres évidents seuls",
       "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", Niveau::Facile},
      // AI Escargot needs far more than the n-tuples.
      {"au-delà des n-tuples",
       "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", std::nullopt},
      {"plusieurs solutions", ".................................................................................",
       std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(NoterProbleme(Valeurs(c.grille)), c.attendu) << c.nom;
}

TEST(NomProposeHasard, PremierNumeroLibreDuDossier) {
  DossierTemporaire dossier;
  EXPECT_EQ(NomProposeHasard(Niveau::Facile, 2026, 12, 21, dossier.chemin), "Hasard-Facile-2026-12-21-1");
  std::ofstream(dossier.chemin / "Hasard-Facile-2026-12-21-1.sdq") << "";
  // Leaves a gap at 2, so that taking the first free number can be told from adding one to the
  // highest, which would give 4.
  std::ofstream(dossier.chemin / "Hasard-Facile-2026-12-21-3.sdq") << "";
  // A snapshot or another level does not take the number.
  std::ofstream(dossier.chemin / "Hasard-Moyen-2026-03-05-1.sdq") << "";
  std::ofstream(dossier.chemin / "Hasard-Facile-2026-12-21-2_1.sdqi") << "";
  EXPECT_EQ(NomProposeHasard(Niveau::Facile, 2026, 12, 21, dossier.chemin), "Hasard-Facile-2026-12-21-2");
  // The month and day are padded to two digits, 3 and 5 giving 03-05; without this the existing
  // file would not be matched and the number would stay 1.
  EXPECT_EQ(NomProposeHasard(Niveau::Moyen, 2026, 3, 5, dossier.chemin), "Hasard-Moyen-2026-03-05-2");
  EXPECT_EQ(NomProposeHasard(Niveau::Difficile, 2026, 3, 5, dossier.chemin), "Hasard-Difficile-2026-03-05-1");
}

}  // namespace
}  // namespace quadrillo::test
