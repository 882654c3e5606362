// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/DessinImpression.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace quadrillo {

namespace {

constexpr QRgb Noir = 0x000000, Vert = 0x008000, Bleu = 0x0000FF;

// Far enough off any page to stay invisible, near enough for Qt's integers.
constexpr Pixels Limite = 1 << 24;
int Borne(Pixels v) { return static_cast<int>(std::clamp(v, -Limite, Limite)); }

RectanglePage Page(const QPainter& p, int largeurPage) {
  return {0, 0, largeurPage, p.device() ? p.device()->height() : 0};
}

// A point size a font can take; beyond a few hundred points a digit is
// larger than any page anyway.
int Points(int taille) { return std::clamp(taille, 1, 1000); }

QFont PolicePage(const std::string& nom, int taille, bool gras) {
  QFont f(QString::fromStdString(nom));
  // NOTE: a face missing on this system falls back to a sans-serif one.
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(Points(taille));
  f.setBold(gras);
  return f;
}

// Text placed by the top-left corner of its box, on a white ground.
void Ecrire(QPainter& p, PointPage coin, const QString& texte, QRgb couleur) {
  p.setPen(QColor(couleur));
  p.drawText(QPoint(Borne(coin.x), Borne(coin.y + p.fontMetrics().ascent())), texte);
}

void GrandChiffre(QPainter& p, PointPage origine, const std::string& s, QRgb couleur, const Reglages& r) {
  const QString texte = QString::fromStdString(s);
  const QFontMetrics m = p.fontMetrics();
  Ecrire(p, PlaceGrandChiffre(origine, m.horizontalAdvance(texte), m.height(), r), texte, couleur);
}

bool EstChiffre(char c) { return c >= '1' && c <= '9'; }  // a damaged file: no place for it in the pattern

// The candidates in blue, then the struck-out digits in their slots, faint
// and crossed, as the screen shows them.
void PetitsChiffres(QPainter& p, PointPage origine, const CaseImprimee& c, const Reglages& r) {
  const QFontMetrics m = p.fontMetrics();
  for (const char ch : c.afficher) {
    if (!EstChiffre(ch) || c.ignorer.find(ch) != std::string::npos) continue;
    const QString d(QChar::fromLatin1(ch));
    Ecrire(p, PlacePetitChiffre(ch - '0', origine, m.horizontalAdvance(d), m.height(), r), d, Bleu);
  }
  const QRgb barre = qRgb(r.CouleurBarre & 0xFF, (r.CouleurBarre >> 8) & 0xFF, (r.CouleurBarre >> 16) & 0xFF);
  for (const char ch : c.ignorer) {
    if (!EstChiffre(ch)) continue;
    const QString d(QChar::fromLatin1(ch));
    const int largeur = m.horizontalAdvance(d);
    const PointPage coin = PlacePetitChiffre(ch - '0', origine, largeur, m.height(), r);
    Ecrire(p, coin, d, barre);
    const int y = Borne(coin.y + m.ascent() - m.xHeight() / 2);
    p.save();
    p.setPen(QPen(QColor(barre), std::max(1, m.height() / 12)));
    p.drawLine(Borne(coin.x), y, Borne(coin.x + largeur), y);
    p.restore();
  }
}

}  // namespace

void DessinerLaGrille(QPainter& p, Pixels Mg, Pixels Mh, const Reglages& r) {
  const RectanglePage page = Page(p, p.device() ? p.device()->width() : 0);
  for (const RectanglePage& l : LignesDeLaGrille(Mg, Mh, r)) {
    const auto visible = Intersection(l, page);
    if (!visible) continue;
    p.fillRect(QRect(QPoint(static_cast<int>(visible->gauche), static_cast<int>(visible->haut)),
                     QPoint(static_cast<int>(visible->droite - 1), static_cast<int>(visible->bas - 1))),
               p.brush());
  }
}

void DessinerPage(QPainter& p, int largeurPage, const GrilleImprimee& grille, const Reglages& r,
                  ModeImpression mode) {
  p.save();
  const RectanglePage page = Page(p, largeurPage);
  p.setClipRect(QRect(0, 0, largeurPage, static_cast<int>(page.bas)));
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(Qt::white);
  const Pixels gauche = MargeGaucheGrille(largeurPage, r);
  const Pixels haut = r.PrtMargeHaute;

  if (mode != ModeImpression::Vierge && !grille.titre.empty()) {
    // The title keeps the page's own typeface, only its size is set.
    QFont f;
    f.setPointSize(Points(r.PrtFont_Taille_Pb));
    f.setBold(false);
    p.setFont(f);
    const QString titre = QString::fromStdString(grille.titre);
    Ecrire(p, {GaucheTitre(largeurPage, p.fontMetrics().horizontalAdvance(titre)), r.PrtTop_Nom_Pb}, titre, Noir);
  }

  if (mode != ModeImpression::Vierge) {
    const QFont grand = PolicePage(r.PrtPolice, r.PrtFont_Taille_Grand, false);
    const QFont petit = PolicePage(r.PrtPolice, r.PrtFont_Taille_Petit, true);
    for (int n = 0; n < 81; ++n) {
      const CaseImprimee& c = grille.cases[static_cast<size_t>(n)];
      const PointPage origine = OrigineCase(n, gauche, haut, r);
      if (mode == ModeImpression::Origine) {
        if (!c.fixe) continue;
        p.setFont(grand);
        GrandChiffre(p, origine, c.afficher, Noir, r);
      } else if (c.afficher.size() == 1) {
        p.setFont(grand);
        GrandChiffre(p, origine, c.afficher, c.fixe ? Noir : Vert, r);
      } else {
        p.setFont(petit);
        PetitsChiffres(p, origine, c, r);
      }
    }
  }

  p.setBrush(Qt::black);
  DessinerLaGrille(p, gauche, haut, r);
  p.restore();
}

}  // namespace quadrillo
