// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted prompts: each prompt the program shows must have been announced,
// with its answer; any other prompt fails the test and is answered "cancel".

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrinter>
#include <deque>
#include <functional>

#include "dialogs/Dialogues.h"

namespace quadrillo::test {

class DialoguesScriptes : public Dialogues {
 public:
  enum class Genre { Message, Question, Ouvrir, Enregistrer, Dialogue, Couleur, Imprimante, Lancer, Adresse };

  struct Attente {
    Genre genre;
    QString texte;          // message text or question title; empty: any
    int reponse = -1;       // question: button index; dialogue: result code
    QString fichier;        // file dialogs: the path chosen
    std::function<void(QDialog&)> action;  // dialogue: what the player does in it
  };

  ~DialoguesScriptes() override {
    for (const auto& a : attentes_) ADD_FAILURE() << "prompt announced but never shown: " << a.texte.toStdString();
  }

  DialoguesScriptes& AttendreMessage(const QString& texte) {
    attentes_.push_back({Genre::Message, texte, -1, {}, {}});
    return *this;
  }
  DialoguesScriptes& AttendreQuestion(const QString& titre, int bouton) {
    attentes_.push_back({Genre::Question, titre, bouton, {}, {}});
    return *this;
  }
  DialoguesScriptes& AttendreOuverture(const QString& fichier) {
    attentes_.push_back({Genre::Ouvrir, {}, 0, fichier, {}});
    return *this;
  }
  DialoguesScriptes& AttendreEnregistrement(const QString& fichier) {
    attentes_.push_back({Genre::Enregistrer, {}, 0, fichier, {}});
    return *this;
  }
  // reussite: what the platform's opener answers.
  DialoguesScriptes& AttendreAdresse(const QString& adresse, bool reussite = true) {
    attentes_.push_back({Genre::Adresse, adresse, reussite ? 1 : 0, {}, {}});
    return *this;
  }
  DialoguesScriptes& AttendreDialogue(int resultat, std::function<void(QDialog&)> action = {}) {
    attentes_.push_back({Genre::Dialogue, {}, resultat, {}, std::move(action)});
    return *this;
  }

  // A program started and waited for: pendant runs as the program would;
  // demarre false when it cannot be started.
  DialoguesScriptes& AttendreLancement(const QString& programme, std::function<void()> pendant = {},
                                       bool demarre = true) {
    attentes_.push_back({Genre::Lancer, programme, demarre ? 1 : 0, {}, {}});
    lancements_.push_back(std::move(pendant));
    return *this;
  }

  // The print dialog: what the player sets in it, then whether it is accepted.
  DialoguesScriptes& AttendreImprimante(std::function<void(QPrinter&)> reglage, bool accepte = true) {
    attentes_.push_back({Genre::Imprimante, {}, accepte ? 1 : 0, {}, {}});
    imprimantes_.push_back(std::move(reglage));
    return *this;
  }

  // The colour chooser's answer; nothing for a cancelled chooser.
  DialoguesScriptes& AttendreCouleur(std::optional<QColor> couleur) {
    attentes_.push_back({Genre::Couleur, {}, 0, {}, {}});
    couleurs_.push_back(couleur);
    return *this;
  }

  // Every text shown, in order ("titre|texte" for questions).
  QStringList montres;
  std::vector<QColor> couleursInitiales;  // the colour each chooser opened on
  // Every file dialog shown, as "titre|dossier|filtre".
  QStringList dialoguesFichiers;
  // Every address given to the opener.
  QList<QUrl> adresses;
  // The button each question gave Return to, in order.
  QList<int> parDefaut;
  // The buttons of each question, in order.
  QList<QStringList> boutons;
  // Whether Escape gave no answer, question by question.
  QList<bool> echapsSansReponse;
  // Run as each prompt is shown, to see the state the program shows it in.
  std::function<void()> aChaqueInvite;

  void Message(const QString& texte) override {
    montres << texte;
    Prendre(Genre::Message, texte);
  }
  int QuestionParDefaut(const QString& titre, const QString& texte, const QStringList& legendes, int defaut,
                        bool echapSansReponse = false) override {
    echapsSansReponse << echapSansReponse;
    boutons << legendes;
    parDefaut << defaut;
    montres << titre + '|' + texte;
    auto a = Prendre(Genre::Question, titre);
    return a ? a->reponse : -1;
  }
  int Question(const QString& titre, const QString& texte, const QStringList& boutons) override {
    return QuestionParDefaut(titre, texte, boutons, 0);
  }
  QString FichierAOuvrir(const QString& titre, const QString& dossier, const QString& filtre) override {
    dialoguesFichiers << titre + '|' + dossier + '|' + filtre;
    auto a = Prendre(Genre::Ouvrir, titre);
    return a ? a->fichier : QString();
  }
  QString FichierAEnregistrer(const QString& titre, const QString& dossier, const QString& filtre) override {
    dialoguesFichiers << titre + '|' + dossier + '|' + filtre;
    auto a = Prendre(Genre::Enregistrer, titre);
    return a ? a->fichier : QString();
  }
  int Executer(QDialog& d) override {
    auto a = Prendre(Genre::Dialogue, d.windowTitle());
    if (!a) return QDialog::Rejected;
    if (a->action) a->action(d);
    return a->reponse;
  }
  std::optional<QColor> ChoisirCouleur(const QColor& initiale) override {
    couleursInitiales.push_back(initiale);
    if (!Prendre(Genre::Couleur, {}) || couleurs_.empty()) return std::nullopt;
    const auto c = couleurs_.front();
    couleurs_.pop_front();
    return c;
  }
  bool ChoisirImprimante(QPrinter& imprimante) override {
    auto a = Prendre(Genre::Imprimante, {});
    if (!a) return false;
    auto reglage = std::move(imprimantes_.front());
    imprimantes_.pop_front();
    if (reglage) reglage(imprimante);
    return a->reponse == 1;
  }
  bool LancerEtAttendre(const QString& programme, const QStringList&) override {
    auto a = Prendre(Genre::Lancer, programme);
    if (!a) return false;
    std::function<void()> pendant;
    if (!lancements_.empty()) {
      pendant = std::move(lancements_.front());
      lancements_.pop_front();
    }
    if (pendant && a->reponse != 0) pendant();
    return a->reponse != 0;
  }
  void OuvrirAdresse(const QUrl& adresse, std::function<void()> siEchec) override {
    adresses << adresse;
    auto a = Prendre(Genre::Adresse, adresse.toString());
    if (!a || a->reponse == 0) siEchec();
  }

 private:
  std::optional<Attente> Prendre(Genre genre, const QString& texte) {
    if (aChaqueInvite) aChaqueInvite();
    if (attentes_.empty() || attentes_.front().genre != genre ||
        (!attentes_.front().texte.isEmpty() && genre != Genre::Ouvrir && genre != Genre::Enregistrer &&
         genre != Genre::Dialogue && attentes_.front().texte != texte)) {
      ADD_FAILURE() << "unexpected prompt: " << texte.toStdString();
      return std::nullopt;
    }
    Attente a = attentes_.front();
    attentes_.pop_front();
    return a;
  }
  std::deque<Attente> attentes_;
  std::deque<std::function<void()>> lancements_;
  std::deque<std::function<void(QPrinter&)>> imprimantes_;
  std::deque<std::optional<QColor>> couleurs_;
};

}  // namespace quadrillo::test
