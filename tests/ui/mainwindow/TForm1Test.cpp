// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "settings/BornesTailles.h"
#include "settings/TForm3.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

// A caption as the player reads it, without its underlined-letter mark.
QString Legende(const QAction* a) {
  // A removal pulls the next character into place i and the loop then steps past it, so a doubled
  // "&&" keeps one "&", which is how Qt shows it.
  QString t = a->text();
  for (qsizetype i = 0; i < t.size(); ++i)
    if (t[i] == '&') t.remove(i, 1);
  return t;
}

// The items of a menu as "name:caption", "-" for a separator.
QStringList Items(QMenu* menu) {
  QStringList l;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator())
      l << QStringLiteral("-");
    else
      l << a->objectName() + ':' + Legende(a);
  }
  return l;
}

TEST(TForm1Menus, BarreComplete) {
  FenetreDeTest f;
  TForm1& w = *f.form;
  QStringList barre;
  // The bar's actions are the menus' own, so the titles are read in the order they stand on
  // screen.
  for (QAction* a : w.menuBar()->actions()) barre << Legende(a);
  EXPECT_EQ(barre, (QStringList{"Fichier", "Edition", "Jeu", "Points de reprise", "Aide"}));

  QStringList fichier = Items(w.MenuFichier);
  // The first thirteen entries are compared by name and caption, up to the first recent file,
  // whose caption is still empty; the five that follow are only counted, by the size of 18.
  EXPECT_EQ(fichier.mid(0, 13),
            (QStringList{"MenuNouveau:Nouveau", "MenuHasard:Nouveau problème au hasard", "MenuOuvrir:Ouvrir", "MenuImprimer:Imprimer", "MenuEnregistrer:Enregistrer",
                         "MenuCorriger:Corriger le problème", "MenuEnregSous:Enregistrer sous",
                         "MenuCommentaire:Ajouter un commentaire", "MenuColler:Coller une grille", "-",
                         "MenuQuitter:Quitter", "-", "MenuMRU0:"}));
  EXPECT_EQ(fichier.size(), 18);
  EXPECT_EQ(Items(w.MenuImprimer), (QStringList{"MenuImpressionTelQuel:Imprimer le problème tel quel",
                                                "MenuImpressionOrigine:Imprimer le problème à l'origine",
                                                "MenuImpressionVierge:Imprimer une grille vierge"}));
  EXPECT_EQ(Items(w.MenuEdition), (QStringList{"MenuDernModif:Annuler dernière modification", "MenuRetablir:Rétablir",
                                               "MenuAnnulToutCase:Annuler toutes les modifications sur la case",
                                               "MenuCopier:Copier la grille"}));
  EXPECT_EQ(Items(w.MenuJeu),
            (QStringList{"MenuEvident:Calculer les chiffres évidents", "MenuInfoSequentiel:Cases solubles séquentiellement ?",
                         "MenuTVP:Calculer les TVP (petits chiffres)", "MenuHighLight:Mettre un chiffre en évidence",
                         "MenuHighlightPlus:Mettre plusieurs chiffres en évidence",
                         "MenuNTuples:Rechercher les n-Tuples...", "MenuTechniques:Techniques", "MenuIndice:Indice", "-",
                         "MenuVerifTermine:Vérifier fin de partie", "MenuEvaluer:Évaluer le problème"}));
  EXPECT_EQ(Items(w.MenuHighLight).size(), 9);
  EXPECT_EQ(Items(w.MenuHighLight).back(), "MenuChiffre9:9");
  EXPECT_EQ(Items(w.MenuNTuples), (QStringList{"MenuNtuplesLignes:en lignes", "MenuNTuplesColonnes:en colonnes",
                                               "MenuNTuplesSecteurs:en secteurs"}));
  EXPECT_EQ(Items(w.MenuReprise), (QStringList{"MenuCreerInstantane:Prendre un cliché instantané",
                                               "MenuOuvrirInstantane:Redémarrer depuis un instantané",
                                               "MenuSupprInstantane:Supprimer un instantané"}));
  EXPECT_EQ(Items(w.MenuAide),
            (QStringList{"MenuModeEmploi:Mode d'emploi", "MenuConfigClavier:Configurer Clavier", "MenuParametres:Préférences",
                         "MenuTelecharger:Télécharger des grilles", "MenuApropos:À propos de Quadrillo"}));
  EXPECT_EQ(w.MenuHighlightPlus->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

  // With no problem under way, only the menus that can start one or give help answer; the three
  // that act on a grid stay grey.
  EXPECT_TRUE(w.MenuFichier->menuAction()->isEnabled());
  EXPECT_FALSE(w.MenuEdition->menuAction()->isEnabled());
  EXPECT_FALSE(w.MenuJeu->menuAction()->isEnabled());
  EXPECT_FALSE(w.MenuReprise->menuAction()->isEnabled());
  EXPECT_TRUE(w.MenuAide->menuAction()->isEnabled());
  // The recent entries exist from the start and are merely hidden, which is why the count of 18
  // above includes them.
  for (QAction* mru : w.MenuMRU) EXPECT_FALSE(mru->isVisible());
  EXPECT_EQ(w.windowTitle(), "Quadrillo");
}

TEST(TForm1Demarrage, PremierUsagePuisDemarrageNormal) {
  FenetreDeTest f(true);
  // Nothing is said before the window is on screen: then the message, then the wizard.
  EXPECT_TRUE(f.dialogues.montres.isEmpty());
  // The wizard's answer is queued before the window shows, because showing it is what opens the
  // message and then the wizard.
  f.dialogues.AttendreDialogue(QDialog::Rejected);
  f.Montrer();
  // An ASSERT and not an EXPECT: the next check reads entry 0, which must exist.
  ASSERT_EQ(f.dialogues.montres.size(), 1);
  EXPECT_EQ(f.dialogues.montres[0],
            "C'est la première fois que vous utilisez ce programme : les touches d'un clavier courant marchent déjà "
            "(chiffres, pavé numérique, flèches, Tab, Retour arrière, Suppr).\nLa Configuration du clavier va "
            "s'ouvrir pour apprendre celles du vôtre ; Échap la referme sans rien changer (vous la retrouverez dans "
            "le menu Aide > Configurer Clavier)");
  EXPECT_TRUE(std::filesystem::exists(f.documents() / "Sudokus" / "Problemes" / "fic.txt"));
  // 52 and 54 are the character codes of '4' and '6': the default keys are written although the
  // wizard was rejected.
  EXPECT_EQ(f.magasin->LireEntier(CleTouches, "Touche4"), 52);
  EXPECT_EQ(f.magasin->LireEntier(CleTouches, "Touche6"), 54);

  // The store now exists: a start reads it and says nothing.
  f.form.reset();
  // A new store object has to read the file again, so the silent start rests on what reached the
  // disk. The window is destroyed first, so that it does not outlive the store it uses.
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  f.Montrer();
  // The list of messages runs on across both windows: still 1 means the second start added none.
  EXPECT_EQ(f.dialogues.montres.size(), 1);
}

// A window stored 700 wide (711 high) on a 1024 x 600 screen: at start it
// takes a width whose grid and snapshot count show whole; the store keeps
// 700, even when the wizard writes the keys.
TEST(TForm1Demarrage, FenetreTropHauteAjusteeALEcran) {
  FenetreDeTest f;
  ASSERT_EQ(f.RecreerAvecLargeur(700, QRect(0, 0, 1024, 600)).TailleVerticaleForm, 711);
  f.Montrer();
  TForm1& w = *f.form;
  const Reglages& r = w.Modele().reglages;
  EXPECT_LT(r.TailleHorizontaleForm, 700);
  // The height may reach 568 at most, which leaves 32 of the screen's 600 pixels free.
  EXPECT_LE(w.height() + 32, 600);
  // The settings in memory follow the fitted size while the store keeps 700 x 711. The two differ
  // on purpose, and code that saves settings must not write the fitted size over the stored one.
  EXPECT_EQ(w.size(), QSize(r.TailleHorizontaleForm, r.TailleVerticaleForm));
  const QRect fond = w.centralWidget()->rect();
  EXPECT_TRUE(fond.contains(w.Panel1->geometry()));
  EXPECT_TRUE(fond.contains(w.CptSdqi->geometry()));
  // The digits follow the smaller cells.
  EXPECT_TRUE(GrandChiffreDansLaCase(r));
  EXPECT_TRUE(PetitsChiffresDansLaCase(r));

  // The function plays the user inside the wizard. It waits for the dialog to be exposed before
  // sending keys, and closes it itself so that the trigger below can return.
  f.dialogues.AttendreDialogue(QDialog::Rejected, [](QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (Qt::Key k : {Qt::Key_O, Qt::Key_F1, Qt::Key_F1}) QTest::keyClick(&d, k);
    d.close();
  });
  w.MenuConfigClavier->trigger();
  // Read through a second store object, so the values come from the file and not from what the
  // window's store holds in memory.
  MagasinIni relu(f.store());
  // 112 is the Windows virtual-key code of F1, not the value of Qt::Key_F1: the store keeps its
  // keys in that numbering.
  EXPECT_EQ(relu.LireEntier(CleTouches, "Touche1"), 112);
  EXPECT_EQ(relu.LireEntier(CleQuadrillo, "TailleHorizontaleForm"), 700);
  EXPECT_EQ(relu.LireEntier(CleQuadrillo, "TailleVerticaleForm"), 711);
}

TEST(TForm1Demarrage, RecentsDuMagasinEtStockeAbime) {
  FenetreDeTest f;
  f.form.reset();
  {
    // The inner block closes the stream, so the added lines are on disk before the store is opened
    // again.
    std::ofstream out(f.store(), std::ios::app);
    out << "\n[Software\\Quadrillo]\nMRU1=\"/p/Diabolique 12.sdq\"\nDimCase=\"x\"\n\x01\x02garbage\n";
  }
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  // An empty first entry stays hidden and the second keeps its place: the list is not closed up.
  EXPECT_FALSE(f.form->MenuMRU[0]->isVisible());
  EXPECT_TRUE(f.form->MenuMRU[1]->isVisible());
  EXPECT_EQ(f.form->MenuMRU[1]->text(), "Diabolique 12");
  // "x" is no number, so the cell size falls back to 52; the bad value and the bytes after it do
  // not cost the recent file read from the same section.
  EXPECT_EQ(f.form->Modele().reglages.DimCase, 52);
}

TEST(TForm1Grille, DispositionParDefaut) {
  FenetreDeTest f;
  // The cells are made before the window shows, the cursor in cell 0.
  EXPECT_TRUE(f.form->Modele().CasesCreees());
  EXPECT_EQ(f.Pixel(0, 26, 20), QColor(Qt::black));
  f.Montrer();
  TForm1& w = *f.form;
  EXPECT_EQ(w.size(), QSize(551, 555));
  EXPECT_EQ(w.Panel1->geometry(), QRect(31, 13, 495, 495));
  EXPECT_EQ(w.Panel1->parentWidget(), w.centralWidget());
  // Cells are 52 wide with lines of 2 between them and 5 between blocks: 3 + 52 + 2 = 57, but 111
  // + 52 + 5 = 168. The last cell ends at 441 + 52 = 493, leaving 2 of the panel's 495.
  const int x[9] = {3, 57, 111, 168, 222, 276, 333, 387, 441};
  for (int n = 0; n < 81; ++n) {
    ImageQt* im = f.Image(n);
    ASSERT_NE(im, nullptr);
    EXPECT_EQ(im->objectName(), QStringLiteral("MyImage_%1").arg(n));
    // The grid is square, so one table gives both offsets: cell 40 is column 4, row 4, at (222,
    // 222).
    EXPECT_EQ(im->geometry(), QRect(x[n % 9], x[n / 9], 52, 52)) << n;
  }
  EXPECT_EQ(w.LblSdqi->text(), "clichés=");
  EXPECT_EQ(w.LblSdqi->pos(), QPoint(5, 513));
  EXPECT_EQ(w.CptSdqi->text(), "0");
  // The label starts at 5, so the count stands 2 pixels after its right edge, whatever width the
  // font gives it.
  EXPECT_EQ(w.CptSdqi->pos(), QPoint(w.LblSdqi->width() + 7, 513));
  // The cursor stands in cell 0, an empty cell: the bar at the centre.
  EXPECT_EQ(w.Modele().etat.CaseActive, 0);
  EXPECT_EQ(f.Pixel(0, 26, 20), QColor(Qt::black));
  EXPECT_EQ(f.Pixel(1, 26, 20), QColor(Qt::white));
  // The panel shows black between cells.
  const QImage ecran = w.centralWidget()->grab().toImage();
  // The grabbed image is in device pixels, so each point is scaled by the ratio to hold on a
  // high-density screen too.
  const qreal r = ecran.devicePixelRatio();
  EXPECT_EQ(ecran.pixelColor(QPoint(31 + 1, 13 + 1) * r), QColor(Qt::black));
  // 164 falls in the thick line, which runs from 111 + 52 = 163 to 167.
  EXPECT_EQ(ecran.pixelColor(QPoint(31 + 164, 13 + 30) * r), QColor(Qt::black));  // thick line
  EXPECT_EQ(ecran.pixelColor(QPoint(31 + 30, 13 + 30) * r), QColor(Qt::white));
}

// Counts the paints a widget receives.
struct CompteurPeintures : QObject {
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    // False lets the event go on to the widget, which paints as usual while being counted.
    return false;
  }
};

