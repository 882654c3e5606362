// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLockFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <algorithm>

#include "aids/Couleurs.h"
#include "aids/Verifications.h"
#include "board/Geometrie.h"
#include "board/ImageQt.h"
#include "dialogs/DetailsFichiers.h"
#include "disk/CheminTexte.h"
#include "keys/CodesTouches.h"
#include "mainwindow/GenerationHasard.h"
#include "program/TextesFichiers.h"
#include "settings/StockageReglages.h"

namespace quadrillo {

namespace {

const QString messPremierUsage = QStringLiteral(
    "C'est la première fois que vous utilisez ce programme : les touches d'un clavier courant marchent déjà "
    "(chiffres, pavé numérique, flèches, Tab, Retour arrière, Suppr).\nLa Configuration du clavier va s'ouvrir pour "
    "apprendre celles du vôtre ; Échap la referme sans rien changer (vous la retrouverez dans le menu Aide > "
    "Configurer Clavier)");

// The window's client area: it paints the column letters and row digits
// around the grid panel.
class FondFenetre : public QWidget {
 public:
  explicit FondFenetre(TForm1* form) : QWidget(form), form_(form) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    form_->FormPaint(p);
  }

 private:
  TForm1* form_;
};

// Whether the key is one of the item's shortcuts.
bool EstRaccourci(const QKeyEvent& touche, const QAction* article) {
  const QKeySequence sequence(touche.keyCombination());
  const QList<QKeySequence> raccourcis = article->shortcuts();
  return std::find(raccourcis.begin(), raccourcis.end(), sequence) != raccourcis.end();
}

}  // namespace

// What the key dispatch calls of the aids.
class TForm1::Actions : public ActionsClavier {
 public:
  explicit Actions(TForm1& form) : form_(form) {}
  void mettreEnSurbrillance(TCase& cellule, std::uint16_t Key) override { cellule.mettreEnSurbrillance(Key); }
  bool RechercherSiYaDesSequentiels() override { return quadrillo::RechercherSiYaDesSequentiels(form_.partie_); }
  std::optional<std::string> NTuples(int sens) override {
    return quadrillo::NTuples(form_.partie_, sens, form_.tuples_, AfficherCouleurs);
  }

 private:
  TForm1& form_;
};

TForm1::TForm1(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)), actions_(std::make_unique<Actions>(*this)) {
  services_.dialogues->SetParent(this);
  // Every cell records its edits here: set before any cell exists.
  partie_.journal = &journal_;
  setCentralWidget(new FondFenetre(this));
  Panel1 = new QWidget(centralWidget());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  QPalette noir = Panel1->palette();
  noir.setColor(QPalette::Window, Qt::black);
  Panel1->setPalette(noir);
  LblSdqi = new QLabel(QStringLiteral("clichés="), centralWidget());
  LblSdqi->setObjectName(QStringLiteral("LblSdqi"));
  CptSdqi = new QLabel(QStringLiteral("0"), centralWidget());
  CptSdqi->setObjectName(QStringLiteral("CptSdqi"));
  LblStatut = new QLabel(centralWidget());
  LblStatut->setObjectName(QStringLiteral("LblStatut"));
  CreerMenus();
  FormCreate();
  FormActivate();
  // The cells exist before the window is shown: its first paint draws them
  // once, complete.
  AfficherGrille();
  // The window sees every key before its controls, Tab included.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  // Its thread is stopped and joined before anything it reports to goes.
  generation_.reset();
  qApp->removeEventFilter(this);
  services_.magasin->SurVerrouOccupe = nullptr;
  // The cells own their images: release them while the panel still exists.
  partie_.LibererCases();
}

ImageQt* TForm1::ImageDeCase(int n) const { return images_[static_cast<size_t>(n)]; }

