// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything modal or external the windows need, behind one interface, so a
// test can script the answers and no test ever blocks in exec().

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace quadrillo {

class Dialogues {
 public:
  virtual ~Dialogues() = default;

  // A message box with an OK button.
  virtual void Message(const QString& texte) = 0;
  // A confirmation box; returns the index of the button chosen, or -1 when
  // the box was closed without an answer.
  virtual int Question(const QString& titre, const QString& texte, const QStringList& boutons) = 0;
  // The same with button parDefaut taking Return instead of the first one.
  // Escape and the close box answer as the last button, the question's way
  // out; with echapSansReponse they give -1 instead, no answer at all.
  virtual int QuestionParDefaut(const QString& titre, const QString& texte, const QStringList& boutons,
                                int parDefaut, bool echapSansReponse = false) {
    static_cast<void>(parDefaut);
    static_cast<void>(echapSansReponse);
    return Question(titre, texte, boutons);
  }
  // File dialogs; an empty string when cancelled.
  virtual QString FichierAOuvrir(const QString& titre, const QString& dossier, const QString& filtre) = 0;
  virtual QString FichierAEnregistrer(const QString& titre, const QString& dossier, const QString& filtre) = 0;
  // Runs one of our own dialogs modally; returns its result code.
  virtual int Executer(QDialog& dialogue) = 0;
  virtual std::optional<QColor> ChoisirCouleur(const QColor& initiale) = 0;
  virtual bool ChoisirImprimante(QPrinter& imprimante) = 0;
  // Starts a program and waits for its end; false when it could not start.
  virtual bool LancerEtAttendre(const QString& programme, const QStringList& arguments) = 0;
  // Opens an address with the platform's opener. siEchec runs when it
  // cannot: at once, or when the opener says so in its first seconds.
  virtual void OuvrirAdresse(const QUrl& adresse, std::function<void()> siEchec) = 0;

  // The window the boxes are modal to.
  void SetParent(QWidget* parent) { parent_ = parent; }

 protected:
  QWidget* parent_ = nullptr;
};

}  // namespace quadrillo
