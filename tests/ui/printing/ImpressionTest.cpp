// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <climits>
#include <functional>

#include "printing/DessinImpression.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

// An A4 page at 150 dpi with the default layout scaled down by four:
// lines of 7 and 3, cells of 84, a grid of 802 whose left edge is at 219.
constexpr int Largeur = 1240, Hauteur = 1754, Gauche = 219, Haut = 518;

Reglages ReglagesQuart() {
  Reglages r;
  r.PrtTraitEpais = 7;
  r.PrtTraitFin = 3;
  r.PrtLargeurCase = 84;
  r.PrtLargeurTotale = 802;
  r.PrtMargeHaute = Haut;
  r.PrtTop_Nom_Pb = 403;
  return r;
}

QImage Page(const GrilleImprimee& g, ModeImpression mode, const Reglages& r = ReglagesQuart()) {
  QImage im(Largeur, Hauteur, QImage::Format_RGB32);
  im.setDotsPerMeterX(5906);  // 150 dpi, so that points give the printer's sizes
  im.setDotsPerMeterY(5906);
  im.fill(Qt::white);
  QPainter p(&im);
  DessinerPage(p, Largeur, g, r, mode);
  return im;
}

using Encre = std::function<bool(QColor)>;
const Encre Noire = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
const Encre Verte = [](QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; };
const Encre Bleue = [](QColor c) { return c.blue() > 150 && c.red() < 80 && c.green() < 80; };
const Encre Tache = [](QColor c) { return c != QColor(Qt::white); };
// The light grey of a struck-out digit (0xC0C0C0), at its darkest.
const Encre Grise = [](QColor c) {
  return c.red() == c.green() && c.green() == c.blue() && c.red() >= 0xB0 && c.red() <= 0xD0;
};

// The box around every pixel of that ink in the zone; empty when none.
QRect Boite(const QImage& im, QRect zone, const Encre& encre) {
  QRect b;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (encre(im.pixelColor(x, y))) b |= QRect(x, y, 1, 1);
  return b;
}

// The inside of cell n, between its lines.
QRect Interieur(int n, const Reglages& r = ReglagesQuart()) {
  const PointPage o = OrigineCase(n, Gauche, Haut, r);
  return QRect(static_cast<int>(o.x), static_cast<int>(o.y), r.PrtLargeurCase, r.PrtLargeurCase);
}

GrilleImprimee Exemple() {
  GrilleImprimee g;
  g.titre = "Diabolique 12";
  g.cases[0] = {"5", true, ""};
  g.cases[1] = {"7", false, "2"};  // a value draws no struck-out digit
  g.cases[2] = {"19", false, "3"};
  g.cases[80] = {"3", true, ""};
  return g;
}

TEST(ImpressionDessin, TraitsPleinsAuxBonsEndroits) {
  const QImage im = Page({}, ModeImpression::Vierge);
  const int milieu = Haut + 401;
  // Thick lines start at 0, 265, 530 and 795 from the grid's edge; thin ones at 91, 178, ...
  for (int o : {0, 265, 530, 795}) {
    EXPECT_TRUE(Noire(im.pixelColor(Gauche + o, milieu))) << o;
    EXPECT_TRUE(Noire(im.pixelColor(Gauche + o + 6, milieu))) << o;
    EXPECT_FALSE(Noire(im.pixelColor(Gauche + o + 7, milieu + 30))) << o;
    EXPECT_TRUE(Noire(im.pixelColor(Gauche + 30, Haut + o + 3))) << o;
  }
  for (int o : {91, 178, 356, 443, 621, 708}) {
    EXPECT_TRUE(Noire(im.pixelColor(Gauche + o + 1, milieu + 5))) << o;
    EXPECT_FALSE(Noire(im.pixelColor(Gauche + o + 3, milieu + 5))) << o;
  }
  EXPECT_EQ(Boite(im, im.rect(), Tache), QRect(Gauche, Haut, 802, 802));  // nothing but the grid
}