void TForm1::FormCreate() {
  EtatProgramme& e = partie_.etat;
  e.DossierApplication = services_.dossierProgramme;
  e.DossierDocuments = services_.dossierDocuments;
  if (!services_.argumentsBruts.empty())
    e.LigneCommande = services_.argumentsBruts.front();
  else if (!services_.arguments.isEmpty())
    e.LigneCommande = TexteDeChemin(VersChemin(services_.arguments.front()));
  PreparerDossiers(e.DossierDocuments, e.DossierApplication);

  setWindowTitle(QStringLiteral("Quadrillo"));
  journal_.Vider();
  MenuEdition->menuAction()->setEnabled(false);
  MenuJeu->menuAction()->setEnabled(false);
  MenuReprise->menuAction()->setEnabled(false);

  // Said once a run: a copy that stays stuck would say it at every write.
  services_.magasin->SurVerrouOccupe = [this, dit = false]() mutable {
    if (std::exchange(dit, true)) return;
    reglagesNonEnregistresDit_ = true;  // this says it already, and for as long as it lasts
    services_.dialogues->Message(
        QStringLiteral("Les réglages n'ont pas pu être enregistrés : un autre Quadrillo ouvert garde leur fichier "
                       "verrouillé. Tant que cela dure, les réglages changés ne valent que jusqu'à la fermeture du "
                       "programme."));
  };
  const bool premierUsage = CreerRegistre(partie_.reglages, *services_.magasin);
  if (!premierUsage) ChargerRegistre(partie_.reglages, *services_.magasin);
  VerifierTaillesLues();
  AjusterALEcran();
  AfficherMRU();

  // The standard keys play at once, before any wizard; a store whose wizard
  // was left early gets them back for the keys it left dead.
  CompleterClavier(partie_.reglages);
  CreerTabloTouches();
  // The message, then the wizard, come once the window is up.
  ouvrirAssistant_ = premierUsage;
}

void TForm1::CreerTabloTouches() { quadrillo::CreerTabloTouches(partie_.reglages, tables_); }

bool TForm1::eventFilter(QObject* objet, QEvent* event) {
  // NOTE: a hidden action's shortcut does not fire, and the undo and redo
  // items are shown or hidden only when the menu opens: bring them up to date
  // before Qt matches Ctrl+Z or Ctrl+Y against the shortcuts.
  if (event->type() == QEvent::ShortcutOverride && MenuRetablir) {
    const auto& touche = *static_cast<QKeyEvent*>(event);
    if (EstRaccourci(touche, MenuDernModif) || EstRaccourci(touche, MenuRetablir)) MenuEditionClick();
  }
  // Qt's own dialogs open file dialogs of their own (the printer's output
  // file): French details for them too.
  if (event->type() == QEvent::Show)
    if (auto* fichiers = qobject_cast<QFileDialog*>(objet); fichiers && !fichiers->proxyModel())
      DetailsEnFrancais(*fichiers);
  if (event->type() != QEvent::KeyPress || !objet->isWidgetType() || QApplication::activeModalWidget()) return false;
  auto* cible = static_cast<QWidget*>(objet);
  if (cible->window() != this) return false;
  // The grid waits for the random problem being made.
  if (generation_) return true;
  // A key travels from the focus widget up to the window: take it once, at
  // its first receiver.
  QWidget* focus = QApplication::focusWidget();
  bool premier = focus && focus->window() == this ? cible == focus : cible == this;
  if (focus && focus == menuBar()) {
    // The menu bar holds the keyboard (Alt, or a menu left by Escape): its
    // own keys move along it. One it leaves comes up to the window and is
    // the grid's: the bar lets the keyboard go, as the player meant. A
    // modifier alone stays the bar's (Alt again leaves it).
    const int k = static_cast<QKeyEvent*>(event)->key();
    const bool modificateur = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt ||
                              k == Qt::Key_AltGr || k == Qt::Key_Meta || k == Qt::Key_CapsLock;
    if (cible != this || modificateur) return false;
    focus->clearFocus();
    premier = true;
  }
  if (!premier) return false;
  auto* touche = static_cast<QKeyEvent*>(event);
  // Ctrl with a key is a command, never a key of the grid (a player who taught
  // "x" must not strike a digit with Ctrl+X). Ctrl with Alt is AltGr on Windows.
  const Qt::KeyboardModifiers m = touche->modifiers();
  if (m.testFlag(Qt::ControlModifier) && !m.testFlag(Qt::AltModifier)) return false;
  FormKeyDown(CodeVirtuel(*touche), touche->modifiers().testFlag(Qt::ShiftModifier));
  return touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab;
}

void TForm1::FormKeyDown(std::uint16_t Key, bool Shift) {
  const ResultatClavier r = quadrillo::FormKeyDown(partie_, tables_, *actions_, Key, Shift);
  if (!r.message.empty()) services_.dialogues->Message(QString::fromStdString(r.message));
}

