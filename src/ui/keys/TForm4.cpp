// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/TForm4.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "dialogs/Dialogues.h"
#include "keys/CodesTouches.h"

namespace quadrillo {

namespace {

constexpr int GaucheInvite = 8;
constexpr int EcartEcho = 11;
constexpr int Marge = 16;

QString Texte(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TForm4::TForm4(AssistantClavier& assistant, Dialogues& dialogues, QWidget* parent)
    : QDialog(parent), assistant_(assistant), dialogues_(dialogues) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Configuration du clavier"));
  // The keys come to the window itself: nothing in it takes the focus.
  setFocusPolicy(Qt::StrongFocus);
  QFont police = font();
  police.setPixelSize(19);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(police);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(police);
  Label2->setAccessibleDescription(QStringLiteral("Touche reçue"));

  // Wide enough for the longest prompt, asked again, and a five-digit code.
  const QFontMetrics fm(police);
  int large = fm.horizontalAdvance(Texte(messQuestionPave));
  large = std::max(large, fm.horizontalAdvance(Texte(messConfigTerminee)));
  for (auto invite : TabloInvites) {
    const QString encore = Texte(invite).replace(QStringLiteral(" taper"), QStringLiteral(" retaper"));
    large = std::max(large, fm.horizontalAdvance(encore));
  }
  setFixedSize(GaucheInvite + large + EcartEcho + fm.horizontalAdvance(QStringLiteral("00000")) + Marge,
               2 * Marge + fm.height());
  Label1->move(GaucheInvite, Marge);
}

void TForm4::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) FormActivate();
}

void TForm4::FormActivate() {
  assistant_.FormActivate();
  Afficher();
  setFocus();
}

void TForm4::FormKeyDown(std::uint16_t Key) {
  const std::string message = assistant_.FormKeyDown(Key);
  Afficher();
  if (!message.empty()) dialogues_.Message(QString::fromStdString(message));
}

void TForm4::Afficher() {
  Label1->setText(QString::fromStdString(assistant_.Invite));
  Label1->adjustSize();
  Label2->move(Label1->x() + Label1->width() + EcartEcho, Label1->y());
  Label2->setText(QString::fromStdString(assistant_.Echo));
  Label2->adjustSize();
}

bool TForm4::event(QEvent* e) {
  // Every key is one to learn: no shortcut, focus move or default button takes it.
  if (e->type() == QEvent::ShortcutOverride) {
    e->accept();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(e);
    const bool fermer = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    if (touche->key() == Qt::Key_Escape ||
        (touche->key() == Qt::Key_F4 && touche->modifiers().testFlag(Qt::AltModifier))) {
      // Escape leaves as the close box does: what was collected so far counts.
      close();
    } else if (assistant_.Termine() && fermer) {
      // Nothing is left to learn: the usual keys close the window, as the end message asks.
      close();
    } else if (!touche->isAutoRepeat()) {
      // A key held down counts once.
      FormKeyDown(CodeVirtuel(*touche));
    }
    return true;
  }
  return QDialog::event(e);
}

}  // namespace quadrillo
