// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a key press into the Windows virtual-key code that the key settings
// hold, so that a keyboard taught on one system means the same keys on another.

#include <QKeyEvent>
#include <cstdint>

namespace quadrillo {

struct ToucheBrute {
  int cle = 0;                          // Qt::Key
  Qt::KeyboardModifiers modificateurs;  // the keypad flag matters
  quint32 codeBalayage = 0;             // native scan code, 0 when unknown
  quint32 codeVirtuelNatif = 0;         // native virtual key (Windows)
};

// Where the native scan code comes from decides whether it can be read as a
// physical key position.
enum class SourceBalayage { Aucune, X11, Windows };

std::uint16_t CodeVirtuel(const ToucheBrute& t, SourceBalayage source);
// The same for a real event on the running platform.
std::uint16_t CodeVirtuel(const QKeyEvent& e);

}  // namespace quadrillo
