// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of the main window: one table, row by row in the order the
// player sees. A new command is one row.

#include <QMenuBar>
#include <vector>

#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace {

// One row of the menu bar: a menu, an item or a separator, put into the
// menu named by dans (the bar itself when null). Captions carry "&" before
// the letter Alt and a letter typed in an open menu go to.
struct Ligne {
  QMenu* TForm1::*dans = nullptr;
  const char* nom = nullptr;     // the object name; null for a separator
  const char* legende = nullptr;
  QMenu* TForm1::*menu = nullptr;      // a menu: its field
  QAction* TForm1::*action = nullptr;  // an item: its field
  void (TForm1::*gestion)() = nullptr;  // an item's command; a menu's, as it opens
  QKeySequence touches = {};
  void (*suite)(TForm1&, QMenu*) = nullptr;  // items made in a loop, after this row
};

Ligne Menu(QMenu* TForm1::*dans, const char* nom, const char* legende, QMenu* TForm1::*menu,
           void (TForm1::*aOuvrir)() = nullptr) {
  return {dans, nom, legende, menu, nullptr, aOuvrir};
}

Ligne Article(QMenu* TForm1::*dans, const char* nom, const char* legende, QAction* TForm1::*action,
              void (TForm1::*gestion)(), QKeySequence touches = {}) {
  return {dans, nom, legende, nullptr, action, gestion, touches};
}

Ligne Separateur(QMenu* TForm1::*dans) { return {dans}; }

Ligne Suite(QMenu* TForm1::*dans, void (*suite)(TForm1&, QMenu*)) {
  Ligne l{dans};
  l.suite = suite;
  return l;
}

// The six recent files, shown once there are some.
void ArticlesMRU(TForm1& f, QMenu* menu) {
  for (int i = 0; i < static_cast<int>(f.MenuMRU.size()); ++i) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QStringLiteral("MenuMRU%1").arg(i));
    QObject::connect(a, &QAction::triggered, menu, [&f, i] { f.MenuMRUClick(i); });
    a->setVisible(false);
    f.MenuMRU[static_cast<std::size_t>(i)] = a;
  }
}

// The digits of "Mettre un chiffre en évidence" are their own letters.
void ArticlesChiffres(TForm1& f, QMenu* menu) {
  for (int d = 1; d <= 9; ++d) {
    QAction* a = menu->addAction(QStringLiteral("&%1").arg(d));
    a->setObjectName(QStringLiteral("MenuChiffre%1").arg(d));
    QObject::connect(a, &QAction::triggered, menu, [&f, d] { f.MenuChiffreClick(d); });
    f.MenuChiffre[static_cast<std::size_t>(d - 1)] = a;
  }
}

void AjouterLigne(TForm1& f, const Ligne& l) {
  QMenu* dans = l.dans ? f.*l.dans : nullptr;
  if (l.suite) {
    l.suite(f, dans);
  } else if (!l.nom) {
    dans->addSeparator();
  } else if (l.menu) {
    QMenu* m = dans ? dans->addMenu(QString::fromUtf8(l.legende)) : f.menuBar()->addMenu(QString::fromUtf8(l.legende));
    m->setObjectName(QString::fromLatin1(l.nom));
    m->menuAction()->setObjectName(QString::fromLatin1(l.nom));
    if (l.gestion) QObject::connect(m, &QMenu::aboutToShow, &f, [&f, g = l.gestion] { (f.*g)(); });
    f.*l.menu = m;
  } else {
    QAction* a = dans->addAction(QString::fromUtf8(l.legende));
    a->setObjectName(QString::fromLatin1(l.nom));
    QObject::connect(a, &QAction::triggered, dans, [&f, g = l.gestion] { (f.*g)(); });
    if (!l.touches.isEmpty()) a->setShortcut(l.touches);
    f.*l.action = a;
  }
}

