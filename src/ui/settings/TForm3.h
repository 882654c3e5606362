// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferences dialog, "Page de paramétrage": edits copies of the colours,
// switches, window width, digit fonts and print layout; nothing reaches the
// settings until "Ok", and "Ok" takes them only when every field is sound
// (otherwise it names the field, puts the focus back there and stays open).
// The caller shows it through Dialogues::Executer, then writes the store and
// lays the grid out again when the result is OK.

#include <QDialog>
#include <QFrame>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "settings/MetriquesChiffres.h"
#include "settings/Reglages.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace quadrillo {

class Dialogues;
class ImageQt;

// A colour swatch: a click, or Space or Enter with the focus on it, asks for
// another colour.
class Echantillon : public QFrame {
 public:
  explicit Echantillon(QWidget* parent);
  void SetCouleur(TCouleur c);
  TCouleur Couleur() const { return couleur_; }
  std::function<void()> SurDemande;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TCouleur couleur_ = 0;
};

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  // ecran: the room the main window may take on its screen, title bar and
  // frame deducted; a new window width must give a window that fits in it.
  TForm3(Reglages& reglages, Dialogues& dialogues, QSize ecran, QWidget* parent = nullptr);
  ~TForm3() override;

  // True after an OK that changed the window width.
  bool ResizingForm = false;

  // Sizes the grid for the window width T and places both digits, measured
  // in the font faces n holds, in its cells.
  static void AppliquerLargeur(Reglages& n, int T);

  // The note at the bottom names the folder the guide is really in.
  void SetDossierModeEmploi(const QString& dossier);
  QLabel* Note = nullptr;

  // Colour rows in the order fixes, grands, petits, surbrillance, n-tuples
  // 1 to 4, hors tuples, inclassables.
  struct LigneCouleur {
    QLabel* label = nullptr;
    QLineEdit* Val = nullptr;
    Echantillon* Swatch = nullptr;
    TCouleur Reglages::*reglage = nullptr;
  };
  std::array<LigneCouleur, 11> Couleurs;

  QCheckBox *chkVerifSequentiel = nullptr, *chkAfficherLettresChiffres = nullptr;
  QLineEdit *txtTailleFenetre = nullptr, *TxtEspLettreGrille = nullptr;
  QLabel *Label29 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
  QLineEdit *txtFontGd = nullptr, *txtSizeFontGd = nullptr, *txtFontPt = nullptr, *txtSizeFontPt = nullptr;
  QCheckBox *chkFontGd = nullptr, *chkFontPt = nullptr;
  ImageQt *MoniteurGrand = nullptr, *MoniteurPetit = nullptr;
  QLineEdit* EditNomPolice = nullptr;
  struct ChampImpression {
    QLineEdit* Edit = nullptr;
    int Reglages::*reglage = nullptr;
    QString nom;  // its caption, for the messages
    int min = 1;  // the smallest value it takes
  };
  std::vector<ChampImpression> Impression;

  // Handlers.
  void FormActivate();
  void ClrDblClick(int ligne);
  void ClrValExit(int ligne);
  void txtFontGdExit();  // also the size field and the bold box
  void txtFontPtExit();
  void txtTailleFenetreExit();
  void btParDfltClick();
  void btOkClick();

  // Measure "9" in the font and place the digits of a DimCase cell; redraw
  // the preview.
  void ChangementPetit(const std::string& NomPolice, int TaillePolice, bool Gras);
  void ChangementGrand(const std::string& NomPolice, int TaillePolice, bool Gras);

  // The working copies; set once a font change was computed while the dialog is open.
  std::optional<JeuPetitsChiffres> tmpPetit;
  std::optional<JeuGrandChiffre> tmpGrand;

 private:
  // --- Controls (TForm3Controles.cpp) ---
  // Gives each caption its own Alt shortcut.
  class Raccourcis;
  // The dialog is built from tables of rows, group by group, in the order
  // the player reads it (and the captions take their shortcuts).
  void CreerControles();
  void CreerCouleurs(Raccourcis& raccourci, QBoxLayout* principal);
  void CreerTailles(Raccourcis& raccourci, QBoxLayout* principal);
  void CreerPolices(Raccourcis& raccourci, QBoxLayout* gauche);
  void CreerImpression(Raccourcis& raccourci, QBoxLayout* gauche);
  void CreerMoniteurs(QBoxLayout* bas);
  void CreerBoutons(Raccourcis& raccourci, QBoxLayout* principal);
  // A caption and its field, the label the field's buddy.
  QLineEdit* Champ(Raccourcis& raccourci, const QString& legende, const char* nom, QLabel** label = nullptr);
  // --- end of controls ---

  // Each preview is a cell of side DimCase, drawn as the cells draw.
  void PreparerMoniteur(ImageQt*& moniteur, QWidget* cadre);
  void DessinerPetits(const JeuPetitsChiffres& j);
  void DessinerGrand(const JeuGrandChiffre& j);
  // Shows the colour of a stored value in a row, as text and swatch.
  void MontrerCouleur(LigneCouleur& l, TCouleur c);

  // --- Reading "Ok" (TForm3Lecture.cpp) ---
  // The fields read as values; nothing where a field holds none.
  struct Saisie;
  // A field refused, and the message that says why.
  struct Refus {
    QLineEdit* champ;
    QString message;
  };
  Saisie LireChamps() const;
  // What was typed, in the order of the dialog; the print fields aside.
  std::optional<Refus> VerifierSaisie(const Saisie& s) const;
  // A new width decides the cell and both font sets; otherwise the sets
  // computed while the dialog was open are taken.
  void RecalculerPolices(Reglages& n, int largeur);
  std::optional<Refus> VerifierPolices(const Reglages& n) const;
  // The print fields, each a whole number at least its minimum, and the font.
  std::optional<Refus> LireImpression(const Saisie& s, Reglages& n) const;
  // Shows the message, puts the focus on the field; always false.
  bool Refuser(const Refus& refus);
  bool LireReglages(Reglages& nouveaux);
  // --- end of reading ---

  Reglages& r_;
  Dialogues& dialogues_;
  QSize ecran_;
  QWidget *cadreGrand_ = nullptr, *cadrePetit_ = nullptr;
  std::vector<QWidget*> groupePolices_;
  QColor derniereCouleur_;
};

}  // namespace quadrillo
