// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMenu>

#include "support/FenetreDeTest.h"
#include "techniques/AideTechnique.h"
#include "techniques/MessagesTechniques.h"

namespace quadrillo::test {
namespace {

// Givens in capitals, the player's values in figures; the next step needs an
// X-Wing on 1 in rows 1 and 8.
constexpr const char* PositionXWing =
    "I.EH7CF4.6...9.3H7C78.6D.59.F.C2.G.8A837DIE262.7.86D.C7..FEH.3...B9378F.8C641BI7E";

// Turns an 81-character drawing into the state of the model's cells, row by row; a shorter string
// would be read past its end. Cell n is row n / 9 + 1, column n % 9 + 1.
void Charger(Partie& p, const std::string& grille) {
  for (int n = 0; n < 81; ++n) {
    const char c = grille[n];
    const bool donnee = c >= 'A' && c <= 'I';
    // A dot leaves the cell empty, a figure is kept as it is, and a capital is shifted to its
    // digit: 'E' is 4 after 'A', so it gives '5'.
    p.Case(n).SetAfficher(c == '.' ? "" : std::string(1, donnee ? static_cast<char>('1' + (c - 'A')) : c));
    p.Case(n).SetFixe(donnee);
    // Clears strike-outs left by a technique run earlier in the same test.
    p.Case(n).SetIgnorer("");
    p.Case(n).fonctionAfficher();
  }
}

// Whether the colour shows anywhere in cell n's picture.
bool Montre(FenetreDeTest& f, int n, TCouleur couleur) {
  const QImage& im = f.Image(n)->Image();
  // The image counts device pixels, so its size is divided by the ratio: 100 pixels at ratio 2
  // make a zone 50 wide.
  const qreal r = im.devicePixelRatio();
  return f.Contient(n, QRect(0, 0, static_cast<int>(im.width() / r), static_cast<int>(im.height() / r)), couleur);
}

// Every cell whole: digits, strike-outs, colours.
std::vector<std::string> Grille(Partie& p) {
  // The bars keep the three fields apart: "12" beside nothing and "1" beside "2" would otherwise
  // give the same text.
  std::vector<std::string> g;
  for (int n = 0; n < 81; ++n)
    g.push_back(p.Case(n).GetAfficher() + '|' + p.Case(n).GetIgnorer() + '|' + p.Case(n).GetCouleurs());
  return g;
}

// Reads the undo item after the Edit menu's handler has run. A hidden item gives an empty string,
// so a leftover label cannot pass for an undo on offer.
QString ArticleAnnuler(TForm1& w) {
  w.MenuEditionClick();
  return w.MenuDernModif->isVisible() ? w.MenuDernModif->iconText() : QString();
}

// Searches the model directly, without the menus, to give the tests the cells and eliminations to
// expect. In PositionXWing the 1 fits only columns 2 and 9 of rows 1 and 8, that is cells 1, 8, 64
// and 71.
std::optional<Trouvaille> XWing(Partie& p) { return Lancer(*TechniqueNommee("X-Wing"), GrilleDeLaPartie(p), {}); }

TEST(TechniquesFenetre, LeSousMenuNommeChaqueTechniqueEtIndiceRepondAF2) {
  FenetreDeTest f;
  // Fatal on a mismatch, because the loop indexes the menu by the table's positions.
  ASSERT_EQ(f.form->MenuTechnique.size(), TableDesTechniques().size());
  for (size_t k = 0; k < TableDesTechniques().size(); ++k)
    EXPECT_EQ(f.form->MenuTechnique[k]->text().remove('&'), QString::fromUtf8(TableDesTechniques()[k].nom));
  EXPECT_EQ(f.form->MenuIndice->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(f.form->MenuTechniques->menuAction()->text(), "T&echniques");
}

TEST(TechniquesFenetre, UneTechniqueDuMenuColoreRayeEtLeDit) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Charger(p, PositionXWing);
  // Searched before the command runs, since its strike-outs change the grid.
  const auto t = XWing(p);
  ASSERT_TRUE(t);
  // The distance from the table's start is the technique's index, which is also its place in the
  // submenu.
  const int k = static_cast<int>(TechniqueNommee("X-Wing") - TableDesTechniques().data());
  // Announced before the trigger, which runs the handler at once and shows the message before
  // returning.
  f.dialogues.AttendreMessage(QString::fromStdString(t->phrase + " " + TexteDuResultat(*t)));
  f.form->MenuTechnique[static_cast<size_t>(k)]->trigger();
  for (const CandidatVise& e : t->eliminations) EXPECT_TRUE(TCase::Dans(p.Case(e.cellule).GetIgnorer(), '1'));
  for (int n : t->cases) EXPECT_TRUE(Montre(f, n, DfltCouleurTuple1)) << "cell " << n;
  // Nothing of the kind on an empty grid.
  Charger(p, std::string(81, '.'));
  f.dialogues.AttendreMessage("Aucun X-Wing sur la grille.");
  f.form->MenuTechnique[static_cast<size_t>(k)]->trigger();
}

TEST(TechniquesFenetre, IndiceEnTroisAppuisDeF2) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Charger(p, PositionXWing);
  f.form->ActiverMenusProbleme(true);  // as once a problem is open: the shortcuts reach the items
  const auto t = XWing(p);
  ASSERT_TRUE(t);
  f.dialogues.AttendreMessage("Il y a un X-Wing sur le 1, dans les lignes 1 et 8.");
  QTest::keyClick(f.form.get(), Qt::Key_F2);
  // The second press only colours: no message is announced, none may come.
  QTest::keyClick(f.form.get(), Qt::Key_F2);
  for (int n : t->cases) EXPECT_TRUE(Montre(f, n, DfltCouleurTuple1)) << "cell " << n;
  // Strike-outs must wait for the third request.
  for (const CandidatVise& e : t->eliminations) EXPECT_EQ(p.Case(e.cellule).GetIgnorer(), "");
  f.dialogues.AttendreMessage(QString::fromStdString(TexteDuResultat(*t)));
  f.form->MenuIndice->trigger();
  for (const CandidatVise& e : t->eliminations) EXPECT_TRUE(TCase::Dans(p.Case(e.cellule).GetIgnorer(), '1'));
}

TEST(TechniquesFenetre, IndiceSurUneGrilleFausse) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  std::string g = PositionXWing;
  g[1] = '5';  // a value the rules allow there, but no solution has
  Charger(p, g);
  f.dialogues.AttendreMessage(messErreurGlissee);
  f.form->MenuIndice->trigger();
  // The second request names the cell: index 1 is row 1, column 2.
  f.dialogues.AttendreMessage(QString(messErreurEn) + "L1C2.");
  f.form->MenuIndice->trigger();
}