namespace {

// A caption of the journal with its underlined letter: the first letter of
// its word mot ("Annuler", "Rétablir", "toutes"), the first one without it.
QString AvecLettre(const std::string& legende, const char* mot) {
  QString texte = QString::fromStdString(legende);
  const qsizetype ou = texte.indexOf(QString::fromUtf8(mot));
  return texte.insert(ou < 0 ? 0 : ou, QLatin1Char('&'));
}

}  // namespace

void TForm1::MenuEditionClick() {
  const ArticlesEdition a = journal_.MenuEditionClick(partie_);
  MenuDernModif->setVisible(a.MenuDernModif.Visible);
  if (a.MenuDernModif.Visible) MenuDernModif->setText(AvecLettre(a.MenuDernModif.Caption, "Annuler"));
  MenuAnnulToutCase->setVisible(a.MenuAnnulToutCase.Visible);
  if (a.MenuAnnulToutCase.Visible) MenuAnnulToutCase->setText(AvecLettre(a.MenuAnnulToutCase.Caption, "toutes"));
  MenuRetablir->setVisible(a.MenuRetablir.Visible);
  if (a.MenuRetablir.Visible) MenuRetablir->setText(AvecLettre(a.MenuRetablir.Caption, "Rétablir"));
}

void TForm1::MenuDernModifClick() {
  if (partie_.CasesCreees()) journal_.MenuDernModifClick(partie_);
}

void TForm1::MenuAnnulToutCaseClick() {
  if (partie_.CasesCreees()) journal_.MenuAnnulToutCaseClick(partie_);
}

void TForm1::MenuRetablirClick() {
  if (partie_.CasesCreees()) journal_.MenuRetablirClick(partie_);
}

void TForm1::AfficherMRU() {
  for (int i = 0; i < NbMRU; ++i) {
    const std::string& chemin = partie_.reglages.MRU[i];
    MenuMRU[i]->setVisible(!chemin.empty());
    // "&" in a problem's name is shown, not taken for the item's underlined letter.
    if (!chemin.empty())
      MenuMRU[i]->setText(QString::fromStdString(ExtractNomProbleme(chemin)).replace(QLatin1Char('&'), QStringLiteral("&&")));
  }
}

void TForm1::FormActivate() {
  // The player cannot resize the window: only the preferences change its size.
  setFixedSize(partie_.reglages.TailleHorizontaleForm, partie_.reglages.TailleVerticaleForm);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QMainWindow::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize voulue(partie_.reglages.TailleHorizontaleForm, partie_.reglages.TailleVerticaleForm);
  if (size() != voulue) FormActivate();
}

