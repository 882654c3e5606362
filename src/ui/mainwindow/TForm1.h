// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the grid panel, the menus and the command handlers. The
// rules live in the core (Partie and friends); this class turns events into
// calls and outcomes into messages.

#include <QMainWindow>
#include <array>

#include "aids/NTuples.h"
#include "board/Geometrie.h"
#include "files/SecoursDisque.h"
#include "game/Jeu.h"
#include "program/Partie.h"
#include "puzzles/GenerateurProblemes.h"
#include "keys/AssistantClavier.h"
#include "keys/Clavier.h"
#include "keys/TabloTouches.h"
#include "mainwindow/QuestionsFenetre.h"
#include "mainwindow/Services.h"
#include "techniques/Indice.h"
#include "undo/TDefaire.h"

class QAction;
class QLockFile;
class QLabel;
class QMenu;
class QPainter;
class QProgressDialog;

namespace quadrillo {

class GenerationHasard;
class ImageQt;
class TForm2;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(Services services, QWidget* parent = nullptr);
  ~TForm1() override;

  Partie& Modele() { return partie_; }
  Jeu& LeJeu() { return jeu_; }
  const Services& GetServices() const { return services_; }
  ImageQt* ImageDeCase(int n) const;

  JournalDefaire& Journal() { return journal_; }
  const TablesTouches& Touches() const { return tables_; }

  // Start-up and lifecycle.
  void FormActivate();
  bool FormCloseQuery();
  void Set_Modifie() { partie_.etat.Set_Modifie(); }

  // The grid on screen.
  void AfficherGrille();
  void FormPaint(QPainter& p);
  void procAfficherLettresChiffres(QPainter& p);
  void procEffacerLettresChiffres(QPainter& p);
  int MargeGauche = 0;
  int MargeHaute = 0;

  // Keyboard: Key is a Windows virtual-key code.
  void FormKeyDown(std::uint16_t Key, bool Shift);
  void CreerTabloTouches();

  // Menu commands.
  void MenuQuitterClick();
  // --- File commands (TForm1Fichiers.cpp) ---
  void MenuNouveauClick();
  void MenuOuvrirClick();
  void MenuEnregistrerClick();
  void MenuCorrigerClick();
  void MenuEnregSousClick();
  void MenuCommentaireClick();
  void MenuMRUClick(int k);
  void ActiverMenusProbleme(bool actifs);
  // Shows the game as it stands after a transition: the game menus, the
  // caption, the snapshot counter, the recent files and the "Edition" items;
  // the status line is cleared.
  void AfficherJeu();
  // Tells the player why a transition did not happen; true when it did.
  // Recent files the store gave up are told too, once a run.
  bool Signaler(const IssueJeu& issue);
  // Says what a save wrote in the status line, without a box.
  void DireEnregistrement(const IssueJeu& issue);
  // Asks the player for a new problem file name, NomPropose offered when not
  // empty; the chosen path, or nothing when the dialog was cancelled.
  std::optional<std::string> DemanderNomFichier(const std::string& NomPropose);
  // What the game asks the player, NomPropose offered for the file name.
  QuestionsFenetre Questions(const std::string& NomPropose);
  // --- Snapshots (TForm1Instantanes.cpp) ---
  void MenuCreerInstantaneClick();
  void MenuOuvrirInstantaneClick();
  void MenuSupprInstantaneClick();
  // --- Random problems (TForm1Hasard.cpp) ---
  // The random problem on the grid as the recovery copy words it ("Moyen
  // 2026-12-21"; empty: none), and taken back from such a text.
  std::string HasardEnTexte() const;
  void ReprendreHasard(const std::string& texte);
  void MenuHasardClick();
  // A generated problem on the grid, playable at once and written at once
  // into the problems folder under its proposed name, its rating (note) as
  // its comment and beside its caption.
  void PoserProblemeAuHasard(const DefinitionNiveau& niveau, const ValeursGrille& probleme, const QString& note);
  // A random problem is being made: the grid and the menus wait for it.
  bool GenerationEnCours() const { return generation_ != nullptr; }
  // The box that offers to cancel it, once shown.
  QProgressDialog* BoiteGeneration() const;
  // The name offered at the first save: a random problem's, or none.
  std::string NomPropose() const;
  // "Évaluer le problème" (TForm1Evaluation.cpp).
  void MenuEvaluerClick();

