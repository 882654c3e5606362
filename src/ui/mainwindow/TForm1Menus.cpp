// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of the main window, item by item in the order the player sees.

#include <QHash>
#include <QMenuBar>

#include "mainwindow/TForm1.h"

namespace quadrillo {

namespace {

template <typename F>
QAction* Item(QMenu* menu, const char* nom, const QString& texte, F&& gestion) {
  QAction* a = menu->addAction(texte);
  a->setObjectName(QString::fromLatin1(nom));
  QObject::connect(a, &QAction::triggered, menu, std::forward<F>(gestion));
  return a;
}

QMenu* SousMenu(QMenu* parent, const char* nom, const QString& texte) {
  QMenu* m = parent->addMenu(texte);
  m->setObjectName(QString::fromLatin1(nom));
  m->menuAction()->setObjectName(QString::fromLatin1(nom));
  return m;
}

QMenu* MenuPrincipal(QMenuBar* barre, const char* nom, const QString& texte) {
  QMenu* m = barre->addMenu(texte);
  m->setObjectName(QString::fromLatin1(nom));
  m->menuAction()->setObjectName(QString::fromLatin1(nom));
  return m;
}

// The underlined letter of each caption, for Alt with the letter and for a
// letter typed in an open menu. A caption that was changed keeps its text.
void SoulignerLettres(QMenuBar* barre) {
  static const std::pair<const char*, const char*> lettres[] = {
      {"MenuFichier", "&Fichier"},
      {"MenuNouveau", "&Nouveau"},
      {"MenuOuvrir", "&Ouvrir"},
      {"MenuImprimer", "&Imprimer"},
      {"MenuImpressionTelQuel", "Imprimer le problème &tel quel"},
      {"MenuImpressionOrigine", "Imprimer le problème à l'&origine"},
      {"MenuImpressionVierge", "Imprimer une grille &vierge"},
      {"MenuEnregistrer", "&Enregistrer"},
      {"MenuCorriger", "&Corriger le problème"},
      {"MenuEnregSous", "Enregistrer &sous"},
      {"MenuCommentaire", "&Ajouter un commentaire"},
      {"MenuColler", "Co&ller une grille"},
      {"MenuQuitter", "&Quitter"},
      {"MenuEdition", "&Edition"},
      {"MenuCopier", "&Copier la grille"},
      {"MenuJeu", "&Jeu"},
      {"MenuEvident", "&Calculer les chiffres évidents"},
      {"MenuInfoSequentiel", "Cases solubles &séquentiellement ?"},
      {"MenuTVP", "Calculer les &TVP (petits chiffres)"},
      {"MenuHighLight", "Mettre &un chiffre en évidence"},
      {"MenuHighlightPlus", "Mettre &plusieurs chiffres en évidence"},
      {"MenuNTuples", "Rechercher les &n-Tuples..."},
      {"MenuNtuplesLignes", "en &lignes"},
      {"MenuNTuplesColonnes", "en &colonnes"},
      {"MenuNTuplesSecteurs", "en &secteurs"},
      {"MenuVerifTermine", "&Vérifier fin de partie"},
      {"MenuReprise", "&Points de reprise"},
      {"MenuCreerInstantane", "&Prendre un cliché instantané"},
      {"MenuOuvrirInstantane", "&Redémarrer depuis un instantané"},
      {"MenuSupprInstantane", "&Supprimer un instantané"},
      {"MenuAide", "&Aide"},
      {"MenuModeEmploi", "&Mode d'emploi"},
      {"MenuConfigClavier", "Configurer &Clavier"},
      {"MenuParametres", "&Préférences"},
      {"MenuTelecharger", "&Télécharger des grilles"},
      {"MenuApropos", "À propos de &Quadrillo"},
  };
  QHash<QString, QString> parNom;
  for (const auto& [nom, legende] : lettres) parNom.insert(QString::fromLatin1(nom), QString::fromUtf8(legende));
  QList<QAction*> actions = barre->actions();
  while (!actions.isEmpty()) {
    QAction* a = actions.takeFirst();
    const QString legende = parNom.value(a->objectName());
    if (!legende.isEmpty() && QString(legende).remove(QLatin1Char('&')) == a->text()) a->setText(legende);
    if (QMenu* sous = a->menu()) actions += sous->actions();
  }
  // The digits of "Mettre un chiffre en évidence" are their own letters.
  for (int d = 1; d <= 9; ++d)
    if (QAction* a = barre->findChild<QAction*>(QStringLiteral("MenuChiffre%1").arg(d)))
      a->setText(QStringLiteral("&%1").arg(d));
}

}  // namespace

void TForm1::CreerMenus() {
  QMenuBar* barre = menuBar();

  MenuFichier = MenuPrincipal(barre, "MenuFichier", QStringLiteral("Fichier"));
  MenuNouveau = Item(MenuFichier, "MenuNouveau", QStringLiteral("Nouveau"), [this] { MenuNouveauClick(); });
  MenuOuvrir = Item(MenuFichier, "MenuOuvrir", QStringLiteral("Ouvrir"), [this] { MenuOuvrirClick(); });
  MenuImprimer = SousMenu(MenuFichier, "MenuImprimer", QStringLiteral("Imprimer"));
  MenuImpressionTelQuel = Item(MenuImprimer, "MenuImpressionTelQuel", QStringLiteral("Imprimer le problème tel quel"),
                               [this] { MenuImpressionTelQuelClick(); });
  MenuImpressionOrigine = Item(MenuImprimer, "MenuImpressionOrigine",
                               QStringLiteral("Imprimer le problème à l'origine"), [this] { MenuImpressionOrigineClick(); });
  MenuImpressionVierge = Item(MenuImprimer, "MenuImpressionVierge", QStringLiteral("Imprimer une grille vierge"),
                              [this] { MenuImpressionViergeClick(); });
  MenuEnregistrer = Item(MenuFichier, "MenuEnregistrer", QStringLiteral("Enregistrer"), [this] { MenuEnregistrerClick(); });
  MenuCorriger = Item(MenuFichier, "MenuCorriger", QStringLiteral("Corriger le problème"), [this] { MenuCorrigerClick(); });
  MenuEnregSous = Item(MenuFichier, "MenuEnregSous", QStringLiteral("Enregistrer sous"), [this] { MenuEnregSousClick(); });
  MenuCommentaire = Item(MenuFichier, "MenuCommentaire", QStringLiteral("Ajouter un commentaire"),
                         [this] { MenuCommentaireClick(); });
  MenuColler = Item(MenuFichier, "MenuColler", QStringLiteral("Coller une grille"), [this] { MenuCollerClick(); });
  MenuFichier->addSeparator();
  MenuQuitter = Item(MenuFichier, "MenuQuitter", QStringLiteral("Quitter"), [this] { MenuQuitterClick(); });
  MenuFichier->addSeparator();
  for (int i = 0; i < 6; ++i) {
    const QByteArray nom = "MenuMRU" + QByteArray::number(i);
    MenuMRU[i] = Item(MenuFichier, nom.constData(), QString(), [this, i] { MenuMRUClick(i); });
    MenuMRU[i]->setVisible(false);
  }

  MenuEdition = MenuPrincipal(barre, "MenuEdition", QStringLiteral("Edition"));
  connect(MenuEdition, &QMenu::aboutToShow, this, [this] { MenuEditionClick(); });
  MenuDernModif = Item(MenuEdition, "MenuDernModif", QStringLiteral("Annuler dernière modification"),
                       [this] { MenuDernModifClick(); });
  // Hidden until an undo leaves something to give back.
  MenuRetablir = Item(MenuEdition, "MenuRetablir", QStringLiteral("Rétablir"), [this] { MenuRetablirClick(); });
  MenuRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  MenuRetablir->setVisible(false);
  MenuAnnulToutCase = Item(MenuEdition, "MenuAnnulToutCase", QStringLiteral("Annuler toutes les modifications sur la case"),
                           [this] { MenuAnnulToutCaseClick(); });
  MenuCopier = Item(MenuEdition, "MenuCopier", QStringLiteral("Copier la grille"), [this] { MenuCopierClick(); });

  MenuJeu = MenuPrincipal(barre, "MenuJeu", QStringLiteral("Jeu"));
  MenuEvident = Item(MenuJeu, "MenuEvident", QStringLiteral("Calculer les chiffres évidents"), [this] { MenuEvidentClick(); });
  MenuInfoSequentiel = Item(MenuJeu, "MenuInfoSequentiel", QStringLiteral("Cases solubles séquentiellement ?"),
                            [this] { MenuInfoSequentielClick(); });
  MenuTVP = Item(MenuJeu, "MenuTVP", QStringLiteral("Calculer les TVP (petits chiffres)"), [this] { MenuTVPClick(); });
  MenuHighLight = SousMenu(MenuJeu, "MenuHighLight", QStringLiteral("Mettre un chiffre en évidence"));
  for (int d = 1; d <= 9; ++d) {
    const QByteArray nom = "MenuChiffre" + QByteArray::number(d);
    MenuChiffre[d - 1] = Item(MenuHighLight, nom.constData(), QString::number(d), [this, d] { MenuChiffreClick(d); });
  }
  MenuHighlightPlus = Item(MenuJeu, "MenuHighlightPlus", QStringLiteral("Mettre plusieurs chiffres en évidence"),
                           [this] { MenuHighlightPlusClick(); });
  MenuHighlightPlus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  MenuNTuples = SousMenu(MenuJeu, "MenuNTuples", QStringLiteral("Rechercher les n-Tuples..."));
  MenuNtuplesLignes = Item(MenuNTuples, "MenuNtuplesLignes", QStringLiteral("en lignes"), [this] { MenuNtuplesLignesClick(); });
  MenuNTuplesColonnes =
      Item(MenuNTuples, "MenuNTuplesColonnes", QStringLiteral("en colonnes"), [this] { MenuNTuplesColonnesClick(); });
  MenuNTuplesSecteurs =
      Item(MenuNTuples, "MenuNTuplesSecteurs", QStringLiteral("en secteurs"), [this] { MenuNTuplesSecteursClick(); });
  MenuJeu->addSeparator();
  MenuVerifTermine = Item(MenuJeu, "MenuVerifTermine", QStringLiteral("Vérifier fin de partie"), [this] { MenuVerifTermineClick(); });

  MenuReprise = MenuPrincipal(barre, "MenuReprise", QStringLiteral("Points de reprise"));
  MenuCreerInstantane = Item(MenuReprise, "MenuCreerInstantane", QStringLiteral("Prendre un cliché instantané"),
                             [this] { MenuCreerInstantaneClick(); });
  MenuOuvrirInstantane = Item(MenuReprise, "MenuOuvrirInstantane", QStringLiteral("Redémarrer depuis un instantané"),
                              [this] { MenuOuvrirInstantaneClick(); });
  MenuSupprInstantane = Item(MenuReprise, "MenuSupprInstantane", QStringLiteral("Supprimer un instantané"),
                             [this] { MenuSupprInstantaneClick(); });

  MenuAide = MenuPrincipal(barre, "MenuAide", QStringLiteral("Aide"));
  MenuModeEmploi = Item(MenuAide, "MenuModeEmploi", QStringLiteral("Mode d'emploi"), [this] { MenuModeEmploiClick(); });
  MenuConfigClavier = Item(MenuAide, "MenuConfigClavier", QStringLiteral("Configurer Clavier"), [this] { MenuConfigClavierClick(); });
  MenuParametres = Item(MenuAide, "MenuParametres", QStringLiteral("Préférences"), [this] { MenuParametresClick(); });
  MenuTelecharger = Item(MenuAide, "MenuTelecharger", QStringLiteral("Télécharger des grilles"), [this] { MenuTelechargerClick(); });
  MenuApropos = Item(MenuAide, "MenuApropos", QStringLiteral("À propos de Quadrillo"), [this] { MenuAproposClick(); });

  // The shortcuts players know from other programs, shown beside their items.
  const std::pair<QAction*, QKeySequence> raccourcis[] = {
      {MenuNouveau, QKeySequence(Qt::CTRL | Qt::Key_N)},    {MenuOuvrir, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {MenuEnregistrer, QKeySequence(Qt::CTRL | Qt::Key_S)}, {MenuQuitter, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {MenuColler, QKeySequence(Qt::CTRL | Qt::Key_V)},      {MenuDernModif, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {MenuCopier, QKeySequence(Qt::CTRL | Qt::Key_C)},      {MenuModeEmploi, QKeySequence(Qt::Key_F1)},
  };
  for (const auto& [action, touches] : raccourcis) action->setShortcut(touches);

  // F10 opens the menu bar, as on Windows; Alt with the underlined letter opens its menu.
  auto* f10 = new QAction(this);
  f10->setObjectName(QStringLiteral("MenuBarreF10"));
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  addAction(f10);
  connect(f10, &QAction::triggered, this, [this] { menuBar()->setActiveAction(MenuFichier->menuAction()); });
  SoulignerLettres(barre);
}

}  // namespace quadrillo