// The menu bar, row by row, a pair of menus at a time. The shortcuts are
// those players know from other programs, shown beside their items.
std::vector<Ligne> LignesFichierEtEdition() {
  using T = TForm1;
  return {
      Menu(nullptr, "MenuFichier", "&Fichier", &T::MenuFichier),
      Article(&T::MenuFichier, "MenuNouveau", "&Nouveau", &T::MenuNouveau, &T::MenuNouveauClick, Qt::CTRL | Qt::Key_N),
      Article(&T::MenuFichier, "MenuHasard", "Nouveau problème au &hasard", &T::MenuHasard, &T::MenuHasardClick),
      Article(&T::MenuFichier, "MenuOuvrir", "&Ouvrir", &T::MenuOuvrir, &T::MenuOuvrirClick, Qt::CTRL | Qt::Key_O),
      Menu(&T::MenuFichier, "MenuImprimer", "&Imprimer", &T::MenuImprimer),
      Article(&T::MenuImprimer, "MenuImpressionTelQuel", "Imprimer le problème &tel quel", &T::MenuImpressionTelQuel,
              &T::MenuImpressionTelQuelClick),
      Article(&T::MenuImprimer, "MenuImpressionOrigine", "Imprimer le problème à l'&origine", &T::MenuImpressionOrigine,
              &T::MenuImpressionOrigineClick),
      Article(&T::MenuImprimer, "MenuImpressionVierge", "Imprimer une grille &vierge", &T::MenuImpressionVierge,
              &T::MenuImpressionViergeClick),
      Article(&T::MenuFichier, "MenuEnregistrer", "&Enregistrer", &T::MenuEnregistrer, &T::MenuEnregistrerClick,
              Qt::CTRL | Qt::Key_S),
      Article(&T::MenuFichier, "MenuCorriger", "&Corriger le problème", &T::MenuCorriger, &T::MenuCorrigerClick),
      Article(&T::MenuFichier, "MenuEnregSous", "Enregistrer &sous", &T::MenuEnregSous, &T::MenuEnregSousClick),
      Article(&T::MenuFichier, "MenuCommentaire", "&Ajouter un commentaire", &T::MenuCommentaire,
              &T::MenuCommentaireClick),
      Article(&T::MenuFichier, "MenuColler", "Co&ller une grille", &T::MenuColler, &T::MenuCollerClick,
              Qt::CTRL | Qt::Key_V),
      Separateur(&T::MenuFichier),
      Article(&T::MenuFichier, "MenuQuitter", "&Quitter", &T::MenuQuitter, &T::MenuQuitterClick, Qt::CTRL | Qt::Key_Q),
      Separateur(&T::MenuFichier),
      Suite(&T::MenuFichier, ArticlesMRU),

      Menu(nullptr, "MenuEdition", "&Edition", &T::MenuEdition, &T::MenuEditionClick),
      Article(&T::MenuEdition, "MenuDernModif", "&Annuler dernière modification", &T::MenuDernModif,
              &T::MenuDernModifClick, Qt::CTRL | Qt::Key_Z),
      Article(&T::MenuEdition, "MenuRetablir", "&Rétablir", &T::MenuRetablir, &T::MenuRetablirClick,
              Qt::CTRL | Qt::Key_Y),
      Article(&T::MenuEdition, "MenuAnnulToutCase", "Annuler &toutes les modifications sur la case",
              &T::MenuAnnulToutCase, &T::MenuAnnulToutCaseClick),
      Article(&T::MenuEdition, "MenuCopier", "&Copier la grille", &T::MenuCopier, &T::MenuCopierClick,
              Qt::CTRL | Qt::Key_C),
  };
}