TEST(TForm1Grille, UnSeulDessinAuDemarrage) {
  FenetreDeTest f;
  CompteurPeintures fond, cellule;
  // The counters are in place before the window shows, or the first paint would be missed.
  f.form->centralWidget()->installEventFilter(&fond);
  f.Image(40)->installEventFilter(&cellule);
  f.Montrer();
  Apaiser();
  EXPECT_EQ(fond.n, 1);
  EXPECT_EQ(cellule.n, 1);
}

TEST(TForm1Grille, LaFenetreGardeSaTaille) {
  FenetreDeTest f;
  f.Montrer();
  // Wider and lower at once, so growing and shrinking are both refused.
  f.form->resize(800, 300);
  EXPECT_EQ(f.form->size(), QSize(551, 555));
}

TEST(TForm1Grille, RecreationGardeEtatEtDrapeau) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.Case(10).ModifAfficheEtCouleur("247", "012");
  p.Case(10).SetIgnorer("9");
  p.Case(11).SetAfficher("5");
  p.Case(11).SetFixe(true);
  // Cleared by hand after the cells are filled, so that a flag found raised later could only come
  // from the new layout.
  p.etat.ProblemeModifie = false;
  p.Case(10).Set_Coordonnees(40, 40);
  // A QPointer turns null when its object is deleted, so a rebuilt image is noticed even if the
  // new one took the same address.
  const QPointer<ImageQt> avant = f.Image(10);
  f.form->AfficherGrille();
  // Laid out again, not rebuilt: the same images, the cursor point back at the start.
  ASSERT_FALSE(avant.isNull());
  EXPECT_EQ(f.Image(10), avant.data());
  EXPECT_EQ(p.Case(10).GetCoordX(), 0);
  EXPECT_EQ(p.Case(10).GetCoordY(), 0);
  EXPECT_EQ(p.Case(10).GetAfficher(), "247");
  EXPECT_EQ(p.Case(10).GetCouleurs(), "012");
  EXPECT_EQ(p.Case(10).GetIgnorer(), "9");
  EXPECT_TRUE(p.Case(11).GetFixe());
  EXPECT_FALSE(p.etat.ProblemeModifie);
  // Exactly 81 also rules out a second set of images laid over the first.
  EXPECT_EQ(f.form->findChildren<ImageQt*>().size(), 81);
}