 private:
  // The save itself: nothing when it was refused, abandoned or failed (the
  // player has been told), 0 when the problem file was written, n when
  // snapshot n was.
  std::optional<int> Enregistrer();
  // The question before a modified grid is replaced; true to go on. "Oui"
  // goes on only once the grid is saved.
  bool QuestionAvantDeQuitter();
  // Opens the problem file, then offers to resume its newest snapshot; on
  // failure the file names stay as they were.
  bool OuvrirProbleme(const std::string& chemin);
  void ProposerReprise();
  // Says the game cannot be saved and asks whether to go on all the same
  // (suite: the question); true for "Oui", the game kept otherwise.
  bool ContinuerSansEnregistrer(const QString& suite);
  // Shows the snapshot dialog in mode once the problem is known to have
  // snapshots; true when the player confirmed a choice.
  bool PreparerDialogueInstantanes(TForm2& dialogue, int mode);

 public:
  // --- Printing (TForm1Impression.cpp) ---
  void MenuImpressionTelQuelClick();
  void MenuImpressionOrigineClick();
  void MenuImpressionViergeClick();
  // --- Undo and redo (TForm1.cpp) ---
  void MenuEditionClick();
  void MenuDernModifClick();
  void MenuAnnulToutCaseClick();
  void MenuRetablirClick();
  // --- Aids (TForm1Aides.cpp) ---
  void MenuEvidentClick();
  void MenuInfoSequentielClick();
  void MenuTVPClick();
  void MenuChiffreClick(int chiffre);
  void MenuHighlightPlusClick();
  void MenuNtuplesLignesClick() { NTuples(EnLigne); }
  void MenuNTuplesColonnesClick() { NTuples(EnColonne); }
  void MenuNTuplesSecteursClick() { NTuples(EnSecteur); }
  void MenuVerifTermineClick();
  void NTuples(int sens);
  // --- Techniques and the hint (TForm1Techniques.cpp) ---
  // rang: the technique's row in TableDesTechniques.
  void MenuTechniqueClick(int rang);
  void MenuIndiceClick();
  // The items of "Techniques", one per row of the table.
  static void ArticlesTechniques(TForm1& f, QMenu* menu);
  // --- end of techniques ---
  // Shows the text an aid handed back, if any.
  void Annoncer(const std::optional<std::string>& message);
  // --- Keyboard wizard (TForm1Clavier.cpp) ---
  // Runs the keyboard wizard, then puts the keys it collected into the
  // settings, rebuilds the key tables and writes the store.
  void MenuConfigClavierClick();
  // --- Import (TForm1Import.cpp) ---
  void MenuTelechargerClick();
  // --- Preferences (TForm1Parametres.cpp) ---
  void MenuParametresClick();
  // After the store was read: sizes the program cannot draw go back to their defaults.
  void VerifierTaillesLues();
  // The widest window the screens can show.
  static int LargeurEcranMax();
  // At start: a stored window the screen cannot show whole takes the widest
  // width that fits, for this run only (the store keeps its width).
  void AjusterALEcran();
  // The room a window of ours has on the screen's available area zone, less
  // its title bar and frame: the frame as drawn once known, and never less
  // than the estimate that start-up goes by, so that a width the preferences
  // take is never fitted down at the next start.
  QSize PlaceALEcran(const QRect& zone) const;
  // --- Help and About (TForm1Aide.cpp) ---
  void MenuModeEmploiClick();
  void MenuAproposClick();
  // The folder of the guide shipped with the program, and the address
  // "Mode d'emploi" opens: the build's help address, or that guide.
  QString DossierModeEmploi() const;
  QUrl AdresseModeEmploi() const;

  // --- Grid text on the clipboard (TForm1PressePapiers.cpp) ---
  void MenuCopierClick();
  void MenuCollerClick();
  // --- Recovery copy of a game in progress (TForm1Secours.cpp) ---
  // Takes this program's recovery slot and offers back a copy left by a
  // crash; true when the player took it back.
  bool DemarrerSecours();
  // Has the copy written while the problem is modified (on the copy's own
  // thread: this returns at once), removes it once it is not.
  void EntretenirSecours();
  // Removes the copy at once: the game was saved, replaced or closed on purpose.
  void OublierSecours();
  // Waits until the copy asked last is on the disk (tests, measures).
  void AttendreSecours();
  const std::filesystem::path& FichierSecours() const { return fichierSecours_; }
  // True once the grid exists and what the start asks (a game to take back,
  // the file named on the command line) has been dealt with.
  bool DemarrageFini() const { return demarrageFini_; }