TEST(TechniquesFenetre, CtrlZRendLaGrilleEntiereApresUneTechniqueOuUnIndice) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  Charger(p, PositionXWing);
  // Emptied after loading, so that the undo steps below meet only what the commands record.
  f.form->Journal().Vider();
  f.form->ActiverMenusProbleme(true);
  const auto avant = Grille(p);
  const auto t = XWing(p);
  const int k = static_cast<int>(TechniqueNommee("X-Wing") - TableDesTechniques().data());
  f.dialogues.AttendreMessage({});
  f.form->MenuTechnique[static_cast<size_t>(k)]->trigger();
  // Without a real change here, the comparison after Ctrl+Z would prove nothing.
  EXPECT_NE(Grille(p), avant);
  EXPECT_EQ(ArticleAnnuler(*f.form), "Annuler Technique");
  QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Grille(p), avant);

  // The hint: the colours are one entry, the strike-outs another.
  f.dialogues.AttendreMessage({}).AttendreMessage({});
  // Three presses for two messages: the first and third speak, the second only colours.
  QTest::keyClick(f.form.get(), Qt::Key_F2);
  QTest::keyClick(f.form.get(), Qt::Key_F2);
  const auto colorees = Grille(p);
  EXPECT_NE(colorees, avant);
  QTest::keyClick(f.form.get(), Qt::Key_F2);
  EXPECT_EQ(ArticleAnnuler(*f.form), "Annuler Indice");
  // Undo runs backwards: this one removes the strike-outs and keeps the colours, the next removes
  // the colours.
  QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Grille(p), colorees);
  QTest::keyClick(f.form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Grille(p), avant);
  for (const CandidatVise& e : t->eliminations) EXPECT_EQ(p.Case(e.cellule).GetIgnorer(), "");
}

}  // namespace
}  // namespace quadrillo::test