TEST(TForm1Souris, ClicPlaceLeCurseurSaufSurUnDonne) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  p.Case(20).SetAfficher("2468");
  p.Case(20).fonctionAfficher();
  p.Case(21).SetAfficher("1");
  p.Case(21).SetFixe(true);
  f.Cliquer(20, 30, 5);
  EXPECT_EQ(p.etat.CaseActive, 20);
  // The click at x = 30 does not leave the bar there: it snaps to 35, and the pixel is looked for
  // at that place.
  EXPECT_EQ(p.curseur.cX, 35);
  EXPECT_EQ(f.Pixel(20, 35, 10), QColor(Qt::black));
  EXPECT_EQ(f.Pixel(0, 26, 20), QColor(Qt::white));  // erased in the old cell
  f.Cliquer(21, 10, 10);
  // A click on a given is ignored outright: the cursor stays where it was instead of leaving the
  // grid.
  EXPECT_EQ(p.etat.CaseActive, 20);
}

TEST(TForm1Dessin, ChiffresDansLeursCouleurs) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  TCase& c = p.Case(30);
  // A digit alone in its cell is drawn large; the second one added below turns both into small
  // digits, each in its own slot, three to a row from 1 at top left to 9 at bottom right.
  c.AddChar('8');

  EXPECT_TRUE(f.Contient(30, QRect(14, 2, 24, 40), DfltCouleurGrand));
  c.AddChar('3');
  EXPECT_TRUE(f.Contient(30, QRect(35, 2, 12, 16), DfltCouleurPetit));  // 3 top right
  EXPECT_TRUE(f.Contient(30, QRect(20, 36, 12, 16), DfltCouleurPetit));  // 8 bottom middle
  EXPECT_FALSE(f.Contient(30, QRect(5, 2, 10, 14), DfltCouleurPetit));   // no 1
  EXPECT_EQ(f.Pixel(30, 46, 5), QColor(Qt::black));  // bar right of the slot of 3
  c.InvaliderChiffre('3');
  EXPECT_FALSE(f.Contient(30, QRect(35, 2, 12, 16), DfltCouleurPetit));
}

