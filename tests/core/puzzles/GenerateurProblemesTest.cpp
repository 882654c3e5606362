// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/GenerateurProblemes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "aids/Candidats.h"
#include "aids/Verifications.h"
#include "support/DossierTemporaire.h"
#include "techniques/TableTechniques.h"
#include "support/NoteurIndependant.h"
#include "support/PartieDeTest.h"
#include "support/ProblemesDifficiles.h"

namespace quadrillo::test {
namespace {

const DefinitionNiveau& Niveau(const char* nom) { return *NiveauNomme(NiveauxStandard(), nom); }
const DefinitionNiveau& Facile = Niveau("Facile");
const DefinitionNiveau& Moyen = Niveau("Moyen");
const DefinitionNiveau& Difficile = Niveau("Difficile");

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

// QUADRILLO_TESTS_LENTS asks for the hundred per level; fewer under the
// sanitizers, where the test's own rating is slow.
int NombreParNiveau() {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int lents = 20, rapides = 4;
#else
  constexpr int lents = 100, rapides = 20;
#endif
  return std::getenv("QUADRILLO_TESTS_LENTS") ? lents : rapides;
}

TEST(GenerateurProblemes, ChaqueProblemeAUneSolutionEtLeNiveauDemande) {
  const int nb = NombreParNiveau();
  for (const DefinitionNiveau& niveau : NiveauxStandard()) {
    for (int graine = 0; graine < nb; ++graine) {
      const ValeursGrille g = ProblemeAuHasard(niveau, static_cast<std::uint64_t>(graine));
      SCOPED_TRACE(std::string(niveau.nom) + " " + Texte(g));
      EXPECT_EQ(CompterSolutions(g), 1);
      for (int n = 0; n < 81; ++n) ASSERT_EQ(g[n] != 0, g[80 - n] != 0) << "cell " << n << " without its mirror";
      // Rated by the test's own deductions of each level, not by the program's.
      EXPECT_EQ(independant::Niveau(g), static_cast<int>(niveau.plafond));
      // "Calculer les chiffres évidents" is the player's aid for the first level.
      EXPECT_EQ(LesEvidentsLeFinissent(g), niveau <= Facile);
    }
  }
}

TEST(GenerateurProblemes, UneGraineDonneToujoursLeMemeProbleme) {
  for (const DefinitionNiveau& niveau : NiveauxStandard()) {
    EXPECT_EQ(ProblemeAuHasard(niveau, 12345), ProblemeAuHasard(niveau, 12345));
    std::set<ValeursGrille> differents;
    for (std::uint64_t graine : {1, 2, 3}) differents.insert(ProblemeAuHasard(niveau, graine));
    EXPECT_EQ(differents.size(), 3u) << niveau.nom;
  }
}

// One seed at two levels: two problems, not the easier one with givens taken
// away (its givens would then all be the easier one's).
TEST(GenerateurProblemes, UneGraineADeuxNiveauxDonneDeuxGrilles) {
  for (std::uint64_t graine : {1, 2, 3}) {
    const ValeursGrille facile = ProblemeAuHasard(Facile, graine);
    for (const DefinitionNiveau* niveau : {&Moyen, &Difficile}) {
      const ValeursGrille autre = ProblemeAuHasard(*niveau, graine);
      int hors = 0;
      for (std::size_t i = 0; i < 81; ++i) hors += autre[i] != 0 && autre[i] != facile[i];
      EXPECT_GT(hors, 0) << niveau->nom << ", graine " << graine;
    }
  }
}

// Known grids of each level, rated by the program and by the test's own
// deductions; the grids without one solution get no level at all.
TEST(NiveauProbleme, NoteLesProblemesConnus) {
  using V = NoteProbleme::Verdict;
  struct Cas {
    const char* nom;
    const char* grille;
    V verdict;
    const char* niveau;
    const char* technique = nullptr;  // the hardest one needed, when the row names it
  };
  const Cas cas[] = {
      {"chiffres évidents seuls",
       "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", V::Note, "Facile"},
      {"singletons nus", ".7..389..5........31..5.78...1...84....4.2....86...5...29.4..61........9..312..5.", V::Note,
       "Facile"},
      {"singletons cachés", "....7653...5...7..9.3..1...29....4.6....8....6.1....95...1..6.4..6...2...1246....", V::Note,
       "Moyen"},
      {"singletons cachés bis", ".2.36..8......896.8.....4...462..3.....4.3.....1..952...2.....7.831......1..52.3.",
       V::Note, "Moyen"},
      {"intersections et sous-ensembles", "...1..3....9.8....12..4.95..8..54.9...........3.69..1..65.3..78....2.1....4..5...",
       V::Note, "Difficile"},
      {"intersections et sous-ensembles bis", "..7......14567...22.8.4...3.9.38...7..4...3..7...64.9.8...3.6.14...25839......5..",
       V::Note, "Difficile"},
      {"X-Wing", "58...1..3.4.6....82......6..581..79.....7.....29.....4...58.....6..9.........34..", V::Note,
       "Très difficile", "X-Wing"},
      {"Swordfish", "..3....49.2..7.....9.5....8.78..14.5..4.2..1....8........6.29.4.87.3.............",
       V::Note, "Très difficile", "Swordfish"},
      {"XY-Wing", "..41...6...9...2..2..4..31.5..2........871........6..3.73..2..9..2...4...5...38..", V::Note,
       "Très difficile", "XY-Wing"},
      {"W-Wing", ".....73.918.....5....4.3...6.9.7..4.2.......7.7..3.6.2...2.4....5.....367.63.....", V::Note,
       "Très difficile", "W-Wing"},
      {"Coloriage simple", "....7..6..5....7..82.9.13...936.....1.........42.8..7......4.....8...6.94.....5.1",
       V::Note, "Très difficile", "Coloriage simple"},
      {"Rectangle unique", "..935...6.2.....5..63...2..9.86.........7.5........8.....1..3...5..87.29..7..9...",
       V::Note, "Diabolique", "Rectangle unique"},
      {"BUG+1", ".9...5.....18965......1..3...7......2.5...8..1..67....8...5...3........53.2.817..", V::Note,
       "Diabolique", "BUG+1"},
      {"Chaîne X", ".2..5.4.8......1..9...1..6..5962.....8..4.....6.1.9.4..9.4.....7.5.9........6.7.4",
       V::Note, "Diabolique", "Chaîne X"},
      // Once rated "Difficile", though the program's aids of then could not finish it.
      {"graine 91 d'autrefois", "..4....589..8...72.8.59.6..8..25.................73..6..8.45.3.26...1..434....8..",
       V::Note, "Diabolique", "Chaîne XY"},
      // AI Escargot needs far more than the chains.
      {"AI Escargot", "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
       V::AuDela, nullptr},
      // Eight solutions: once rated "Difficile" by a search that took a cell
      // left with one digit for an open one.
      {"huit solutions", "97....8...2.8...74..6.....5.9..48.2...4.9.7...1.32..6.4.....3..36.....4...7....92",
       V::PlusieursSolutions, nullptr},
      {"grille vide", ".................................................................................",
       V::PlusieursSolutions, nullptr},
      // Row 0 lacks only its 9, which column 8 already holds.
      {"sans issue", "12345678.........9...............................................................",
       V::SansSolution, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const NoteProbleme note = NoterProbleme(Valeurs(c.grille));
    EXPECT_EQ(note.verdict, c.verdict);
    EXPECT_EQ(note.niveau ? note.niveau->nom : nullptr, c.niveau ? Niveau(c.niveau).nom : nullptr);
    if (c.technique) {
      ASSERT_GE(note.technique, 0);
      EXPECT_STREQ(TableDesTechniques()[static_cast<size_t>(note.technique)].nom, c.technique);
    }
    if (c.verdict == V::Note) {
      EXPECT_EQ(independant::Niveau(Valeurs(c.grille)), static_cast<int>(Niveau(c.niveau).plafond));
    } else if (c.verdict == V::AuDela) {
      EXPECT_EQ(independant::Niveau(Valeurs(c.grille)), std::nullopt);
    }
  }
}

// A table of the test's own: a level is one row, which the rating and the
// generator then know.
constexpr DefinitionNiveau NiveauxDeTest[] = {
    {"Facile", 0, NiveauTechnique::Facile},
    {"Corsé", 5, NiveauTechnique::Difficile},
};

TEST(NiveauxEnDonnees, UnRangAjouteEstNoteEtGenere) {
  const ValeursGrille moyen = ProblemeAuHasard(Moyen, 4);
  const NoteProbleme note = NoterProbleme(moyen, NiveauxDeTest);
  ASSERT_NE(note.niveau, nullptr);
  EXPECT_STREQ(note.niveau->nom, "Corsé");

  const ValeursGrille g = ProblemeAuHasard(NiveauxDeTest[1], 4, NiveauxDeTest);
  EXPECT_EQ(CompterSolutions(g), 1);
  EXPECT_FALSE(LesEvidentsLeFinissent(g));
  EXPECT_EQ(NoterProbleme(g, NiveauxDeTest).niveau, &NiveauxDeTest[1]);
}

TEST(NiveauxEnDonnees, LesNiveauxSeComparentParLeurRang) {
  EXPECT_LT(Facile, Moyen);
  EXPECT_LT(Moyen, Difficile);
  EXPECT_EQ(NiveauxDeTest[0], Facile);
  EXPECT_GT(NiveauxDeTest[1], Difficile);
}

TEST(GenererProbleme, AnnuleOuHorsDelaiSansBoucler) {
  // No problem is ever rated at a level the table orders after an easier one
  // with the same techniques: out of reach, in any time.
  constexpr DefinitionNiveau Inaccessibles[] = {
      {"Facile", 0, NiveauTechnique::Facile},
      {"Doublon", 1, NiveauTechnique::Facile},
  };
  const ProblemeGenere hors = GenererProbleme(Inaccessibles[1], 1, {nullptr, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)},
                                              Inaccessibles);
  EXPECT_EQ(hors.issue, ProblemeGenere::Issue::HorsDelai);
  EXPECT_EQ(hors.grille, ValeursGrille{});

  const std::atomic<bool> annule{true};
  EXPECT_EQ(GenererProbleme(Difficile, 1, {&annule}).issue, ProblemeGenere::Issue::Annule);
  const ProblemeGenere fait = GenererProbleme(Moyen, 1, {});
  EXPECT_EQ(fait.issue, ProblemeGenere::Issue::Fait);
  EXPECT_EQ(fait.grille, ProblemeAuHasard(Moyen, 1));
}

TEST(NomProposeHasard, PremierNumeroLibreDuDossier) {
  DossierTemporaire dossier;
  EXPECT_EQ(NomProposeHasard(Facile, 2026, 12, 21, dossier.chemin), "Hasard-Facile-2026-12-21-1");
  std::ofstream(dossier.chemin / "Hasard-Facile-2026-12-21-1.sdq") << "";
  std::ofstream(dossier.chemin / "Hasard-Facile-2026-12-21-3.sdq") << "";
  // A snapshot or another level does not take the number.
  std::ofstream(dossier.chemin / "Hasard-Moyen-2026-03-05-1.sdq") << "";
  std::ofstream(dossier.chemin / "Hasard-Facile-2026-12-21-2_1.sdqi") << "";
  EXPECT_EQ(NomProposeHasard(Facile, 2026, 12, 21, dossier.chemin), "Hasard-Facile-2026-12-21-2");
  EXPECT_EQ(NomProposeHasard(Moyen, 2026, 3, 5, dossier.chemin), "Hasard-Moyen-2026-03-05-2");
  EXPECT_EQ(NomProposeHasard(Difficile, 2026, 3, 5, dossier.chemin), "Hasard-Difficile-2026-03-05-1");
}

}  // namespace
}  // namespace quadrillo::test