bool TForm1::FormCloseQuery() {
  if (!partie_.etat.ProblemeModifie) return true;
  if (jeu_.InstantanesAuMaximum()) return ContinuerSansEnregistrer(QStringLiteral("Quitter sans l'enregistrer ?"));
  const int r = services_.dialogues->Question(QStringLiteral("Fermeture du problème"),
                                              QStringLiteral("Voulez-vous sauvegarder ?"),
                                              {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")});
  if (r == 0) {
    // The save command closes the window again once the problem is written.
    partie_.etat.FermetureDemandee = true;
    MenuEnregistrerClick();
    return false;
  }
  return r == 1;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    // Saved, or left unsaved on purpose: nothing to recover.
    OublierSecours();
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::MenuQuitterClick() { close(); }

void TForm1::AfficherGrille() {
  const Reglages& r = partie_.reglages;
  EtatProgramme& e = partie_.etat;
  const MesuresGrille m{r.DimCase, r.dimBord, r.dimEtroit, r.dimLarge, r.dimBordRight};
  const int cote = CotePanneau(m);
  MargeHaute = 13;
  // Centred a little right, but never past the window's right edge (narrow windows).
  MargeGauche = std::min((r.TailleHorizontaleForm - cote) / 2 + 3, r.TailleHorizontaleForm - cote);
  Panel1->setGeometry(MargeGauche, MargeHaute, cote, cote);

  if (partie_.CasesCreees()) {
    // A new layout moves and resizes the cells' images; the cells keep their
    // state, and their cursor point goes back to the start as in a new cell.
    // The caller redraws them.
    for (int n = 0; n < 81; ++n) {
      images_[n]->Placer(PositionCase(m, ColonneDe(n)), PositionCase(m, LigneDe(n)), r.DimCase);
      partie_.Case(n).Set_Coordonnees(0, 0);
    }
  } else {
    for (int n = 0; n < 81; ++n) {
      auto* image = new ImageQt(Panel1, n, PositionCase(m, ColonneDe(n)), PositionCase(m, LigneDe(n)), r.DimCase);
      image->SurClic([this](QWidget* img, int x, int y) { CaseMouseDown(img, x, y); });
      images_[n] = image;
      partie_.CreerCase(n, std::unique_ptr<ImageCase>(image));
    }
  }

  if (e.PremiereCreation) {
    e.CaseActive = 0;
    partie_.Case(0).Set_Coordonnees(0, 0);
    partie_.Case(0).Set_Cursor(true);
    e.PremiereCreation = false;
  }

  const int haut = Panel1->y() + Panel1->height() + 5;
  LblSdqi->adjustSize();
  LblSdqi->move(5, haut);
  CptSdqi->adjustSize();
  CptSdqi->move(LblSdqi->width() + 7, haut);
  LblStatut->setGeometry(CptSdqi->x() + 40, haut, qMax(0, width() - CptSdqi->x() - 45), LblSdqi->height());
}

void TForm1::FormPaint(QPainter& p) {
  if (partie_.etat.PremierAffichage) {
    partie_.etat.PremierAffichage = false;
    // NOTE: each may ask the player: right after this first paint, not inside
    // it, where a message box would run its modal loop within the paint event.
    // A game taken back after a crash comes before the file named at start.
    // The recovery slot's lock (a write to the disk) waits until the window
    // is drawn.
    QTimer::singleShot(0, this, [this] {
      EtatProgramme& etat = partie_.etat;
      if (ouvrirAssistant_) {
        ouvrirAssistant_ = false;
        services_.dialogues->Message(messPremierUsage);
        MenuConfigClavierClick();
      }
      if (DemarrerSecours()) etat.LigneCommande.clear();
      if (!etat.LigneCommande.empty()) MenuOuvrirClick();
      demarrageFini_ = true;
    });
  }
  // NOTE: Qt paints the background under every paint: the blanks that erase
  // the letters (procEffacerLettresChiffres) would only paint it over itself,
  // and their font costs the first paint a font search.
  if (partie_.reglages.AfficherlettresChiffres) procAfficherLettresChiffres(p);
}

namespace {

QFont PoliceLettres() {
  QFont f(QStringLiteral("Segoe UI"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(ImageQt::PixelsDePoints(9));
  return f;
}

// Draws a text with its top-left corner at (x, y) over the window's background.
void TexteSurFond(QPainter& p, const QWidget* fond, int x, int y, const QString& texte) {
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(fond->palette().color(QPalette::Window));
  p.drawText(QPoint(x, y + p.fontMetrics().ascent()), texte);
}

}  // namespace

void TForm1::procAfficherLettresChiffres(QPainter& p) {
  p.setFont(PoliceLettres());
  p.setPen(Qt::black);
  const QRect g = Panel1->geometry();
  for (int n = 0; n < 81; ++n) {
    const int ligne = LigneDe(n), colonne = ColonneDe(n);
    if (ligne == 0)
      TexteSurFond(p, centralWidget(), g.left() + (g.width() / 9) * colonne + g.width() / 18 - 3,
                   partie_.reglages.EspaceLettreAvecGrille, QString(QChar('A' + colonne)));
    if (colonne == 0)
      TexteSurFond(p, centralWidget(), g.left() - 10, g.top() + (g.height() / 9) * ligne + g.height() / 18 - 7,
                   QString(QChar('1' + ligne)));
  }
}

void TForm1::procEffacerLettresChiffres(QPainter& p) {
  p.setFont(PoliceLettres());
  p.setPen(Qt::black);
  const QRect g = Panel1->geometry();
  const QString blanc = QStringLiteral("   ");
  for (int n = 0; n < 81; ++n) {
    const int ligne = LigneDe(n), colonne = ColonneDe(n);
    if (ligne == 0)
      TexteSurFond(p, centralWidget(), g.left() + (g.width() / 9) * colonne + g.width() / 18 - 2, 1, blanc);
    if (colonne == 0)
      TexteSurFond(p, centralWidget(), g.left() - 8, g.top() + (g.height() / 9) * ligne + g.height() / 18 - 7, blanc);
  }
}

void TForm1::CaseMouseDown(QWidget* image, int x, int y) {
  quadrillo::CaseMouseDown(partie_, NumeroDeCaseDeLImage(image->objectName().toStdString()), x, y);
}

}  // namespace quadrillo
