// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "keys/AssistantClavier.h"
#include "keys/TabloTouches.h"

namespace quadrillo::test {
namespace {

using Paire = std::pair<std::uint16_t, std::uint16_t>;

// Reads both tables at the same index, so a key parted from its action shows up as a wrong pair.
// The multiset forgets the order of the rows but keeps repeats, so a pair stored twice differs
// from one stored once.
std::multiset<Paire> Paires(const TablesTouches& t) {
  std::multiset<Paire> s;
  for (int i = 0; i < MAX_TOUCHES; ++i) s.insert({t.TableLocaleTouches[i], t.TableInternTouches[i]});
  return s;
}

TEST(TabloTouches, VidesAvantLaPremiereConstruction) {
  const TablesTouches t;
  EXPECT_EQ(t.TableLocaleTouches, TabloTouches{});
  EXPECT_EQ(t.TableInternTouches, TabloTouches{});
}

TEST(TabloTouches, ToucheParDefautVersAction) {
  TablesTouches t;
  CreerTabloTouches(Reglages{}, t);
  // Checked apart from the pairs, because Paires drops the order.
  EXPECT_TRUE(std::is_sorted(t.TableLocaleTouches.begin(), t.TableLocaleTouches.end()));
  // Key first, action second. Several keys may lead to one action: 48 and 96 both give 48, 187 and
  // 107 both give 107. Only the key column is therefore free of repeats.
  const std::multiset<Paire> attendu{
      {8, 8},     {9, 9},     {37, 37},   {38, 38},   {39, 39},   {40, 40},   {46, 46},   {48, 48},   {49, 49},
      {50, 50},   {51, 51},   {52, 52},   {53, 53},   {54, 54},  {55, 55},   {56, 56},   {57, 57},   {96, 48},
      {97, 49},   {98, 50},   {99, 51},   {100, 52},  {101, 53},  {102, 54},  {103, 55},  {104, 56},  {105, 57},
      {187, 107}, {107, 107}, {110, 46},  {109, 109}, {111, 191}, {191, 191}, {223, 148}, {190, 186}, {88, 109}};
  EXPECT_EQ(Paires(t), attendu);
}

TEST(TabloTouches, ChaqueReglageVaASonAction) {
  // Every action on its own key 200 + its row, so that a slip of one row shows.
  Reglages r;
  // The order here must match the list of actions below: entry i gets key 200 + i and is expected
  // to give actions[i].
  std::vector<std::uint16_t*> reglages{&r.touchebksp, &r.touchetab, &r.toucheflgch, &r.toucheflht, &r.touchefldr,
                                       &r.toucheflbas, &r.touchesuppr, &r.touche0, &r.touche1, &r.touche2,
                                       &r.touche3, &r.touche4, &r.touche5, &r.touche6, &r.touche7,
                                       &r.touche8, &r.touche9};
  // Taken by reference, so that the stored pointer leads into r and not to a copy that dies with
  // the loop.
  for (auto& k : r.touchepad) reglages.push_back(&k);
  for (auto* k : {&r.TouchePlus, &r.TouchePlusPad, &r.ToucheSupprPad, &r.ToucheMoinsPad, &r.ToucheSlashPad,
                  &r.ToucheSlash, &r.ToucheSurbrillance, &r.ToucheN_Tuples, &r.toucheX})
    reglages.push_back(k);
  // 17 keys, 10 of the keypad and 9 others make 36. A key added to the tables but not to this list
  // stops the test here.
  ASSERT_EQ(reglages.size(), static_cast<size_t>(MAX_TOUCHES));
  for (size_t i = 0; i < reglages.size(); ++i) *reglages[i] = static_cast<std::uint16_t>(200 + i);

  TablesTouches t;
  CreerTabloTouches(r, t);
  const std::vector<std::uint16_t> actions{8,  9,  37, 38, 39, 40, 46, 48, 49,  50,  51,  52,  53,  54,  55,  56,  57, 48,
                                           49, 50, 51, 52, 53, 54, 55, 56, 57, 107, 107, 46, 109, 191, 191, 148, 186, 109};
  for (size_t i = 0; i < actions.size(); ++i) {
    // The position found in the key table also serves for the action table. Key 217, for example,
    // is touchepad[0] and must give 48.
    const int k = dichotoWord(t.TableLocaleTouches, static_cast<std::uint16_t>(200 + i));
    // An assertion that ends the test, since -1 cast to size_t would index far outside the table
    // below.
    ASSERT_GE(k, 0) << i;
    EXPECT_EQ(t.TableInternTouches[static_cast<size_t>(k)], actions[i]) << i;
  }
}

TEST(TabloTouches, TriGardeLesPairesEnsemble) {
  std::mt19937 gen(7);
  for (int taille : {1, 2, 3, 36, 100}) {
    for (int essai = 0; essai < 20; ++essai) {
      std::vector<std::uint16_t> cles(static_cast<size_t>(taille)), indices(cles.size());
      // Few distinct values, so that duplicates are common.
      std::uniform_int_distribution<int> d(0, taille / 2 + 1);
      // Each index starts as its own position, so after the sort it tells where its key came from.
      for (size_t i = 0; i < cles.size(); ++i) {
        cles[i] = static_cast<std::uint16_t>(d(gen));
        indices[i] = static_cast<std::uint16_t>(i);
      }
      const std::vector<std::uint16_t> origine = cles;
      // The last bound is included, hence taille - 1.
      quicksort(cles, indices, 0, taille - 1);
      EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
      std::vector<std::uint16_t> vus = indices;
      std::sort(vus.begin(), vus.end());
      for (size_t i = 0; i < cles.size(); ++i) {
        // The sorted indices must be 0, 1, 2 and so on: none lost, none doubled. Equal keys may
        // come out in either order, as the next check compares values only.
        EXPECT_EQ(vus[i], i);
        EXPECT_EQ(cles[i], origine[indices[i]]);
      }
    }
  }
}

TEST(TabloTouches, TriDUnePartieSeulement) {
  std::vector<std::uint16_t> cles{9, 5, 4, 3, 1}, autres{0, 1, 2, 3, 4};
  // Sorts positions 1 to 3, both included. The 9 and the 1 at the ends stay put although they are
  // out of order.
  quicksort(cles, autres, 1, 3);
  EXPECT_EQ(cles, (std::vector<std::uint16_t>{9, 3, 4, 5, 1}));
  EXPECT_EQ(autres, (std::vector<std::uint16_t>{0, 3, 2, 1, 4}));
}

TEST(TabloTouches, Dichotomie) {
  const std::vector<std::uint16_t> t{2, 5, 9, 40, 300};
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(dichotoWord(t, t[i]), static_cast<int>(i));
  // One value below the table, two in its gaps and two above it, up to the largest 16-bit value.
  for (std::uint16_t absent : {0, 3, 41, 301, 65535}) EXPECT_EQ(dichotoWord(t, absent), -1) << absent;
  EXPECT_EQ(dichotoWord(std::span<const std::uint16_t>{}, 0), -1);
}

// The defaults are a standard keyboard: every digit of the row and of the
// keypad types, no two actions share a key.
TEST(TabloTouches, ClavierStandardSansToucheMorte) {
  Reglages r;
  std::set<std::uint16_t> touches;
  for (int i = 0; i < NbInvites; ++i) {
    const std::uint16_t k = ReglageDeLEntree(r, i);
    EXPECT_LE(k, 255) << i;
    EXPECT_TRUE(touches.insert(k).second) << i;
  }
  for (int d = 0; d <= 9; ++d) {
    // The row runs 1 to 9, then 0: digit 1 is entry 0 and digit 0 is entry 9. The keypad array is
    // indexed by the digit itself.
    EXPECT_EQ(ReglageDeLEntree(r, d == 0 ? 9 : d - 1), 48 + d);
    EXPECT_EQ(r.touchepad[static_cast<size_t>(d)], 96 + d);
  }
}

// A store whose wizard was left early holds dead codes: each gets its
// standard key back, unless another action took that key meanwhile.
TEST(TabloTouches, CompleterClavierRendLesTouchesMortes) {
  Reglages r;
  r.touche4 = 308;
  r.touche6 = 310;
  EXPECT_TRUE(CompleterClavier(r));
  EXPECT_EQ(r.touche4, 52);
  EXPECT_EQ(r.touche6, 54);
  // Nothing is left to repair, so the second call reports no change.
  EXPECT_FALSE(CompleterClavier(r));

  Reglages pris;
  pris.touche4 = 308;
  pris.touche6 = 310;
  pris.ToucheSlash = 54;  // the player's own choice stays
  pris.toucheBidon = 400;  // not a key of any action
  EXPECT_TRUE(CompleterClavier(pris));
  EXPECT_EQ(pris.touche4, 52);
  // Its standard key 54 now belongs to ToucheSlash, so the dead code stays. The call still
  // returned true, because touche4 was repaired.
  EXPECT_EQ(pris.touche6, 310);
  EXPECT_EQ(pris.ToucheSlash, 54);
  EXPECT_EQ(pris.toucheBidon, 400);
}

}  // namespace
}  // namespace quadrillo::test
