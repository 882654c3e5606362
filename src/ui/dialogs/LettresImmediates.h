// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button's underlined letter answers at once. Qt presses a button for its
// shortcut (Alt+letter, or the letter alone in a message box) by animating a
// click that lands 100 ms later; a keyboard player waits that long at every
// question. This clicks the button as soon as the key arrives.

class QApplication;
class QObject;

namespace quadrillo {

// Installs the immediate answer on every window and dialog of the
// application. The filter returned belongs to the application; deleting it
// gives Qt's own delayed answer back.
QObject* RepondreAuxLettresAussitot(QApplication& application);

}  // namespace quadrillo
