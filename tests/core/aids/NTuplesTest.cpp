// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aids/Candidats.h"
#include "aids/Combinaisons.h"
#include "aids/MessagesAides.h"
#include "aids/NTuples.h"
#include "board/Geometrie.h"
#include "support/PartieDeTest.h"

namespace quadrillo::test {
namespace {

using Combis = std::vector<std::vector<std::int16_t>>;

// Runs the enumerator to its end and leaves it there, since it is taken by reference. Callers rely
// on this to check the finished state or to restart it.
Combis ToutesLesCombinaisons(TCombinaisons& c) {
  Combis v;
  while (c.Combinaison()) v.push_back(c.GetCombi());
  return v;
}

struct CasCombinaisons {
  const char* nom;
  int nbElts, Par;  // -1: not set
  Combis attendu;
};

// Each case runs on a fresh enumerator, and a size of -1 skips its setter so that the enumerator's
// own defaults are tested. A size of -2 does go through the setter.
class CombinaisonsCas : public ::testing::TestWithParam<CasCombinaisons> {};

TEST_P(CombinaisonsCas, Enumeration) {
  const CasCombinaisons& cas = GetParam();
  TCombinaisons c;
  if (cas.nbElts != -1) c.SetNbElt(static_cast<std::int16_t>(cas.nbElts));
  if (cas.Par != -1) c.SetNbPap(static_cast<std::int16_t>(cas.Par));
  EXPECT_EQ(ToutesLesCombinaisons(c), cas.attendu);
  // Past the last combination the enumerator holds the single element -1, and asking again keeps
  // returning false instead of starting over.
  EXPECT_EQ(c.GetCombi(), std::vector<std::int16_t>{-1});
  EXPECT_TRUE(c.GetFini());
  EXPECT_FALSE(c.Combinaison());
}

// Combinations come in ascending lexicographic order. Impossible or unset sizes, such as 3 taken
// out of 2, give none at all rather than an error. The names become test names, so they may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cas, CombinaisonsCas,
    ::testing::Values(CasCombinaisons{"QuatreParDeux", 4, 2, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
                      CasCombinaisons{"TroisParTrois", 3, 3, {{0, 1, 2}}},
                      CasCombinaisons{"CinqParQuatre", 5, 4,
                                      {{0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 3, 4}, {0, 2, 3, 4}, {1, 2, 3, 4}}},
                      CasCombinaisons{"UnParUn", 3, 1, {{0}, {1}, {2}}},
                      CasCombinaisons{"ParTropGrand", 2, 3, {}},
                      CasCombinaisons{"RienDeFixe", -1, -1, {}},
                      CasCombinaisons{"SeulementNbElts", 4, -1, {}},
                      CasCombinaisons{"SeulementPar", -1, 2, {}},
                      CasCombinaisons{"ParNegatif", 4, -2, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Changing either size restarts an exhausted enumerator. Without the restart the second run would
// return nothing, where 3 out of 4 must give four combinations.
TEST(Combinaisons, UneNouvelleTailleRecommence) {
  TCombinaisons c;
  c.SetNbElt(4);
  c.SetNbPap(2);
  ToutesLesCombinaisons(c);
  c.SetNbPap(3);
  EXPECT_EQ(ToutesLesCombinaisons(c), (Combis{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
  c.SetNbElt(3);
  EXPECT_EQ(ToutesLesCombinaisons(c), (Combis{{0, 1, 2}}));
}

// What the cells of a unit hold: "=d" a value, otherwise the cell's possible
// digits, shaped by striking out all the others.
void Placer(PartieDeTest& p, const ListeCases& unite, const std::vector<std::string>& contenus) {
  // A list shorter than the unit leaves the remaining cells as they were.
  for (size_t i = 0; i < contenus.size(); ++i) {
    TCase& c = p.partie.Case(unite[i]);
    const std::string& s = contenus[i];
    if (!s.empty() && s[0] == '=') {
      c.SetAfficher(s.substr(1));
      continue;
    }
    // "478" strikes out 123569, and an empty string strikes out all nine digits, leaving a cell
    // with no possible digit. A digit left unstruck is still lost if a value in the same row,
    // column or box holds it.
    std::string barres;
    for (char d = '1'; d <= '9'; ++d)
      if (s.find(d) == std::string::npos) barres += d;
    c.SetIgnorer(barres);
  }
  // Placing the cells is setup, so tests that check this flag start from false.
  p.partie.etat.ProblemeModifie = false;
}

ListeCases Ligne(int u) {
  ListeCases l;
  LesCasesDeLaLigne(u, l);
  return l;
}

// Unused places hold -1, because 0 is a real cell. At most nine cells may be given, as the copy
// does not check the size.
ListeCases Liste(std::initializer_list<int> cases) {
  ListeCases l;
  l.fill(-1);
  std::copy(cases.begin(), cases.end(), l.begin());
  return l;
}

// Pads with 0, which is no digit, whereas CasesDe pads with -1. Both match the way TuplesTrouves
// fills its rows, so whole arrays can be compared.
std::array<std::int32_t, 9> Chiffres(const std::vector<int>& chiffres) {
  std::array<std::int32_t, 9> l{};
  std::copy(chiffres.begin(), chiffres.end(), l.begin());
  return l;
}

std::array<std::int32_t, 9> CasesDe(const std::vector<int>& cases) {
  std::array<std::int32_t, 9> r;
  r.fill(-1);
  std::copy(cases.begin(), cases.end(), r.begin());
  return r;
}

struct Tuple {
  std::vector<int> chiffres, cases;
};

// The order of the tuples counts as well as their content. The ASSERT leaves only this helper when
// the number differs, so the calling test carries on.
void AttendreTuples(const TuplesTrouves& t, const std::vector<Tuple>& attendus) {
  ASSERT_EQ(t.nbAffCoul, static_cast<int>(attendus.size()));
  int i = 0;
  for (const Tuple& a : attendus) {
    EXPECT_EQ(t.tabAffCoulChiff[i], Chiffres(a.chiffres)) << "tuple " << i;
    EXPECT_EQ(t.tabAffCoulCases[i], CasesDe(a.cases)) << "tuple " << i;
    ++i;
  }
}

// The second worked unit: A {4,7,8}, B {2,4,7}, C {2,8}, D {2,8} in cells 0..3 of row 0.
const std::vector<std::string> UniteABCD = {"478", "247", "28", "28", "=1", "=3", "=5", "=6", "=9"};

// The first worked unit: {1,2}, {1,2}, {1,2,3}.
const std::vector<std::string> UnitePaireNue = {"12", "12", "123", "=4", "=5", "=6", "=7", "=8", "=9"};

// The digits must occur in exactly as many cells as there are digits. 4 and 7 are possible only in
// cells 0 and 1, which succeeds; 2 and 8 are spread over all four cells, since A has an 8 and B a
// 2.
TEST(NullePartAilleurs, ReecritLesCasesSeulementEnCasDeSucces) {
  PartieDeTest p;
  Placer(p, Ligne(0), UniteABCD);
  ListeCases cases = Liste({0, 1, 2, 3});
  EXPECT_FALSE(NullePartAilleurs(p.partie, "28", cases));
  EXPECT_EQ(cases, Liste({0, 1, 2, 3}));
  EXPECT_TRUE(NullePartAilleurs(p.partie, "47", cases));
  EXPECT_EQ(cases, Liste({0, 1}));
}

// Here the cells count whose possible digits all lie within the given ones. For "247" only B fits,
// one cell for three digits, so the search fails; for "28" C and D fit, two for two.
TEST(ToutSeulsDansLeurCase, ReecritLesCasesSeulementEnCasDeSucces) {
  PartieDeTest p;
  Placer(p, Ligne(0), UniteABCD);
  ListeCases cases = Liste({0, 1, 2, 3});
  EXPECT_FALSE(ToutSeulsDansLeurCase(p.partie, "247", cases));  // B alone
  EXPECT_EQ(cases, Liste({0, 1, 2, 3}));
  EXPECT_TRUE(ToutSeulsDansLeurCase(p.partie, "28", cases));
  EXPECT_EQ(cases, Liste({2, 3}));
  // The digits the cells show play no part.
  p.partie.Case(0).SetAfficher("28");
  // The list is filled again because the success above cut it down to cells 2 and 3.
  cases = Liste({0, 1, 2, 3});
  EXPECT_TRUE(ToutSeulsDansLeurCase(p.partie, "28", cases));
}

// One row with the search to run on it and the tuples expected, in the order in which they are
// recorded.
struct CasUnite {
  const char* nom;
  std::vector<std::string> unite;  // row 0
  int typeRecherche;
  bool trouve;
  std::vector<Tuple> tuples;
};

class TrouverCas : public ::testing::TestWithParam<CasUnite> {};

TEST_P(TrouverCas, TrouverLesNTuples) {
  const CasUnite& cas = GetParam();
  PartieDeTest p;
  Placer(p, Ligne(0), cas.unite);
  TuplesTrouves t;
  // The search rewrites the list it is given, so it gets a copy of the row.
  ListeCases cases = Ligne(0);
  EXPECT_EQ(TrouverLesNTuples(p.partie, cas.typeRecherche, cases, t), cas.trouve);
  AttendreTuples(t, cas.tuples);
}

// TypeRechercheNPA finds hidden tuples and TypeRechercheTSDLC naked ones. A tuple covering every
// open cell is not reported: in UnitePaireNue, {1,2,3} fills all three open cells, so the hidden
// search finds nothing. In the last case the pairs {1,2} and {6,7}, the triple {3,4,5} and their
// unions make six; the two unions of five digits come last and find no room.
INSTANTIATE_TEST_SUITE_P(
    Cas, TrouverCas,
    ::testing::Values(
        CasUnite{"PaireNueRienDeCache", UnitePaireNue, TypeRechercheNPA, false, {}},
        CasUnite{"PaireNue", UnitePaireNue, TypeRechercheTSDLC, true, {{{1, 2}, {0, 1}}}},
        CasUnite{"ABCDCaches", UniteABCD, TypeRechercheNPA, true, {{{4, 7}, {0, 1}}}},
        CasUnite{"ABCDNus", UniteABCD, TypeRechercheTSDLC, true, {{{2, 8}, {2, 3}}}},
        CasUnite{"DeuxChiffresSeulement", {"12", "12", "=3", "=4", "=5", "=6", "=7", "=8", "=9"}, TypeRechercheTSDLC,
                 false, {}},
        // Cell 0 has one possible digit and cell 4 none: neither takes part.
        CasUnite{"CasesSansChoixExclues", {"3", "34", "34", "345", "", "=1", "=2", "=6", "=7"}, TypeRechercheTSDLC,
                 true, {{{3, 4}, {1, 2}}}},
        CasUnite{"CasesSansChoixExcluesCaches", {"3", "34", "34", "345", "", "=1", "=2", "=6", "=7"}, TypeRechercheNPA,
                 false, {}},
        // Six hidden tuples; the first four by size, then digits.
        CasUnite{"PlusDeQuatre",
                 {"12", "12", "345", "345", "345", "67", "67", "=8", "=9"},
                 TypeRechercheNPA,
                 true,
                 {{{1, 2}, {0, 1}}, {{6, 7}, {5, 6}}, {{3, 4, 5}, {2, 3, 4}}, {{1, 2, 6, 7}, {0, 1, 5, 6}}}}),
    [](const auto& info) { return std::string(info.param.nom); });

// The second search adds to the tuples of the first instead of replacing them. The list of cells,
// however, must be renewed between the two.
TEST(TrouverLesNTuples, CachesPuisNusPartagentLesQuatreLignes) {
  PartieDeTest p;
  Placer(p, Ligne(0), UniteABCD);
  TuplesTrouves t;
  ListeCases cases = Ligne(0);
  EXPECT_TRUE(TrouverLesNTuples(p.partie, TypeRechercheNPA, cases, t));
  cases = Ligne(0);
  EXPECT_TRUE(TrouverLesNTuples(p.partie, TypeRechercheTSDLC, cases, t));
  AttendreTuples(t, {{{4, 7}, {0, 1}}, {{2, 8}, {2, 3}}});
}

// The result tells whether a tuple was found, not whether it was stored: with the four places
// taken, the naked pair {1,2} still gives true and the record stays unchanged.
TEST(TrouverLesNTuples, TrouveEncoreQuandToutEstEnregistre) {
  PartieDeTest p;
  Placer(p, Ligne(0), {"12", "12", "345", "345", "345", "67", "67", "=8", "=9"});
  TuplesTrouves t;
  ListeCases cases = Ligne(0);
  TrouverLesNTuples(p.partie, TypeRechercheNPA, cases, t);
  const TuplesTrouves avant = t;
  cases = Ligne(0);
  EXPECT_TRUE(TrouverLesNTuples(p.partie, TypeRechercheTSDLC, cases, t));
  EXPECT_EQ(t.nbAffCoul, limAffCoul);
  EXPECT_EQ(t.tabAffCoulChiff, avant.tabAffCoulChiff);
  EXPECT_EQ(t.tabAffCoulCases, avant.tabAffCoulCases);
}

// Two open cells are too few to search, yet the list is still reduced to them, moved to the front
// and padded with -1.
TEST(TrouverLesNTuples, SansRechercheLaListeEstTassee) {
  PartieDeTest p;
  Placer(p, Ligne(0), {"=3", "12", "=4", "12", "=5", "=6", "=7", "=8", "=9"});
  TuplesTrouves t;
  ListeCases cases = Ligne(0);
  EXPECT_FALSE(TrouverLesNTuples(p.partie, TypeRechercheNPA, cases, t));
  EXPECT_EQ(cases, Liste({1, 3}));
  EXPECT_EQ(t.nbAffCoul, 0);
}

// Holds copies, so what a call received can still be checked after the caller has reused or
// changed its own objects.
struct Coloriage {
  ListeCases liste;
  TuplesTrouves tuples;
};

// Stands in for the colouring: notes each call and, if asked, gives the open
// cells their candidates as the colouring does.
struct FauxColoriage {
  // The returned function keeps a pointer to this object, which must therefore outlive it.
  AfficherCouleursFn Fonction(bool reecrire = false) {
    return [this, reecrire](Partie& partie, TuplesTrouves& t, const ListeCases& l) {
      appels.push_back({l, t});
      if (!reecrire) return;
      // A cell showing exactly one digit counts as a value and is left alone. Each write is seen
      // by the next cell, so the order of the list matters.
      for (int n : l)
        if (partie.Case(n).GetAfficher().size() != 1) partie.Case(n).SetAfficher(ChiffresNonVisiblesExcl(partie, n));
    };
  }
  std::vector<Coloriage> appels;
};

TEST(NTuples, UniteAvecTuplesConfieeAuColoriage) {
  PartieDeTest p;
  Placer(p, Ligne(0), UniteABCD);
  p.partie.etat.CaseActive = 2;
  FauxColoriage coloriage;
  TuplesTrouves t;
  EXPECT_EQ(NTuples(p.partie, EnLigne, t, coloriage.Fonction()), std::nullopt);
  ASSERT_EQ(coloriage.appels.size(), 1u);
  // The colouring receives the full row, values included, and not the list shortened by the
  // searches. Hidden and naked tuples arrive together in one call.
  EXPECT_EQ(coloriage.appels[0].liste, Ligne(0));
  AttendreTuples(coloriage.appels[0].tuples, {{{4, 7}, {0, 1}}, {{2, 8}, {2, 3}}});
  EXPECT_EQ(p.partie.Case(0).GetAfficher(), "");  // left to the colouring
  // Units without a tuple are written by NTuples itself. No value is in sight of cell 9, while
  // cell 80 lacks 9 because cell 8 holds it in the same column.
  EXPECT_EQ(p.partie.Case(9).GetAfficher(), "123456789");
  EXPECT_EQ(p.partie.Case(80).GetAfficher(), "12345678");
  EXPECT_EQ(p.journal.entrees.size(), 1u);  // candidates were rewritten
  ASSERT_FALSE(p.images[2]->traits.empty());
  EXPECT_EQ(p.images[2]->traits.back().couleur, CouleurNoir);
}

// With no colouring function, NTuples writes the candidates of the units with tuples too. Cell 1
// starts as "24" with colours "27" and gets back its missing 7, with all colours reset to 0.
TEST(NTuples, SansColoriageLesCandidatsSontEcrits) {
  PartieDeTest p;
  Placer(p, Ligne(0), UniteABCD);
  p.partie.Case(1).ModifAfficheEtCouleur("24", "27");
  TuplesTrouves t;
  NTuples(p.partie, EnLigne, t);
  EXPECT_EQ(p.partie.Case(0).GetAfficher(), "478");
  EXPECT_EQ(p.partie.Case(1).GetAfficher(), "247");
  EXPECT_EQ(p.partie.Case(1).GetCouleurs(), "000");
  EXPECT_EQ(p.partie.Case(2).GetAfficher(), "28");
  EXPECT_EQ(p.partie.Case(3).GetAfficher(), "28");
  EXPECT_TRUE(p.partie.etat.ProblemeModifie);
  // Only candidates and colours were rewritten: still one entry to undo.
  EXPECT_EQ(p.journal.entrees.size(), 1u);
}

class NTuplesSens : public ::testing::TestWithParam<int> {};

ListeCases Unite(int sens, int u) {
  ListeCases l;
  if (sens == EnLigne) LesCasesDeLaLigne(u, l);
  else if (sens == EnColonne) LesCasesDeLaColonne(u, l);
  else LesCasesDuSecteur(u, l);
  return l;
}

// The tuple must be reported by board index, not by position in the unit: the pair is in cells 36
// and 37 for a row, but 4 and 13 for a column.
TEST_P(NTuplesSens, LesUnitesDeLaDirection) {
  PartieDeTest p;
  const ListeCases unite = Unite(GetParam(), 4);
  Placer(p, unite, UnitePaireNue);
  FauxColoriage coloriage;
  TuplesTrouves t;
  NTuples(p.partie, GetParam(), t, coloriage.Fonction());
  ASSERT_FALSE(coloriage.appels.empty());
  EXPECT_EQ(coloriage.appels[0].liste, unite);
  AttendreTuples(coloriage.appels[0].tuples, {{{1, 2}, {unite[0], unite[1]}}});
}

// Cell 8 can only be a 9, so the call is refused in every direction. The refusal must come before
// any effect: no cell, undo entry, flag or drawing may change.
TEST_P(NTuplesSens, RefuseeSIlResteDesSequentiels) {
  PartieDeTest p;
  p.Charger("12345678");
  p.partie.Case(20).SetAfficher("15");
  p.partie.etat.ProblemeModifie = false;
  const auto avant = p.Afficher();
  FauxColoriage coloriage;
  TuplesTrouves t;
  EXPECT_EQ(NTuples(p.partie, GetParam(), t, coloriage.Fonction()), std::string(messSequentielsInterdit));
  EXPECT_EQ(p.Afficher(), avant);
  EXPECT_TRUE(coloriage.appels.empty());
  EXPECT_TRUE(p.journal.entrees.empty());
  EXPECT_FALSE(p.partie.etat.ProblemeModifie);
  EXPECT_TRUE(p.images[0]->traits.empty());  // the cursor was not even hidden
}

INSTANTIATE_TEST_SUITE_P(Sens, NTuplesSens, ::testing::Values(EnLigne, EnColonne, EnSecteur));

TEST(NTuples, ChaqueUniteReecriteAvantLaSuivante) {
  // Cell 0 can only be a 5. Once row 0 is rewritten, cells 9 and 10 of row 1
  // lose their 5 and no longer form the naked pair {4,5} with cell 11.
  PartieDeTest p;
  Placer(p, Ligne(0), {"5"});
  Placer(p, Ligne(1), {"45", "45", "456", "=1", "=2", "=3", "=7", "=8", "=9"});
  // A given is absent from what NonFixes returns, so the undo entry is compared on the other cells
  // only.
  p.partie.Case(12).SetFixe(true);
  // Cell 0 has a single possible digit, which the sequential rule would refuse.
  p.partie.reglages.VerifSequentiels = false;
  // Taken before the call, because the undo entry must hold the grid as it was before any unit was
  // rewritten.
  const auto avant = p.NonFixes();
  FauxColoriage coloriage;
  TuplesTrouves t;
  NTuples(p.partie, EnLigne, t, coloriage.Fonction(true));
  for (const Coloriage& c : coloriage.appels) EXPECT_NE(c.liste, Ligne(1));
  EXPECT_EQ(p.partie.Case(0).GetAfficher(), "5");
  // The cells are written one after another: the 5 of cell 0 leaves 4 in cell 9, that 4 then
  // empties cell 10, and cell 11 loses both 4 and 5 and keeps 6.
  EXPECT_EQ(p.partie.Case(9).GetAfficher(), "4");
  EXPECT_EQ(p.partie.Case(10).GetAfficher(), "");
  EXPECT_EQ(p.partie.Case(11).GetAfficher(), "6");
  // One entry covers the whole command, however many rows it rewrites, so a single undo restores
  // them together.
  ASSERT_EQ(p.journal.entrees.size(), 1u);
  EXPECT_EQ(p.journal.entrees[0], (EntreeEnregistree{DfrNtuples, 0, 0, avant}));
}

}  // namespace
}  // namespace quadrillo::test