std::vector<Ligne> LignesJeuEtReprise() {
  using T = TForm1;
  return {
      Menu(nullptr, "MenuJeu", "&Jeu", &T::MenuJeu),
      Article(&T::MenuJeu, "MenuEvident", "&Calculer les chiffres évidents", &T::MenuEvident, &T::MenuEvidentClick),
      Article(&T::MenuJeu, "MenuInfoSequentiel", "Cases solubles &séquentiellement ?", &T::MenuInfoSequentiel,
              &T::MenuInfoSequentielClick),
      Article(&T::MenuJeu, "MenuTVP", "Calculer les &TVP (petits chiffres)", &T::MenuTVP, &T::MenuTVPClick),
      Menu(&T::MenuJeu, "MenuHighLight", "Mettre &un chiffre en évidence", &T::MenuHighLight),
      Suite(&T::MenuHighLight, ArticlesChiffres),
      Article(&T::MenuJeu, "MenuHighlightPlus", "Mettre &plusieurs chiffres en évidence", &T::MenuHighlightPlus,
              &T::MenuHighlightPlusClick, Qt::CTRL | Qt::Key_P),
      Menu(&T::MenuJeu, "MenuNTuples", "Rechercher les &n-Tuples...", &T::MenuNTuples),
      Article(&T::MenuNTuples, "MenuNtuplesLignes", "en &lignes", &T::MenuNtuplesLignes, &T::MenuNtuplesLignesClick),
      Article(&T::MenuNTuples, "MenuNTuplesColonnes", "en &colonnes", &T::MenuNTuplesColonnes,
              &T::MenuNTuplesColonnesClick),
      Article(&T::MenuNTuples, "MenuNTuplesSecteurs", "en &secteurs", &T::MenuNTuplesSecteurs,
              &T::MenuNTuplesSecteursClick),
      Menu(&T::MenuJeu, "MenuTechniques", "T&echniques", &T::MenuTechniques),
      Suite(&T::MenuTechniques, &T::ArticlesTechniques),
      Article(&T::MenuJeu, "MenuIndice", "&Indice", &T::MenuIndice, &T::MenuIndiceClick, Qt::Key_F2),
      Separateur(&T::MenuJeu),
      Article(&T::MenuJeu, "MenuVerifTermine", "&Vérifier fin de partie", &T::MenuVerifTermine,
              &T::MenuVerifTermineClick),
      Article(&T::MenuJeu, "MenuEvaluer", "Év&aluer le problème", &T::MenuEvaluer, &T::MenuEvaluerClick),

      Menu(nullptr, "MenuReprise", "&Points de reprise", &T::MenuReprise),
      Article(&T::MenuReprise, "MenuCreerInstantane", "&Prendre un cliché instantané", &T::MenuCreerInstantane,
              &T::MenuCreerInstantaneClick),
      Article(&T::MenuReprise, "MenuOuvrirInstantane", "&Redémarrer depuis un instantané", &T::MenuOuvrirInstantane,
              &T::MenuOuvrirInstantaneClick),
      Article(&T::MenuReprise, "MenuSupprInstantane", "&Supprimer un instantané", &T::MenuSupprInstantane,
              &T::MenuSupprInstantaneClick),
  };
}

std::vector<Ligne> LignesAide() {
  using T = TForm1;
  return {
      Menu(nullptr, "MenuAide", "&Aide", &T::MenuAide),
      Article(&T::MenuAide, "MenuModeEmploi", "&Mode d'emploi", &T::MenuModeEmploi, &T::MenuModeEmploiClick,
              Qt::Key_F1),
      Article(&T::MenuAide, "MenuConfigClavier", "Configurer &Clavier", &T::MenuConfigClavier,
              &T::MenuConfigClavierClick),
      Article(&T::MenuAide, "MenuParametres", "&Préférences", &T::MenuParametres, &T::MenuParametresClick),
      Article(&T::MenuAide, "MenuTelecharger", "&Télécharger des grilles", &T::MenuTelecharger,
              &T::MenuTelechargerClick),
      Article(&T::MenuAide, "MenuApropos", "À propos de &Quadrillo", &T::MenuApropos, &T::MenuAproposClick),
  };
}

std::vector<Ligne> LignesDesMenus() {
  std::vector<Ligne> lignes = LignesFichierEtEdition();
  for (auto&& suite : {LignesJeuEtReprise(), LignesAide()}) lignes.insert(lignes.end(), suite.begin(), suite.end());
  return lignes;
}

}  // namespace

void TForm1::CreerMenus() {
  for (const Ligne& l : LignesDesMenus()) AjouterLigne(*this, l);
  // Rétablir answers both habits, and shows only once an undo leaves something to give back.
  MenuRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  MenuRetablir->setVisible(false);

  // F10 opens the menu bar, as on Windows; Alt with the underlined letter opens its menu.
  auto* f10 = new QAction(this);
  f10->setObjectName(QStringLiteral("MenuBarreF10"));
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  addAction(f10);
  connect(f10, &QAction::triggered, this, [this] { menuBar()->setActiveAction(MenuFichier->menuAction()); });
}

}  // namespace quadrillo
