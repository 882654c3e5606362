// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/AssistantClavier.h"
#include "keys/TabloTouches.h"

namespace quadrillo::test {
namespace {

using Touches = std::vector<std::uint16_t>;

// The 36 keys as a French player gives them: main-row digits, "+" (the "="
// key), Backspace, Tab, the arrows, Delete, "/", "x", ".", "$", then the keypad.
const Touches kFrancais{49, 50,  51, 52, 53, 54, 55, 56, 57, 48, 187, 8,   9,   37,  38,  39,  40,  46,
                        191, 88, 190, 186, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 107, 109, 111, 110};

// DeuxFois(2) gives 49, 49, 50, 50: an entry is learned from two equal strokes in a row. n must
// not exceed codes.size(), since operator[] does not check it.
Touches DeuxFois(size_t n, const Touches& codes = kFrancais) {
  Touches t;
  for (size_t i = 0; i < n; ++i) t.insert(t.end(), {codes[i], codes[i]});
  return t;
}

// Joins the pieces in order, so that a case reads as the answer, the entries learned, then the
// last strokes: Suite({{79}, DeuxFois(21), {52}}) is 1 + 42 + 1 = 44 keys.
Touches Suite(std::initializer_list<Touches> morceaux) {
  Touches t;
  for (const auto& m : morceaux) t.insert(t.end(), m.begin(), m.end());
  return t;
}

// Works on the caller's assistant, so a second call goes on from where the first one stopped.
// Strokes accepted in silence leave no trace in the result: its size counts messages, not keys.
std::vector<std::string> Taper(AssistantClavier& a, const Touches& touches) {
  std::vector<std::string> messages;
  for (std::uint16_t k : touches)
    if (std::string m = a.FormKeyDown(k); !m.empty()) messages.push_back(m);
  return messages;
}

// Derives the prompt for the second stroke from the first one by replacing the first " taper",
// space included (6 characters). A prompt without that word would make replace throw
// std::out_of_range, hence the loop at the end of LesInvites.
std::string Retaper(int entree) {
  std::string s(TabloInvites[static_cast<size_t>(entree)]);
  return s.replace(s.find(" taper"), 6, " retaper");
}

const std::string kFin(messConfigTerminee);
const std::string kFrappes(messFrappesDifferentes);
const std::string kVerNum(messPaveNonNumerique);
const std::string kPrise0 = messToucheDejaPrise(0);

struct Cas {
  const char* nom;
  Touches touches;  // after the window opened
  std::string invite;
  // The code of a first stroke waiting to be confirmed, "?" while a new key is expected, empty
  // once the run is finished.
  std::string echo;
  std::vector<std::string> messages;
  // Index of the entry being asked. After the last one it stands one past it: 36 with a keypad, 22
  // without.
  int active;
  bool termine;
};

TEST(AssistantClavier, SequencesDeTouches) {
  const std::string p0(TabloInvites[0]), p1(TabloInvites[1]), p22(TabloInvites[22]);
  // The first real key answers the keypad question: 79 asks 36 entries; 78, Num Lock or a digit
  // asks 22. Stroke counts in the names leave that answer out: 35 entries twice and one key make
  // 71, so entry 35 still waits for its second stroke. A second stroke that differs cancels the
  // first as well: after 1 then 2, 1 has to be typed twice again. Insert is an ordinary key for
  // entry 0, but the first stroke of a keypad entry reports Num Lock off; as a second stroke it is
  // a plain mismatch.
  const std::vector<Cas> cas{
      {"ouverture", {}, std::string(messQuestionPave), "?", {}, 0, false},
      {"oui au pave", {79}, p0, "?", {}, 0, false},
      {"premiere frappe", {79, 49}, Retaper(0), "49", {}, 0, false},
      {"deux fois 1", {79, 49, 49}, p1, "?", {}, 1, false},
      {"1 puis 2", {79, 49, 50}, p0, "?", {kFrappes}, 0, false},
      {"1 puis 2 puis 1 deux fois", {79, 49, 50, 49, 49}, p1, "?", {kFrappes}, 1, false},
      {"Ver Num ne compte jamais", {79, 144, 49, 144, 49, 144}, p1, "?", {}, 1, false},
      {"Maj seule n'est pas une touche", {16, 79, 16, 49, 17, 18, 20, 0, 49}, p1, "?", {}, 1, false},
      {"Tab et Entree s'apprennent", {79, 9, 9, 13}, Retaper(1), "13", {}, 1, false},
      {"Echap ne s'apprend jamais", {79, 27, 49, 27, 49, 27}, p1, "?", {}, 1, false},
      {"une meme touche pour deux actions", {79, 49, 49, 49, 49, 50, 50}, std::string(TabloInvites[2]), "?",
       {kPrise0, kPrise0}, 2, false},
      {"Maj+4 (US) redonne le 4", Suite({{79}, DeuxFois(21), {52}}), std::string(TabloInvites[21]), "?",
       {messToucheDejaPrise(3)}, 21, false},
      {"Inser hors du pave", {79, 45, 45}, p1, "?", {}, 1, false},
      {"72 frappes avec pave", Suite({{79}, DeuxFois(36)}), kFin, "", {}, 36, true},
      {"71 frappes avec pave", Suite({{79}, DeuxFois(35), {110}}), Retaper(35), "110", {}, 35, false},
      {"44 frappes sans pave", Suite({{78}, DeuxFois(22)}), kFin, "", {}, 22, true},
      {"43 frappes sans pave", Suite({{78}, DeuxFois(21), {186}}), Retaper(21), "186", {}, 21, false},
      {"Ver Num: pas de pave", Suite({{144}, DeuxFois(22)}), kFin, "", {}, 22, true},
      {"un chiffre: pas de pave", Suite({{49}, DeuxFois(22)}), kFin, "", {}, 22, true},
      {"Inser au premier du pave", Suite({{79}, DeuxFois(22), {45}}), p22, "?", {kVerNum}, 22, false},
      {"Inser, Ver Num puis le 0", Suite({{79}, DeuxFois(22), {45, 144, 96, 96}}), std::string(TabloInvites[23]),
       "?", {kVerNum}, 23, false},
      {"Inser en confirmation", Suite({{79}, DeuxFois(22), {96, 45}}), p22, "?", {kFrappes}, 22, false},
      {"frappes apres la fin", Suite({{78}, DeuxFois(22), {49, 50, 45, 144}}), kFin, "", {}, 22, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new assistant for each case, so that no code learned in one can count as taken in the
    // next.
    AssistantClavier a;
    a.FormActivate();
    EXPECT_EQ(Taper(a, c.touches), c.messages);
    EXPECT_EQ(a.Invite, c.invite);
    EXPECT_EQ(a.Echo, c.echo);
    EXPECT_EQ(a.ToucheActive, c.active);
    EXPECT_EQ(a.Termine(), c.termine);
  }
}

TEST(AssistantClavier, LesMessagesNommentLAction) {
  // Entry 0 is the key 1, not the key 0: the main row is asked from 1 to 9, and 0 comes last, at
  // entry 9.
  EXPECT_EQ(messToucheDejaPrise(0),
            "Cette touche est déjà celle de la touche 1 (clavier normal) : veuillez en taper une autre");
  EXPECT_EQ(messToucheDejaPrise(LastTouche),
            "Cette touche est déjà celle de la touche Suppr (pavé numérique) : veuillez en taper une autre");
}

// Without a keypad its entries are not asked: the keys they keep are taken.
// With one, they are all asked again, so their old keys are free.
TEST(AssistantClavier, LesTouchesGardeesSontPrises) {
  Reglages r;
  // touchepad[3] belongs to entry FirstPave + 3, so 112 is now the key of an entry that only a run
  // with a keypad asks.
  r.touchepad[3] = 112;
  struct Cas {
    std::uint16_t reponse;
    std::vector<std::string> messages;
    std::string invite;
  };
  // After 78, 112 is refused and entry 0 is still asked. After 79 the same key is accepted as a
  // first stroke, and the prompt asks for it again.
  for (const Cas& c : {Cas{78, {messToucheDejaPrise(FirstPave + 3)}, std::string(TabloInvites[0])},
                       Cas{79, {}, Retaper(0)}}) {
    SCOPED_TRACE(c.reponse);
    AssistantClavier a;
    a.ReleverTouches(r);
    a.FormActivate();
    EXPECT_EQ(Taper(a, {c.reponse, 112}), c.messages);
    EXPECT_EQ(a.Invite, c.invite);
  }
  // The entries this run asks keep no claim on their old keys.
  AssistantClavier a;
  a.ReleverTouches(r);
  a.FormActivate();
  // touche2 is the old key of entry 1, typed here for entry 0. It passes without a message because
  // this run asks entry 1 again too.
  EXPECT_TRUE(Taper(a, {78, r.touche2, r.touche2}).empty());
  EXPECT_EQ(a.CCTouches[0], r.touche2);
}

TEST(AssistantClavier, LesInvites) {
  EXPECT_EQ(TabloInvites[10], "Veuillez taper la touche + (clavier normal)");
  EXPECT_EQ(TabloInvites[11], "Veuillez taper la touche RetourArrière(BackSpace)");
  EXPECT_EQ(TabloInvites[FirstPave], "Veuillez taper la touche 0 (pavé numérique)");
  EXPECT_EQ(TabloInvites[LastTouche], "Veuillez taper la touche Suppr (pavé numérique)");
  EXPECT_EQ(Retaper(LastTouche), "Veuillez retaper la touche Suppr (pavé numérique)");
  // What they suggest is no digit key, on a French keyboard or an American one
  // (where ! and $ are Maj+1 and Maj+4).
  EXPECT_EQ(TabloInvites[20], "Veuillez taper la touche N_Tuples (; par exemple) (clavier normal)");
  EXPECT_EQ(TabloInvites[21], "Veuillez taper la touche Surbrillance (! en AZERTY, ' en QWERTY) (clavier normal)");
  EXPECT_EQ(messPaveNonNumerique, "Le pavé n'est pas en numérique : appuyez sur Verr Num");
  for (auto invite : TabloInvites) EXPECT_NE(invite.find(" taper"), std::string_view::npos) << invite;
}

TEST(AssistantClavier, LaTableNeChangePlusApresLaFin) {
  AssistantClavier a;
  a.FormActivate();
  Taper(a, Suite({{79}, DeuxFois(36)}));
  // A copy, not a reference: compared with itself, the table would look unchanged whatever the
  // later strokes did.
  const auto recueillies = a.CCTouches;
  EXPECT_EQ(Touches(recueillies.begin(), recueillies.end()), kFrancais);
  // Two keys, twice each: enough to learn two entries if the run were still open.
  Taper(a, {65, 65, 66, 66});
  EXPECT_EQ(a.CCTouches, recueillies);
}

TEST(AssistantClavier, UnNouveauPassageRepartDeLaQuestion) {
  AssistantClavier a;
  a.FormActivate();
  Taper(a, Suite({{79}, DeuxFois(36)}));
  a.FormActivate();
  EXPECT_EQ(a.Invite, messQuestionPave);
  EXPECT_EQ(a.Echo, "?");
  // No keypad, then 112 twice teaches entry 0; 113, typed once, is only the first stroke of entry
  // 1.
  Taper(a, {78, 112, 112, 113});
  EXPECT_EQ(a.ToucheActive, 1);
  EXPECT_EQ(a.Invite, Retaper(1));
  // Entries not asked again keep the codes of the first run.
  EXPECT_EQ(a.CCTouches[0], 112);
  // Still 50 and not 113: a code enters the table only when its second stroke confirms it.
  EXPECT_EQ(a.CCTouches[1], kFrancais[1]);
  EXPECT_EQ(a.CCTouches[35], kFrancais[35]);
}

TEST(AssistantClavier, LesTouchesApprisesJouentLeursActions) {
  AssistantClavier a;
  a.FormActivate();
  Taper(a, Suite({{79}, DeuxFois(36)}));
  Reglages r;
  // No entry of the assistant fills this field; a recognisable value shows that the copy leaves it
  // alone.
  r.toucheBidon = 7;
  AppliquerCCTouches(a, r);
  EXPECT_EQ(r.touche4, 52);
  EXPECT_EQ(r.touche6, 54);
  EXPECT_EQ(r.toucheBidon, 7);
  TablesTouches t;
  CreerTabloTouches(r, t);
  // What each learned key does, entry by entry.
  const Touches actions{49,  50,  51, 52, 53, 54, 55, 56, 57, 48,  107, 8,   9,   37,  38,  39, 40, 46,
                        191, 109, 186, 148, 48, 49, 50, 51, 52, 53, 54, 55,  56,  57,  107, 109, 191, 46};
  for (size_t i = 0; i < kFrancais.size(); ++i) {
    // The two tables run in parallel: the position of the typed code in TableLocaleTouches is that
    // of its action in TableInternTouches. For entry 19, 88 leads to 109, the same action as entry
    // 33.
    const int k = dichotoWord(t.TableLocaleTouches, kFrancais[i]);
    // Stops the test rather than going on: a negative index turned into size_t would read far
    // outside the table.
    ASSERT_GE(k, 0) << "entry " << i;
    EXPECT_EQ(t.TableInternTouches[static_cast<size_t>(k)], actions[i]) << "entry " << i;
  }
}

TEST(AssistantClavier, SeulesLesEntreesRecueilliesSontCopiees) {
  const Reglages defauts;
  AssistantClavier a;
  Reglages r;
  // Closed after ten entries, on F1 to F10.
  a.FormActivate();
  const Touches fonctions{112, 113, 114, 115, 116, 117, 118, 119, 120, 121};
  // Ten entries are confirmed; 122 is the first stroke of entry 10 and stays unconfirmed, so the
  // plus key keeps its default.
  Taper(a, Suite({{79}, DeuxFois(10, fonctions), {122}}));
  AppliquerCCTouches(a, r);
  EXPECT_EQ(r.touche1, 112);
  EXPECT_EQ(r.touche9, 120);
  EXPECT_EQ(r.touche0, 121);
  EXPECT_EQ(r.TouchePlus, defauts.TouchePlus);  // only pressed once
  EXPECT_EQ(r.touchebksp, defauts.touchebksp);
  EXPECT_EQ(r.touchepad, defauts.touchepad);
  EXPECT_EQ(r.ToucheSupprPad, defauts.ToucheSupprPad);

  // A later run without a keypad: its entries replace, the first run's stay,
  // the keypad keeps its keys.
  a.FormActivate();
  Taper(a, Suite({{78}, DeuxFois(22)}));
  EXPECT_TRUE(a.Termine());
  // A value that neither run learned, so that the 49 expected below can only come from the copy.
  r.touche1 = 1;
  AppliquerCCTouches(a, r);
  EXPECT_EQ(r.touche1, 49);
  EXPECT_EQ(r.ToucheSurbrillance, 186);
  // The first run said yes to a keypad but was closed at entry 10, and the second said no: no
  // keypad code was collected, and there is nothing to copy over the defaults.
  EXPECT_EQ(r.touchepad, defauts.touchepad);
  EXPECT_EQ(r.TouchePlusPad, defauts.TouchePlusPad);
  EXPECT_EQ(r.toucheBidon, defauts.toucheBidon);
}

}  // namespace
}  // namespace quadrillo::test