TEST(TForm1Fermeture, QuestionSeulementSiModifie) {
  FenetreDeTest f;
  f.Montrer();
  // No answer is queued here: an untouched grid has to close without a question.
  EXPECT_TRUE(f.form->close());

  FenetreDeTest g;
  g.Montrer();
  // Adding a digit is enough to mark the problem as modified, which brings up the question on
  // closing.
  g.form->Modele().Case(3).AddChar('4');
  g.dialogues.AttendreQuestion("Fermeture du problème", 2);  // Annuler
  EXPECT_FALSE(g.form->close());
  EXPECT_TRUE(g.form->isVisible());
  EXPECT_EQ(g.form->Modele().Case(3).GetAfficher(), "4");
  EXPECT_EQ(g.dialogues.montres.back(), "Fermeture du problème|Voulez-vous sauvegarder ?");
  // Closing the box without choosing counts as Annuler, so the game is not lost by dismissing the
  // question.
  g.dialogues.AttendreQuestion("Fermeture du problème", -1);  // box closed
  EXPECT_FALSE(g.form->close());
  g.dialogues.AttendreQuestion("Fermeture du problème", 1);  // Non
  EXPECT_TRUE(g.form->close());
}

TEST(TForm1Dessin, LettresEtChiffresAutourDeLaGrille) {
  FenetreDeTest f;
  f.Montrer();
  // Counts the dark points of a zone, one sample for each logical pixel, edges included. Lightness
  // below 100 leaves out the pale background and the faint rims of smoothed letters.
  auto encre = [&](QRect zone) {
    const QImage im = f.form->centralWidget()->grab().toImage();
    const qreal r = im.devicePixelRatio();
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (im.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r)).lightness() < 100) ++n;
    return n;
  };
  // Both zones lie in the margin outside the panel, whose corner is at (31, 13): this one ends at
  // y = 11 and the next at x = 28, so no grid line can be taken for ink.
  const QRect lettreA(31 + 27 - 3, 1, 10, 11);
  const QRect chiffre1(31 - 10, 13 + 27 - 7, 8, 13);
  // The empty margin is checked first, so that any ink found later comes from the setting.
  EXPECT_EQ(encre(lettreA), 0);
  EXPECT_EQ(encre(chiffre1), 0);
  f.form->Modele().reglages.AfficherlettresChiffres = true;
  // The setting is changed straight in the model, and repaint() draws at once where update() would
  // only queue the request.
  f.form->centralWidget()->repaint();
  EXPECT_GT(encre(lettreA), 0);
  EXPECT_GT(encre(chiffre1), 0);
}

}  // namespace
}  // namespace quadrillo::test
