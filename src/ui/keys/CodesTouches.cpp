// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/CodesTouches.h"

#include <QGuiApplication>
#include <array>
#include <utility>

namespace quadrillo {

namespace {

using Paire = std::pair<int, std::uint16_t>;

// The numeric keypad, read from Qt::Key: on X11 its scan codes do not follow
// Num Lock. Without Num Lock the keys arrive as the navigation keys.
constexpr std::array<Paire, 28> kPave{{
    {Qt::Key_0, 96},        {Qt::Key_1, 97},      {Qt::Key_2, 98},        {Qt::Key_3, 99},
    {Qt::Key_4, 100},       {Qt::Key_5, 101},     {Qt::Key_6, 102},       {Qt::Key_7, 103},
    {Qt::Key_8, 104},       {Qt::Key_9, 105},     {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},   {Qt::Key_Period, 110}, {Qt::Key_Comma, 110},  {Qt::Key_Slash, 111},
    {Qt::Key_Enter, 13},    {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},   {Qt::Key_End, 35},
    {Qt::Key_Down, 40},     {Qt::Key_PageDown, 34}, {Qt::Key_Left, 37},   {Qt::Key_Clear, 12},
    {Qt::Key_Right, 39},    {Qt::Key_Home, 36},   {Qt::Key_Up, 38},       {Qt::Key_PageUp, 33},
}};

// These keys are recognised with or without the keypad flag. Some share a code: Shift+Tab arrives
// as Backtab yet stays 9, and AltGr gives 18 like Alt.
constexpr std::array<Paire, 33> kNommees{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},      {Qt::Key_Up, 38},        {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},     {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
    {Qt::Key_AltGr, 18},    {Qt::Key_Super_L, 91},   {Qt::Key_Super_R, 92},   {Qt::Key_SysReq, 44},
    {Qt::Key_Help, 47},
}};

// Physical keys of the main block by X11 keycode (evdev + 8), coded as the
// Windows French layout codes them; the digit row first.
constexpr std::array<Paire, 22> kPhysiques{{
    {10, 49}, {11, 50}, {12, 51}, {13, 52}, {14, 53}, {15, 54}, {16, 55}, {17, 56}, {18, 57}, {19, 48},
    {20, 219}, {21, 187}, {34, 221}, {35, 186}, {47, 77}, {48, 192}, {49, 222}, {51, 220},
    {58, 188}, {59, 190}, {60, 191}, {61, 223},
}};

// Without a scan code, the characters of the French layout's keys.
constexpr std::array<Paire, 44> kCaracteres{{
    {Qt::Key_Ampersand, 49},     {Qt::Key_Eacute, 50},     {Qt::Key_QuoteDbl, 51},      {Qt::Key_Apostrophe, 52},
    {Qt::Key_ParenLeft, 53},     {Qt::Key_Minus, 54},      {Qt::Key_Egrave, 55},        {Qt::Key_Underscore, 56},
    {Qt::Key_Ccedilla, 57},      {Qt::Key_Agrave, 48},     {Qt::Key_ParenRight, 219},   {Qt::Key_degree, 219},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},      {Qt::Key_AsciiCircum, 221},  {Qt::Key_Dead_Circumflex, 221},
    {Qt::Key_Dead_Diaeresis, 221}, {Qt::Key_Dollar, 186},  {Qt::Key_sterling, 186},     {Qt::Key_Ugrave, 192},
    {Qt::Key_Percent, 192},      {Qt::Key_twosuperior, 222}, {Qt::Key_Asterisk, 220},   {Qt::Key_mu, 220},
    {Qt::Key_Comma, 188},        {Qt::Key_Question, 188},  {Qt::Key_Semicolon, 190},    {Qt::Key_Period, 190},
    {Qt::Key_Colon, 191},        {Qt::Key_Slash, 191},     {Qt::Key_Exclam, 223},       {Qt::Key_section, 223},
    {Qt::Key_Less, 226},         {Qt::Key_Greater, 226},   {Qt::Key_BracketLeft, 219},  {Qt::Key_BracketRight, 221},
    {Qt::Key_Backslash, 220},    {Qt::Key_QuoteLeft, 222}, {Qt::Key_AsciiTilde, 222},   {Qt::Key_Bar, 220},
    {Qt::Key_BraceLeft, 219},    {Qt::Key_BraceRight, 221}, {Qt::Key_At, 48},           {Qt::Key_NumberSign, 51},
}};

