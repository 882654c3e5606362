// SPDX-License-Identifier: GPL-3.0-or-later
// A cell redrawn as it was costs no repaint: an aid repaints the cells whose
// picture it changed, and those only.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <set>

#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

// The cells Qt paints, by number.
class Peintures : public QObject {
 public:
  explicit Peintures(FenetreDeTest& f) {
    for (int n = 0; n < 81; ++n) f.Image(n)->installEventFilter(this);
  }
  std::set<int> cases;
  std::map<int, int> fois;  // paints of each cell

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    const int n = objet->objectName().mid(8).toInt();
    cases.insert(n);
    ++fois[n];
    return false;
  }
};

// Waits until cell n has been painted; by then Qt has painted every cell it
// was asked to in the same round.
bool Repeinte(const Peintures& p, int n) {
  return QTest::qWaitFor([&] { return p.cases.count(n) > 0; }, 5000);
}

void Touches(FenetreDeTest& f, std::uint16_t prefixe, char chiffre) {
  f.form->FormKeyDown(prefixe, false);
  f.form->FormKeyDown(static_cast<std::uint16_t>(chiffre), false);
}

TEST(Repeinture, UneAideRepeintLesCasesQuElleChangeSeulement) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  const Reglages& r = p.reglages;
  // Candidates with a 5, candidates without one, a single 5, empty cells.
  {
    Peintures avant(f);
    for (int n = 0; n < 81; ++n) {
      p.Case(n).SetAfficher(n % 4 == 0 ? "1259" : n % 4 == 1 ? "1379" : n % 4 == 2 ? "5" : "");
      p.Case(n).fonctionAfficher();
    }
    f.Cliquer(7, 10, 10);  // the active cell, its cursor drawn again by a highlight
    ASSERT_TRUE(Repeinte(avant, 7));
  }
  std::set<int> avecUn5 = {7};
  for (int n = 0; n < 81; n += 4) avecUn5.insert(n);

  struct Etape {
    const char* nom;
    char chiffre;
    std::set<int> attendues;
  };
  const Etape etapes[] = {
      {"5 highlighted", '5', avecUn5},
      {"5 highlighted again", '5', {7}},
      {"highlight cleared", '0', avecUn5},
      {"cleared again", '0', {7}},
  };
  for (const Etape& e : etapes) {
    Peintures peintures(f);
    Touches(f, r.ToucheSurbrillance, e.chiffre);
    ASSERT_TRUE(Repeinte(peintures, 7)) << e.nom;
    EXPECT_EQ(peintures.cases, e.attendues) << e.nom;
  }
  // What the unchanged cells show is still right.
  EXPECT_TRUE(f.Contient(1, QRect(r.PosXChiffre[3], r.PosYChiffre[3], 10, 14), r.CouleurPetit));
  EXPECT_FALSE(f.Contient(4, QRect(r.PosXChiffre[5], r.PosYChiffre[5], 10, 14), r.CouleurSurbrillance));
}

// One image on its own: the same picture twice is one repaint; the slash and
// the cursor drawn between redraws are not lost to a redraw that skips.
TEST(Repeinture, UneImageNeSeRepeintQueSiSonDessinChange) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  TCase& c = p.Case(40);
  {
    Peintures avant(f);
    c.SetAfficher("2468");
    c.fonctionAfficher();
    ASSERT_TRUE(Repeinte(avant, 40));
  }
  {
    Peintures peintures(f);
    c.fonctionAfficher();
    p.Case(41).SetAfficher("3");
    p.Case(41).fonctionAfficher();
    ASSERT_TRUE(Repeinte(peintures, 41));
    EXPECT_EQ(peintures.cases.count(40), 0u);
  }
  // The slash stays until the next redraw, which takes it away.
  c.Barrer();
  EXPECT_EQ(f.Pixel(40, 5, 20), QColor(Qt::red));
  c.fonctionAfficher();
  EXPECT_EQ(f.Pixel(40, 5, 20), QColor(Qt::white));
}

// Strokes drawn between two redraws (the cursor bar to and fro, the slash)
// show on the screen as on the picture, a few of them or more than the cell
// keeps a list of.
TEST(Repeinture, LesTraitsEntreDeuxDessinsSeVoientTelsQuels) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  const Reglages& r = p.reglages;
  TCase& c = p.Case(40);
  struct Cas {
    const char* chiffres;
    int traits;
  };
  for (const Cas& k : {Cas{"2468", 3}, Cas{"13579", 70}, Cas{"", 1}}) {
    c.SetAfficher(k.chiffres);
    c.fonctionAfficher();
    for (int i = 0; i < k.traits; ++i) {
      c.Set_Coordonnees(r.PosXPetitCurs[i % 4], r.PosYPetitCurs[i % 3]);
      c.Set_Cursor(i % 2 == 0);
    }
    c.Barrer();
    QTest::qWait(0);
    // The screen first: asking for the picture then draws it off-screen.
    const QImage ecran = f.Image(40)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ecran, f.Image(40)->Image().convertToFormat(QImage::Format_RGB32)) << k.traits;
    EXPECT_EQ(f.Pixel(40, 5, 20), QColor(Qt::red)) << k.traits;
  }
}

// A new width through the preferences: every cell is painted once at its new
// side, and what it shows is its picture, stroke for stroke.
TEST(Repeinture, UneNouvelleLargeurPeintChaqueCaseUneFoisTelleQuelle) {
  FenetreDeTest f;
  f.Montrer();
  Partie& p = f.form->Modele();
  for (int n = 0; n < 81; ++n) {
    // Candidates in two colours, a struck-out one, a single digit, an empty cell.
    p.Case(n).SetAfficher(n % 3 == 0 ? "12345789" : n % 3 == 1 ? "7" : "");
    if (n % 3 == 0) {
      p.Case(n).SetCouleurs(std::string(8, ColorStandard).replace(2, 1, 1, ColorSurbrillance));
      p.Case(n).SetIgnorer("6");
    }
    p.Case(n).fonctionAfficher();
  }
  QTest::qWait(0);
  for (const int largeur : {565, 551}) {
    Peintures peintures(f);
    f.dialogues.AttendreDialogue(QDialog::Accepted, [largeur](QDialog& d) {
      auto* champ = d.findChild<QLineEdit*>(QStringLiteral("txtTailleFenetre"));
      champ->setText(QString::number(largeur));
      Q_EMIT champ->editingFinished();
      d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    });
    f.form->MenuParametres->trigger();
    ASSERT_EQ(f.form->width(), largeur);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peintures.cases.size() == 81; }, 5000)) << largeur;
    QTest::qWait(0);
    for (const auto& [n, fois] : peintures.fois) EXPECT_EQ(fois, 1) << largeur << " cell " << n;
    const int cote = p.reglages.DimCase;
    for (int n = 0; n < 81; ++n) {
      // The screen first: asking for the picture then draws it off-screen.
      const QImage ecran = f.Image(n)->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage& image = f.Image(n)->Image();
      ASSERT_EQ(image.size(), QSize(cote, cote) * image.devicePixelRatio()) << n;
      EXPECT_EQ(ecran, image.convertToFormat(QImage::Format_RGB32)) << largeur << " cell " << n;
    }
  }
}

}  // namespace
}  // namespace quadrillo::test
