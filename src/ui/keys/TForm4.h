// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard configuration window: the prompt and, just right of it, the
// echo of the key pressed. It takes every key for itself, Tab and Return
// included, and has no buttons: the player closes it with its close box,
// Escape or Alt+F4. The rules and the state live in AssistantClavier, which
// outlives the window; the messages go through Dialogues.

#include <QDialog>

#include "keys/AssistantClavier.h"

class QLabel;

namespace quadrillo {

class Dialogues;

class TForm4 : public QDialog {
  Q_OBJECT
 public:
  TForm4(AssistantClavier& assistant, Dialogues& dialogues, QWidget* parent = nullptr);

  // The window opens: the keypad question. Runs by itself when it is shown.
  void FormActivate();
  // One key press, as a Windows virtual-key code.
  void FormKeyDown(std::uint16_t Key);

  QLabel* Label1 = nullptr;  // the prompt
  QLabel* Label2 = nullptr;  // the echo

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Shows the wizard's prompt and echo, the echo 11 pixels right of the prompt's end.
  void Afficher();

  AssistantClavier& assistant_;
  Dialogues& dialogues_;
};

}  // namespace quadrillo