// Scans from the front and gives the code of the first pair whose key matches. 0 means not found,
// which lets the caller chain the tables with if, so no table may hold 0 as a code.
template <size_t N>
std::uint16_t Chercher(const std::array<Paire, N>& table, int cle) {
  for (const auto& [k, code] : table)
    if (k == cle) return code;
  return 0;
}

}  // namespace

// Returns at the first step that answers: native code, keypad, letter, function key, named key,
// physical position, digit, then character. The order settles keys that several steps would
// accept; 0 comes out when none does.
std::uint16_t CodeVirtuel(const ToucheBrute& t, SourceBalayage source) {
  // A native code that is 0 or wider than 16 bits goes on to the Qt tables; the cast would cut
  // 0x10031 down to 0x31.
  if (source == SourceBalayage::Windows && t.codeVirtuelNatif != 0 && t.codeVirtuelNatif <= 0xFFFF)
    return static_cast<std::uint16_t>(t.codeVirtuelNatif);
  // Comes before the digit and character steps, which would answer otherwise: Key_4 is 100 on the
  // keypad but 52 on the main row, and Key_Minus is 109 here but 54 in kCaracteres.
  if (t.modificateurs.testFlag(Qt::KeypadModifier))
    if (auto c = Chercher(kPave, t.cle)) return c;
  // Qt numbers A to Z from 65 to 90, as Windows does. A letter is settled before its position is
  // read, so it follows the active layout: A gives 65 wherever the key sits.
  if (t.cle >= Qt::Key_A && t.cle <= Qt::Key_Z) return static_cast<std::uint16_t>(t.cle);
  // Both numberings are consecutive from F1 to F24: F5 gives 112 + 4 = 116.
  if (t.cle >= Qt::Key_F1 && t.cle <= Qt::Key_F24) return static_cast<std::uint16_t>(112 + (t.cle - Qt::Key_F1));
  if (auto c = Chercher(kNommees, t.cle)) return c;
  // The position outranks the character here, so Shift makes no difference: keycode 10 gives 49
  // whether the key arrives as Key_Ampersand or Key_1.
  if (source == SourceBalayage::X11 && t.codeBalayage != 0) {
    if (auto c = Chercher(kPhysiques, static_cast<int>(t.codeBalayage))) return c;
    if (t.codeBalayage == 94) return 226;  // the extra key of ISO keyboards
  }
  if (t.cle >= Qt::Key_0 && t.cle <= Qt::Key_9) return static_cast<std::uint16_t>(t.cle);
  return Chercher(kCaracteres, t.cle);
}

std::uint16_t CodeVirtuel(const QKeyEvent& e) {
  SourceBalayage source = SourceBalayage::Aucune;
#ifdef Q_OS_WIN
  source = SourceBalayage::Windows;
#else
  const QString plateforme = QGuiApplication::platformName();
  // Wayland plug-ins go by several names, hence the prefix test; their scan codes are numbered as
  // on X11. On another platform the source stays Aucune, and characters decide instead of
  // positions.
  if (plateforme == QLatin1String("xcb") || plateforme.startsWith(QLatin1String("wayland"))) source = SourceBalayage::X11;
#endif
  return CodeVirtuel(ToucheBrute{e.key(), e.modifiers(), e.nativeScanCode(), e.nativeVirtualKey()}, source);
}

}  // namespace quadrillo