TEST(ImpressionDessin, TelQuel) {
  const QImage im = Page(Exemple(), ModeImpression::TelQuel);
  EXPECT_FALSE(Boite(im, Interieur(0), Noire).isEmpty());
  EXPECT_TRUE(Boite(im, Interieur(0), Verte).isEmpty());
  EXPECT_FALSE(Boite(im, Interieur(80), Noire).isEmpty());
  // The player's value green, centred in its cell.
  const QRect v = Boite(im, Interieur(1), Verte);
  ASSERT_FALSE(v.isEmpty());
  EXPECT_NEAR(v.center().x(), Interieur(1).center().x(), 3);
  EXPECT_NEAR(v.center().y(), Interieur(1).center().y(), 5);
  // "19": blue 1 in the top-left third, 9 in the bottom-right one, nothing between.
  const QRect c = Interieur(2);
  const int t = c.width() / 3;
  EXPECT_FALSE(Boite(im, QRect(c.left(), c.top(), t, t), Bleue).isEmpty());
  EXPECT_FALSE(Boite(im, QRect(c.left() + 2 * t, c.top() + 2 * t, t, t), Bleue).isEmpty());
  EXPECT_TRUE(Boite(im, QRect(c.left() + t, c.top(), t, 2 * t), Tache).isEmpty());
  // The struck-out 3 faint in the top-right third, crossed by a stroke as wide as it.
  const QRect trois = Boite(im, QRect(c.left() + 2 * t, c.top(), t, t), Grise);
  ASSERT_FALSE(trois.isEmpty());
  EXPECT_TRUE(Boite(im, QRect(c.left() + 2 * t, c.top(), t, t), Bleue).isEmpty());
  int ligneLaPlusGrise = 0;
  for (int y = trois.top(); y <= trois.bottom(); ++y)
    ligneLaPlusGrise = std::max(ligneLaPlusGrise, Boite(im, QRect(trois.left(), y, trois.width(), 1), Grise).width());
  EXPECT_GE(ligneLaPlusGrise, trois.width() - 2);
  EXPECT_TRUE(Boite(im, Interieur(1), Grise).isEmpty());
  EXPECT_TRUE(Boite(im, Interieur(3), Tache).isEmpty());  // an empty cell
  // The title, black and centred across the page above the grid.
  const QRect titre = Boite(im, QRect(0, 0, Largeur, Haut - 1), Tache);
  ASSERT_FALSE(titre.isEmpty());
  EXPECT_NEAR(titre.center().x(), Largeur / 2, 3);
  EXPECT_GE(titre.top(), 403);
  EXPECT_FALSE(Boite(im, titre, Noire).isEmpty());
}

TEST(ImpressionDessin, OrigineEtViergeLaissentLeJeuDeCote) {
  const QImage origine = Page(Exemple(), ModeImpression::Origine);
  EXPECT_FALSE(Boite(origine, Interieur(0), Noire).isEmpty());
  EXPECT_FALSE(Boite(origine, Interieur(80), Noire).isEmpty());
  for (int n : {1, 2}) EXPECT_TRUE(Boite(origine, Interieur(n), Tache).isEmpty()) << n;
  EXPECT_FALSE(Boite(origine, QRect(0, 0, Largeur, Haut - 1), Tache).isEmpty());

  const QImage vierge = Page(Exemple(), ModeImpression::Vierge);
  EXPECT_TRUE(Boite(vierge, QRect(0, 0, Largeur, Haut - 1), Tache).isEmpty());
  for (int n : {0, 1, 2, 80}) EXPECT_TRUE(Boite(vierge, Interieur(n), Tache).isEmpty()) << n;
}

TEST(ImpressionDessin, ReglagesSansPageDessinesCoupes) {
  // A grid wider than the page: its top line crosses the whole page.
  Reglages r = ReglagesQuart();
  r.PrtLargeurTotale = 5000;
  r.PrtLargeurCase = 600;
  const QImage large = Page(Exemple(), ModeImpression::TelQuel, r);
  EXPECT_TRUE(Noire(large.pixelColor(0, Haut + 2)));
  EXPECT_TRUE(Noire(large.pixelColor(Largeur - 1, Haut + 2)));
  // Sizes of nothing, below nothing or beyond any page: no crash, nothing outside the page.
  for (int v : {0, -84, INT_MAX, INT_MIN}) {
    Reglages a = ReglagesQuart();
    a.PrtLargeurCase = a.PrtLargeurTotale = a.PrtTraitEpais = v;
    a.PrtFont_Taille_Grand = a.PrtFont_Taille_Petit = a.PrtFont_Taille_Pb = v;
    a.PrtMargeHaute = a.PrtTop_Nom_Pb = v;
    Page(Exemple(), ModeImpression::TelQuel, a);
  }
}

