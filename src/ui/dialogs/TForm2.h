// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one modal dialog that serves five purposes, chosen by its mode (Tag):
// reopen a snapshot, delete snapshots, About, edit the comment, choose digits
// to highlight. The caller creates it, sets its inputs, shows it through
// Dialogues::Executer, reads the results after an OK result and destroys it.
// It never runs a modal loop or a message box itself.

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quadrillo {

inline constexpr int ChoixInstantane = 1;
inline constexpr int SupprInstantane = 2;
inline constexpr int APropos = 3;
inline constexpr int Commentaire = 4;
inline constexpr int HighLightPlusieurs = 5;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The mode, set before showing.
  int Tag = 0;

  // Inputs. SetFichierDeBase: the problem file whose folder holds the
  // snapshots (modes 1, 2). SetDossierImages: the folder of Quadrillo.png and
  // copyleft.png, with or without its trailing separator (mode 3). SetMemo:
  // the comment, lines separated by CR LF or LF (mode 4).
  void SetNomProbleme(const QString& nom) { NomProbleme = nom; }
  void SetFichierDeBase(const QString& chemin) { NomFichierDeBase = chemin; }
  void SetDossierImages(const QString& dossier) { NomDossierImages = dossier; }
  void SetMemo(const QString& texte) { TheMemo = texte; }

  // Results, valid after an OK result.
  // Mode 1: the chosen snapshot's file name without folder and extension,
  // empty when there was none to choose.
  QString GetFichierAOuvrir() const { return FicAOuvrir; }
  // Mode 4: each line of the editor followed by CR LF; empty for no text.
  // Unchanged from SetMemo when cancelled.
  QString GetMemo() const { return TheMemo; }
  // Mode 2: the names (no folder, no extension) of the snapshots to delete;
  // empty when cancelled.
  QStringList FicsASuppr;
  // Mode 5: entry k for the digit k + 1; all false when cancelled.
  std::array<bool, 9> ChiffresASelectionner{};
  bool ChiffresDoiventEtreSeuls = false;

  // Builds the mode's controls once; runs by itself when the dialog is shown.
  // Public so that a scripted Executer can prepare a dialog it never shows.
  void FormActivate();

  // Handlers, public so that a test can drive them as the player would.
  void BtOkClick();
  void btAnnulClick();
  // The close box (and Escape): runs the clean-up of "Annuler" unless "Ok" or
  // "Annuler" already ran one. Closing is always allowed.
  bool FormCloseQuery();
  void Timer1Timer();

  // The About box's version line: "Version : ", the version, " du " and the date.
  static QString LigneVersion();

  void setVisible(bool visible) override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void PremiereActivation();
  void ListerInstantanes();
  void CreerTitre(const QString& texte);
  void ElargirAuxLegendes();
  void CreerBoutonsInstantanes();
  void CreerCasesInstantanes();
  void CreerImages();
  void CreerMemo();
  void CreerCasesChiffres();
  void NettoyerAnnulation();
  void DetruireControles();

  void BoutonClick(int i);
  void CaseChangeClick(int i, bool coche);
  void CaseChangeClickHighLight(int i, bool coche);

  // The About text panel, drawn on the dialog's surface once the timer fired.
  void DessinerAPropos(QPainter& p);

  QString NomFichierDeBase;
  QString NomProbleme;
  QString FicAOuvrir;
  QString TheMemo;
  QString NomDossierImages;

  // Snapshot names without their extension, in display order (at most nine),
  // and what each button says of them.
  QStringList listeFichiersSdqi;
  QStringList legendesSdqi;

  QPushButton* btAnnul = nullptr;
  QPushButton* BtOk = nullptr;
  QTimer* Timer1 = nullptr;
  QLabel* Titre = nullptr;
  std::array<QRadioButton*, 9> BoutonRadio{};
  std::array<QCheckBox*, 9> BoutonCase{};
  QCheckBox* BoutonSeul = nullptr;
  QLabel* Logo = nullptr;
  QLabel* Copyleft = nullptr;
  QPlainTextEdit* MonMemo = nullptr;
  int NbBoutons = 0;
  bool Activation = true;
  bool AnnulationFaite = false;
  bool AProposADessiner = false;
};

}  // namespace quadrillo
