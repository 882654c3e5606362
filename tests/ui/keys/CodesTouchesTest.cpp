// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "keys/CodesTouches.h"

namespace quadrillo {
namespace {

// Checks how a key press, given as a Qt key, modifiers and a scan code, turns into a Windows
// virtual key code. Each table row goes through the same comparison with a native code of 0, so
// the answer has to come from the other values and the scan code's source. The separate test at
// the end covers the Windows source, where the native code itself is the answer.
struct CasTouche {
  // Becomes the suffix of the test's name, so GoogleTest needs it unique and made of letters,
  // digits or underscores only.
  const char* nom;
  int cle;
  Qt::KeyboardModifiers mods;
  // Numbered as the source numbers it: the first digit key is 10 under X11 but 2 under Windows.
  // The rows without a source put 0 here.
  quint32 balayage;
  // Decides how the scan code is read. Under X11 Key_Slash gives 191 at scan code 60 but 223 at
  // 61: position outweighs the character.
  SourceBalayage source;
  // 0 when the key has no code, as for Key_Launch0.
  std::uint16_t attendu;
};

class CodesTouches : public testing::TestWithParam<CasTouche> {};

TEST_P(CodesTouches, CodeVirtuelWindows) {
  const auto& c = GetParam();
  EXPECT_EQ(CodeVirtuel(ToucheBrute{c.cle, c.mods, c.balayage, 0}, c.source), c.attendu);
}

constexpr auto X = SourceBalayage::X11;
constexpr auto Sans = SourceBalayage::Aucune;
// The flag alone separates the two sets of digits: Key_7 gives 103 with it, 55 without.
const Qt::KeyboardModifiers Pave = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Table, CodesTouches,
    testing::Values(
        // The digit row gives 48..57 whatever the layout says the key means.
        CasTouche{"AzertyUn", Qt::Key_Ampersand, {}, 10, X, 49}, CasTouche{"AzertyZero", Qt::Key_Agrave, {}, 19, X, 48},
        CasTouche{"AzertyMajUn", Qt::Key_1, Qt::ShiftModifier, 10, X, 49}, CasTouche{"QwertyCinq", Qt::Key_5, {}, 14, X, 53},
        CasTouche{"SansBalayageEacute", Qt::Key_Eacute, {}, 0, Sans, 50},
        CasTouche{"SansBalayageChiffre", Qt::Key_7, {}, 0, Sans, 55},
        // Keypad with and without Num Lock, whatever the scan code.
        CasTouche{"PaveSept", Qt::Key_7, Pave, 79, X, 103}, CasTouche{"PaveZero", Qt::Key_0, Pave, 0, Sans, 96},
        CasTouche{"PaveInsert", Qt::Key_Insert, Pave, 90, X, 45}, CasTouche{"PaveFin", Qt::Key_End, Pave, 87, X, 35},
        CasTouche{"PavePlus", Qt::Key_Plus, Pave, 86, X, 107}, CasTouche{"PaveMoins", Qt::Key_Minus, Pave, 82, X, 109},
        CasTouche{"PavePoint", Qt::Key_Period, Pave, 91, X, 110}, CasTouche{"PaveVirgule", Qt::Key_Comma, Pave, 91, X, 110},
        CasTouche{"PaveSuppr", Qt::Key_Delete, Pave, 91, X, 46}, CasTouche{"PaveSlash", Qt::Key_Slash, Pave, 106, X, 111},
        CasTouche{"VerrNum", Qt::Key_NumLock, {}, 77, X, 144},
        // Letters by the layout's letter; named keys.
        CasTouche{"LettreX", Qt::Key_X, {}, 53, X, 88}, CasTouche{"AzertyA", Qt::Key_A, {}, 24, X, 65},
        CasTouche{"AzertyM", Qt::Key_M, {}, 47, X, 77},
        CasTouche{"Retour", Qt::Key_Backspace, {}, 22, X, 8}, CasTouche{"Tab", Qt::Key_Tab, {}, 23, X, 9},
        CasTouche{"MajTab", Qt::Key_Backtab, Qt::ShiftModifier, 23, X, 9},
        CasTouche{"Gauche", Qt::Key_Left, {}, 113, X, 37}, CasTouche{"Bas", Qt::Key_Down, {}, 116, X, 40},
        CasTouche{"Inser", Qt::Key_Insert, {}, 118, X, 45}, CasTouche{"Suppr", Qt::Key_Delete, {}, 119, X, 46},
        CasTouche{"F5", Qt::Key_F5, {}, 71, X, 116},
        // Punctuation: one code per physical key, as the French layout codes it,
        // so the default keys fall where French players expect them.
        CasTouche{"Egal", Qt::Key_Equal, {}, 21, X, 187}, CasTouche{"MajEgalPlus", Qt::Key_Plus, Qt::ShiftModifier, 21, X, 187},
        CasTouche{"DeuxPoints", Qt::Key_Colon, {}, 60, X, 191}, CasTouche{"MajSlash", Qt::Key_Slash, Qt::ShiftModifier, 60, X, 191},
        CasTouche{"PointVirgule", Qt::Key_Semicolon, {}, 59, X, 190}, CasTouche{"Exclam", Qt::Key_Exclam, {}, 61, X, 223},
        CasTouche{"Virgule", Qt::Key_Comma, {}, 58, X, 188}, CasTouche{"Ugrave", Qt::Key_Ugrave, {}, 48, X, 192},
        CasTouche{"QwertySlash", Qt::Key_Slash, {}, 61, X, 223}, CasTouche{"Inferieur", Qt::Key_Less, {}, 94, X, 226},
        CasTouche{"SansBalayageExclam", Qt::Key_Exclam, {}, 0, Sans, 223},
        CasTouche{"SansBalayagePlus", Qt::Key_Plus, {}, 0, Sans, 187}, CasTouche{"Inconnue", Qt::Key_Launch0, {}, 0, Sans, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// A suite name of its own, since GoogleTest refuses a plain TEST in a suite that has another
// fixture class.
TEST(CodesTouchesWindows, CodeNatifPrisTelQuel) {
  EXPECT_EQ(CodeVirtuel(ToucheBrute{Qt::Key_Ampersand, {}, 2, 49}, SourceBalayage::Windows), 49);
  // 0x35 is 53, the scan code of the X11 row that expects 88: here it has no say, and 223 comes
  // through unchanged.
  EXPECT_EQ(CodeVirtuel(ToucheBrute{Qt::Key_Exclam, {}, 0x35, 223}, SourceBalayage::Windows), 223);
}

}  // namespace
}  // namespace quadrillo
