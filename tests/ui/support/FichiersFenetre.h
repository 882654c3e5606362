// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown main window for the file commands: its problem folder, cell entry
// as the player types, the exact texts files must hold, and the multipurpose
// dialog driven as the player uses it.

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <map>

#include "dialogs/TForm2.h"
#include "disk/CheminTexte.h"
#include "files/FormatGrille.h"
#include "files/Instantanes.h"
#include "program/TextesFichiers.h"
#include "support/FenetreDeTest.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {

// A grid file: 81 lines each ended by CR LF, the given ones holding their text.
inline std::string Lignes(const std::map<int, std::string>& lignes) {
  std::string texte;
  for (int n = 0; n < 81; ++n) {
    const auto it = lignes.find(n);
    if (it != lignes.end()) texte += it->second;
    texte += "\r\n";
  }
  return texte;
}

// The problem the tests start from: givens 5 in cell 0 and 7 in cell 80.
inline const std::string kProbleme = Lignes({{0, "5i"}, {80, "7i"}});

struct FenetreFichiers : FenetreDeTest {
  explicit FenetreFichiers(QStringList arguments = {}) {
    std::filesystem::create_directories(Problemes());
    if (!arguments.isEmpty()) {
      form.reset();
      Creer(arguments);
    }
    Montrer();
  }

  std::filesystem::path Problemes() const { return DossierProblemes(documents()); }
  std::filesystem::path Chemin(const std::string& nom) const { return Problemes() / CheminDeTexte(nom); }
  QString Fichier(const std::string& nom) const { return DeChemin(Chemin(nom)); }
  std::string Texte(const std::string& nom) const { return TexteDeChemin(Chemin(nom)); }
  std::string Lire(const std::string& nom) const { return LireOctets(Chemin(nom)); }
  void Ecrire(const std::string& nom, const std::string& octets) const { EcrireOctets(Chemin(nom), octets); }
  bool Existe(const std::string& nom) const { return std::filesystem::exists(Chemin(nom)); }

  Partie& P() { return form->Modele(); }
  EtatProgramme& E() { return form->Modele().etat; }
  QString Compteur() const { return form->CptSdqi->text(); }
  bool MenusActifs() const {
    const bool e = form->MenuEdition->menuAction()->isEnabled();
    EXPECT_EQ(form->MenuJeu->menuAction()->isEnabled(), e);
    EXPECT_EQ(form->MenuReprise->menuAction()->isEnabled(), e);
    return e;
  }

  // Types the digits into the cell, as the keyboard does.
  void Taper(int n, const std::string& chiffres) {
    for (const char c : chiffres) P().Case(n).AddChar(static_cast<std::uint16_t>(c));
  }

  // Writes kProbleme under nom and opens it from the menu; a problem with
  // snapshots is opened bare ("Non" to resuming the newest).
  void OuvrirProbleme(const std::string& nom, const std::string& octets = kProbleme) {
    Ecrire(nom, octets);
    dialogues.AttendreOuverture(Fichier(nom));
    AttendreReprise(nom, 1);
    form->MenuOuvrir->trigger();
    ASSERT_EQ(E().NomFichierDeBase, Texte(nom));
  }

  // When the problem nom has snapshots, its opening asks whether to resume
  // (the tests' snapshots are of the problem's givens): answered with bouton
  // (0 "Oui", 1 "Non").
  void AttendreReprise(const std::string& nom, int bouton) {
    if (CompterInstantanes(Problemes(), ExtractNomProbleme(nom)) > 0)
      dialogues.AttendreQuestion(QStringLiteral("Reprendre la partie"), bouton);
  }

  // Saves the grid as a snapshot and checks that it took that number.
  void EnregistrerInstantane(const std::string& nom, int n) {
    form->MenuEnregistrer->trigger();
    EXPECT_EQ(Lire(NomInstantane(nom, n)), TexteGrille(P().tabCase)) << n;
  }
};

// The dialog as the player uses it: its controls built, one act, then "Ok".
// A snapshot is found by its name, which starts its caption.
inline std::function<void(QDialog&)> ChoisirInstantane(const QString& legende) {
  return [legende](QDialog& d) {
    auto& f = static_cast<TForm2&>(d);
    f.FormActivate();
    QRadioButton* choisi = nullptr;
    for (auto* b : f.findChildren<QRadioButton*>())
      if (b->text().startsWith(legende + QStringLiteral(" : "))) choisi = b;
    ASSERT_NE(choisi, nullptr) << legende.toStdString();
    choisi->setChecked(true);
    f.BtOkClick();
  };
}

inline std::function<void(QDialog&)> CocherInstantanes(const QStringList& legendes) {
  return [legendes](QDialog& d) {
    auto& f = static_cast<TForm2&>(d);
    f.FormActivate();
    for (const QString& l : legendes) {
      QCheckBox* coche = nullptr;
      for (auto* b : f.findChildren<QCheckBox*>())
        if (b->text().startsWith(l + QStringLiteral(" : "))) coche = b;
      ASSERT_NE(coche, nullptr) << l.toStdString();
      coche->setChecked(true);
    }
    f.BtOkClick();
  };
}

// Replaces the comment with texte (lines separated by "\n"); the lines the
// editor showed first go to *avant when given.
inline std::function<void(QDialog&)> TaperCommentaire(const QString& texte, QString* avant = nullptr) {
  return [texte, avant](QDialog& d) {
    auto& f = static_cast<TForm2&>(d);
    f.FormActivate();
    auto* memo = f.findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    if (avant) *avant = memo->toPlainText();
    memo->setPlainText(texte);
    f.BtOkClick();
  };
}

}  // namespace quadrillo::test