  // Shows the recent files of the settings as the six items.
  void AfficherMRU();

  // Controls, named as the program's design names them.
  QWidget* Panel1 = nullptr;
  QLabel* LblSdqi = nullptr;
  QLabel* CptSdqi = nullptr;
  // The window's status line, beside the counter: what the last save wrote.
  QLabel* LblStatut = nullptr;
  QMenu *MenuFichier = nullptr, *MenuImprimer = nullptr, *MenuEdition = nullptr, *MenuJeu = nullptr,
        *MenuHighLight = nullptr, *MenuNTuples = nullptr, *MenuReprise = nullptr, *MenuAide = nullptr;
  QAction *MenuNouveau = nullptr, *MenuHasard = nullptr, *MenuOuvrir = nullptr, *MenuImpressionTelQuel = nullptr,
          *MenuImpressionOrigine = nullptr, *MenuImpressionVierge = nullptr, *MenuEnregistrer = nullptr,
          *MenuCorriger = nullptr, *MenuEnregSous = nullptr, *MenuCommentaire = nullptr, *MenuQuitter = nullptr;
  std::array<QAction*, 6> MenuMRU{};
  QAction *MenuDernModif = nullptr, *MenuAnnulToutCase = nullptr, *MenuCopier = nullptr, *MenuColler = nullptr;
  QAction* MenuRetablir = nullptr;
  QAction *MenuEvident = nullptr, *MenuInfoSequentiel = nullptr, *MenuTVP = nullptr, *MenuHighlightPlus = nullptr,
          *MenuNtuplesLignes = nullptr, *MenuNTuplesColonnes = nullptr, *MenuNTuplesSecteurs = nullptr,
          *MenuVerifTermine = nullptr;
  std::array<QAction*, 9> MenuChiffre{};
  QMenu* MenuTechniques = nullptr;
  std::vector<QAction*> MenuTechnique;
  QAction* MenuIndice = nullptr;
  QAction* MenuEvaluer = nullptr;
  QAction *MenuCreerInstantane = nullptr, *MenuOuvrirInstantane = nullptr, *MenuSupprInstantane = nullptr;
  QAction *MenuModeEmploi = nullptr, *MenuConfigClavier = nullptr, *MenuParametres = nullptr,
          *MenuTelecharger = nullptr, *MenuApropos = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;

 private:
  void FormCreate();
  void CreerMenus();
  void CaseMouseDown(QWidget* image, int x, int y);

  class Actions;

  Services services_;
  JournalDefaire journal_;
  Partie partie_;
  Jeu jeu_{partie_, *services_.magasin, &journal_, services_.operations};
  TablesTouches tables_;
  TuplesTrouves tuples_;
  Indice indice_;
  std::unique_ptr<ActionsClavier> actions_;
  std::array<ImageQt*, 81> images_{};
  // Offers back one copy left by a crash; true when the player took it back,
  // which then moves into this program's slot.
  bool ReprendreSecours(const std::filesystem::path& copie);
  // Recovery copy: the slot's lock, the copy's path, its writer (declared
  // last: it stops before the slot is let go).
  std::unique_ptr<QLockFile> verrouSecours_;
  std::filesystem::path fichierSecours_;
  std::unique_ptr<EcrivainSecours> ecrivainSecours_;
  bool demarrageFini_ = false;
  // The sizes the store holds, while the window runs at a width fitted to the
  // screen: what the wizard writes back.
  std::optional<Reglages> taillesStockees_;
  // The random problem on the grid, until it is saved or replaced.
  struct ProblemeAuHasardEnCours {
    const DefinitionNiveau* niveau;
    int annee, mois, jour;
  };
  std::optional<ProblemeAuHasardEnCours> hasard_;
  std::optional<std::uint64_t> graines_;  // the seed of the next random problem
  std::unique_ptr<GenerationHasard> generation_;
  void RecevoirProbleme(const DefinitionNiveau& niveau, const ProblemeGenere& resultat);

  // --- Keyboard wizard ---
  // Outlives each run of the wizard's window: codes collected by one run stay
  // for the next.
  AssistantClavier assistant_;
  // First use: the wizard opens right after the first paint.
  bool ouvrirAssistant_ = false;
  bool secoursSignale_ = false;  // a recovery copy that could not be written was reported
  // The settings were said not written: recent files given up stay unsaid.
  bool reglagesNonEnregistresDit_ = false;
  // --- end of keyboard wizard ---
};

}  // namespace quadrillo
