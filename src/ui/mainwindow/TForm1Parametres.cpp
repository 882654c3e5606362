// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences command: the dialog, then the store, the window size and
// the grid drawn again.

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "board/ImageQt.h"
#include "mainwindow/MessagesFenetre.h"
#include "mainwindow/TForm1.h"
#include "settings/BornesTailles.h"
#include "settings/StockageReglages.h"
#include "settings/TForm3.h"
#include "settings/TForm3Outils.h"

namespace quadrillo {

namespace {

// What the store receives after "Ok". A window fitted to this screen at
// start whose width field the player left alone keeps the stored sizes (the
// width of a bigger screen); a digit font changed meanwhile is placed again
// in the stored cells.
Reglages ReglagesAEcrire(const Reglages& r, const std::optional<Reglages>& stockees, const TForm3& f) {
  if (!stockees || f.ResizingForm) return r;
  Reglages n = r;
  CopierTailles(n, *stockees, std::nullopt);
  const int cote = stockees->DimCase;
  if (f.tmpPetit) {
    const JeuPetitsChiffres& j = *f.tmpPetit;
    const QSize m = preferences::Mesurer9(j.PolicePetitCaracteres, j.TailPolicePetit, j.BoldPetit);
    AppliquerPetitsChiffres(n, CalculerPetitsChiffres(j.PolicePetitCaracteres, j.TailPolicePetit, j.BoldPetit,
                                                      cote, cote, m.width(), m.height()));
  }
  if (f.tmpGrand) {
    const JeuGrandChiffre& j = *f.tmpGrand;
    const QSize m = preferences::Mesurer9(j.PoliceGrandCaracteres, j.TailPoliceGrand, j.BoldGrand);
    AppliquerGrandChiffre(n, CalculerGrandChiffre(j.PoliceGrandCaracteres, j.TailPoliceGrand, j.BoldGrand, cote,
                                                  cote, m.width(), m.height()));
  }
  return n;
}

}  // namespace

int TForm1::LargeurEcranMax() {
  int largeur = 0;
  for (const QScreen* s : QGuiApplication::screens()) largeur = std::max(largeur, s->geometry().width());
  return largeur;
}

void TForm1::VerifierTaillesLues() {
  const int largeur = services_.zoneEcran.isEmpty() ? LargeurEcranMax() : services_.zoneEcran.width();
  quadrillo::VerifierTaillesLues(partie_.reglages, largeur);
}

void TForm1::AjusterALEcran() {
  QRect zone = services_.zoneEcran;
  if (zone.isEmpty()) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return;
    zone = ecran->availableGeometry();
  }
  const QSize place = PlaceALEcran(zone);
  Reglages& r = partie_.reglages;
  if (r.TailleHorizontaleForm <= place.width() && r.TailleVerticaleForm <= place.height()) return;
  const int T = LargeurFormQuiTient(r.TailleHorizontaleForm, place.width(), place.height());
  if (T == r.TailleHorizontaleForm) return;
  taillesStockees_ = r;
  TForm3::AppliquerLargeur(r, T);
}

QSize TForm1::PlaceALEcran(const QRect& zone) const {
  // NOTE: the frame is not known before the window is shown: allow for a
  // title bar as high as Windows draws it at 100 %, and the style's borders.
  const int titre = std::max(32, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
  const int bord = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const QSize cadre = (frameGeometry().size() - geometry().size()).expandedTo(QSize(2 * bord, titre + 2 * bord));
  return zone.size() - cadre;
}

void TForm1::MenuParametresClick() {
  Reglages& r = partie_.reglages;
  // The room on this window's screen (the frame keeps its size whatever the window's).
  const QScreen* ecran = screen();
  const QRect zone = !services_.zoneEcran.isEmpty() ? services_.zoneEcran : ecran ? ecran->availableGeometry() : QRect();
  const QSize place = zone.isEmpty() ? QSize(LargeurEcranMax(), QWIDGETSIZE_MAX) : PlaceALEcran(zone);
  std::optional<Reglages> choix;
  bool largeurTapee = false;
  {
    TForm3 f(r, *services_.dialogues, place, this);
    f.SetDossierModeEmploi(DossierModeEmploi());
    // Only the dialog's "Ok" takes the settings: both results must say so.
    if (services_.dialogues->Executer(f) != QDialog::Accepted || f.result() != QDialog::Accepted) return;
    choix = ReglagesAEcrire(r, taillesStockees_, f);
    largeurTapee = f.ResizingForm;
  }
  // The dialog goes before the grid is drawn again: each widget destroyed
  // looks through every event posted, the cells' checks among them.
  const Reglages& aEcrire = *choix;
  const bool ecrit = MiseAJourRegistre(aEcrire, *services_.magasin);
  // A width typed here is the store's now; otherwise the store's sizes stay
  // what the window does not show.
  if (largeurTapee)
    taillesStockees_.reset();
  else if (taillesStockees_)
    taillesStockees_ = aEcrire;
  if (!ecrit) services_.dialogues->Message(messPreferencesNonEnregistrees);

  const bool cases = partie_.CasesCreees();
  if (largeurTapee) {
    FormActivate();
    if (cases) AfficherGrille();
  }
  if (cases) {
    for (int n = 0; n < 81; ++n) partie_.Case(n).fonctionAfficher();
    TCase& active = partie_.CaseActive();
    active.Set_Coordonnees(0, 0);
    active.Set_Cursor(true);
  }
  // The paint draws the letters and row digits, or their blanks.
  centralWidget()->update();
}

}  // namespace quadrillo
