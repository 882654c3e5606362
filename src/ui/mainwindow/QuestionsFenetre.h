// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks during a transition, asked through the window's dialogs.

#include <functional>

#include "dialogs/Dialogues.h"
#include "game/Jeu.h"
#include "mainwindow/MessagesFenetre.h"

namespace quadrillo {

class QuestionsFenetre : public QuestionsJeu {
 public:
  // chemin asks the file name (the save dialog with its proposal); garder
  // keeps a problem the count did not take ("Garder la grille" where
  // nothing is being saved).
  QuestionsFenetre(Dialogues& dialogues, std::function<std::optional<std::string>()> chemin,
                   QString garder = messEnregistrerQuandMeme)
      : dialogues_(dialogues), chemin_(std::move(chemin)), garder_(std::move(garder)) {}

  // garder or "Corriger la saisie", the latter on Return: keeping a faulty
  // problem must be a choice.
  bool GarderMalgre(const std::string& avis) override {
    return dialogues_.QuestionParDefaut(QStringLiteral("Vérification du problème"), QString::fromStdString(avis),
                                        {garder_, QStringLiteral("Corriger la saisie")}, 1) == 0;
  }
  std::optional<std::string> CheminDuProbleme() override { return chemin_ ? chemin_() : std::nullopt; }

 private:
  Dialogues& dialogues_;
  std::function<std::optional<std::string>()> chemin_;
  QString garder_;
};

}  // namespace quadrillo