// The commands, printing to a PDF file chosen in the print dialog.
struct ImpressionFenetre : ::testing::Test {
  ImpressionFenetre() { f.Montrer(); }
  QString Pdf(const char* nom = "page.pdf") { return DeChemin(f.dossier.chemin / nom); }
  std::function<void(QPrinter&)> VersPdf(const QString& fichier) {
    return [fichier](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(fichier);
    };
  }
  static QByteArray Lire(const QString& fichier) {
    QFile fic(fichier);
    return fic.open(QIODevice::ReadOnly) ? fic.readAll() : QByteArray();
  }
  FenetreDeTest f;
};

// A grid never saved: printed as it stands under "Sans titre"; as first given
// it has no givens yet, and the player is told why nothing is printed.
TEST_F(ImpressionFenetre, GrilleJamaisEnregistree) {
  f.form->Modele().Case(0).SetAfficher("4");
  QString titre, dossier;
  const QString avant = QDir::currentPath();
  f.dialogues.AttendreImprimante([&](QPrinter& p) {
    titre = p.docName();
    dossier = QDir::currentPath();
    VersPdf(Pdf("telquel.pdf"))(p);
  });
  f.form->MenuImpressionTelQuel->trigger();
  EXPECT_EQ(titre.toStdString(), "Sans titre");
  // Where Qt's dialog proposes the PDF: the problems folder, for the dialog's time only.
  // (Qt's current path has forward slashes on Windows too.)
  EXPECT_EQ(QDir::fromNativeSeparators(dossier),
            QDir::fromNativeSeparators(DeChemin(f.documents() / "Sudokus" / "Problemes")));
  EXPECT_EQ(QDir::currentPath(), avant);
  EXPECT_TRUE(Lire(Pdf("telquel.pdf")).startsWith("%PDF"));
  f.dialogues.AttendreMessage(
      "Le problème n'a pas encore été enregistré : ses chiffres de départ ne sont fixés qu'au premier "
      "enregistrement.");
  f.form->MenuImpressionOrigine->trigger();
  f.dialogues.AttendreImprimante(VersPdf(Pdf()));
  f.form->MenuImpressionVierge->trigger();
  EXPECT_TRUE(Lire(Pdf()).startsWith("%PDF"));
  EXPECT_EQ(f.dialogues.montres.size(), 1);  // a page printed is not announced
}

TEST_F(ImpressionFenetre, AvecProblemeEtDialogueAnnule) {
  Partie& p = f.form->Modele();
  p.etat.NomFichierDeBase = DeChemin(f.dossier.chemin / "a.sdq").toStdString();
  p.etat.NomProbleme = "a";
  p.Case(0).SetAfficher("4");
  p.Case(0).SetFixe(true);
  f.dialogues.AttendreImprimante(VersPdf(Pdf("annule.pdf")), false);
  f.form->MenuImpressionTelQuel->trigger();
  EXPECT_FALSE(QFile::exists(Pdf("annule.pdf")));
  f.dialogues.AttendreImprimante(VersPdf(Pdf("telquel.pdf")));
  f.form->MenuImpressionTelQuel->trigger();
  f.dialogues.AttendreImprimante(VersPdf(Pdf("origine.pdf")));
  f.form->MenuImpressionOrigine->trigger();
  EXPECT_TRUE(Lire(Pdf("telquel.pdf")).startsWith("%PDF"));
  EXPECT_TRUE(Lire(Pdf("origine.pdf")).startsWith("%PDF"));
}

TEST_F(ImpressionFenetre, EchecsDitsAuJoueur) {
  // A PDF in a folder that does not exist.
  const QString perdu = Pdf("absent/page.pdf");
  f.dialogues.AttendreImprimante(VersPdf(perdu)).AttendreMessage({});
  f.form->MenuImpressionVierge->trigger();
  ASSERT_EQ(f.dialogues.montres.size(), 1);
  EXPECT_TRUE(f.dialogues.montres[0].startsWith("Le fichier « " + perdu + " » n'a pas pu être écrit"))
      << f.dialogues.montres[0].toStdString();
  // A PDF without a file name.
  f.dialogues.AttendreImprimante([](QPrinter& p) {
    p.setOutputFileName({});
    p.setOutputFormat(QPrinter::PdfFormat);
  }).AttendreMessage("Aucun nom de fichier n'a été donné pour le PDF.");
  f.form->MenuImpressionVierge->trigger();
  EXPECT_EQ(f.dialogues.montres.size(), 2);
}

}  // namespace
}  // namespace quadrillo::test
