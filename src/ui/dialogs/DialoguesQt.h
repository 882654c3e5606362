// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/Dialogues.h"

namespace quadrillo {

// The real prompts: QMessageBox, QFileDialog, QColorDialog, QPrintDialog,
// QProcess and QDesktopServices.
class DialoguesQt : public Dialogues {
 public:
  void Message(const QString& texte) override;
  // Delegates to QuestionParDefaut with index 0, so Return answers with the first button.
  int Question(const QString& titre, const QString& texte, const QStringList& boutons) override;
  int QuestionParDefaut(const QString& titre, const QString& texte, const QStringList& boutons,
                        int parDefaut, bool echapSansReponse = false) override;
  QString FichierAOuvrir(const QString& titre, const QString& dossier, const QString& filtre) override;
  // Can return the path of an existing file without a warning, because the dialog runs with
  // DontConfirmOverwrite; asking before replacing it is left to the caller.
  QString FichierAEnregistrer(const QString& titre, const QString& dossier, const QString& filtre) override;
  int Executer(QDialog& dialogue) override;
  std::optional<QColor> ChoisirCouleur(const QColor& initiale) override;
  bool ChoisirImprimante(QPrinter& imprimante) override;
  // Blocks with no time limit once the program has started, then returns true whatever its exit
  // code.
  bool LancerEtAttendre(const QString& programme, const QStringList& arguments) override;
  void OuvrirAdresse(const QUrl& adresse, std::function<void()> siEchec) override;
};

}  // namespace quadrillo
