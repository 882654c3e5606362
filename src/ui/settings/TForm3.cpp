// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: its swatches, its handlers and its previews.

#include "settings/TForm3.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "board/ImageQt.h"
#include "dialogs/Dialogues.h"
#include "settings/BornesTailles.h"
#include "settings/TForm3Outils.h"
#include "settings/TexteCouleur.h"

namespace quadrillo {

namespace preferences {

namespace {

// The font a cell draws its digits with (see ImageQt::Texte): the same pixel
// size, so that what is measured here is what the cells show.
QFont PoliceDesCases(const std::string& nom, int taille, bool gras) {
  QFont f(QString::fromStdString(nom));
  // QFont takes only a pixel size above zero, hence the floor of 1.
  f.setPixelSize(std::max(1, ImageQt::PixelsDePoints(taille)));
  f.setBold(gras);
  // Steers the substitution to a sans-serif face when the named one is not installed.
  f.setStyleHint(QFont::SansSerif);
  return f;
}

}  // namespace

// The width is the advance of "9", the height that of the whole font line, not of the digit's ink.
QSize Mesurer9(const std::string& nom, int taille, bool gras) {
  const QFontMetrics fm(PoliceDesCases(nom, taille, gras));
  return {fm.horizontalAdvance(QLatin1Char('9')), fm.height()};
}

// Spaces around the number are accepted: " 12 " gives 12. An empty field, "12a" or a number too
// large for an int gives nothing.
std::optional<int> Entier(const QLineEdit* champ) {
  bool ok = false;
  const int v = champ->text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

// Both bounds are allowed. A size outside them gives nothing, just like a text that is no number,
// so callers need a single test.
std::optional<int> TaillePolice(const QLineEdit* champ) {
  const auto t = Entier(champ);
  return t && *t >= TaillePoliceMin && *t <= TaillePoliceMax ? t : std::nullopt;
}

// Turns a caption into a name for messages and screen readers: "taille : " loses its space, its
// colon and the other space, and becomes "taille".
QString Nom(QString caption) {
  caption.remove(QLatin1Char('&'));
  while (!caption.isEmpty() && (caption.back() == QLatin1Char(':') || caption.back().isSpace())) caption.chop(1);
  return caption;
}

}  // namespace preferences

using namespace preferences;

Echantillon::Echantillon(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setFixedSize(28, 20);
  // Without a focus policy the swatch could not be reached by Tab, and keyPressEvent would get no
  // keys.
  setFocusPolicy(Qt::StrongFocus);
}

void Echantillon::SetCouleur(TCouleur c) {
  couleur_ = c;
  update();
}

void Echantillon::paintEvent(QPaintEvent* event) {
  {
    // The braces end this painter before QFrame opens its own: a widget takes one active painter
    // at a time.
    QPainter p(this);
    p.fillRect(rect().adjusted(2, 2, -2, -2), ImageQt::VersQColor(couleur_));
  }
  QFrame::paintEvent(event);
  // Drawn last, so that the focus ring lies over both the colour and the frame.
  if (hasFocus()) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void Echantillon::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release on the swatch with the left button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && SurDemande) SurDemande();
}

void Echantillon::keyPressEvent(QKeyEvent* event) {
  // A key handled here stops here; passed on, Enter would reach the dialog and press its default
  // button.
  if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && SurDemande)
    SurDemande();
  else
    QFrame::keyPressEvent(event);
}

// The settings and the dialogues are held by reference and must outlive the dialog. The controls
// are created before FormActivate, which writes into them.
TForm3::TForm3(Reglages& reglages, Dialogues& dialogues, QSize ecran, QWidget* parent)
    : QDialog(parent), r_(reglages), dialogues_(dialogues), ecran_(ecran), derniereCouleur_(Qt::black) {
  setWindowTitle(QStringLiteral("Page de paramétrage"));
  CreerControles();
  // Filled once, as it opens: refilling at each later activation (back from
  // the colour chooser or a message) would drop what the player typed.
  FormActivate();
}

void TForm3::SetDossierModeEmploi(const QString& dossier) {
  // The guide is a file beside the program: no connection is needed to read it.
  Note->setText(QStringLiteral("N.B. Le Mode d'emploi (MdE) est le fichier Mode_d_emploi_sudoku.html du dossier ") +
                QDir::toNativeSeparators(dossier));
}

TForm3::~TForm3() {
  // Hiding a dialog takes the focus from its field, which reports leaving it:
  // no handler may run once this object is being taken apart.
  for (QLineEdit* e : findChildren<QLineEdit*>()) disconnect(e, nullptr, this, nullptr);
}

void TForm3::PreparerMoniteur(ImageQt*& moniteur, QWidget* cadre) {
  const QString nom = cadre->objectName().chopped(5);  // the frame's name less "Cadre"
  // Each drawing starts from a new image, so no earlier digit remains. The pointer comes by
  // reference: the member itself is replaced and does not keep the deleted address.
  delete moniteur;
  cadre->setFixedSize(r_.DimCase, r_.DimCase);
  moniteur = new ImageQt(cadre, 0, 0, 0, r_.DimCase);
  moniteur->setObjectName(nom);
  moniteur->setAccessibleName(cadre->accessibleName());
  moniteur->Remplir(CouleurBlanc);
}

void TForm3::FormActivate() {
  ResizingForm = false;
  // Undoes the disabling done by txtTailleFenetreExit.
  for (QWidget* w : groupePolices_) w->setEnabled(true);
  // The previews first show the digits as the cells draw them now.
  DessinerPetits(PetitsChiffresDe(r_));
  DessinerGrand(GrandChiffreDe(r_));
  txtTailleFenetre->setText(QString::number(r_.TailleHorizontaleForm));
  chkVerifSequentiel->setChecked(r_.VerifSequentiels);
  chkAfficherLettresChiffres->setChecked(r_.AfficherlettresChiffres);
  for (LigneCouleur& l : Couleurs) MontrerCouleur(l, r_.*l.reglage);
  txtFontGd->setText(QString::fromStdString(r_.PoliceGrandCaracteres));
  txtFontPt->setText(QString::fromStdString(r_.PolicePetitCaracteres));
  txtSizeFontGd->setText(QString::number(r_.TailPoliceGrand));
  txtSizeFontPt->setText(QString::number(r_.TailPolicePetit));
  // Ticking a box runs its handler: a bold font is measured and previewed at once.
  chkFontGd->setChecked(false);
  // toggled fires only when the state changes: in a newly built dialog, a font that is not bold
  // runs no handler and leaves tmpGrand unset. The face and size fields are filled beforehand
  // because the handler reads them.
  chkFontGd->setChecked(r_.BoldGrand);
  chkFontPt->setChecked(false);
  chkFontPt->setChecked(r_.BoldPetit);
  for (const ChampImpression& c : Impression) c.Edit->setText(QString::number(r_.*c.reglage));
  EditNomPolice->setText(QString::fromStdString(r_.PrtPolice));
  TxtEspLettreGrille->setText(QString::number(r_.EspaceLettreAvecGrille));
}

void TForm3::ClrDblClick(int ligne) {
  // The chooser opens on the row's colour: a change starts from what is there.
  const auto c = dialogues_.ChoisirCouleur(ImageQt::VersQColor(Couleurs[static_cast<std::size_t>(ligne)].Swatch->Couleur()));
  if (!c) return;
  derniereCouleur_ = *c;
  MontrerCouleur(Couleurs[ligne], VersStockee(CouleurSaisie(c->red(), c->green(), c->blue())));
}

// Expects a colour in its stored form. Text and swatch are set together so that they cannot
// disagree.
void TForm3::MontrerCouleur(LigneCouleur& l, TCouleur c) {
  l.Val->setText(QString::fromStdString(TexteDeCouleur(c)));
  l.Swatch->SetCouleur(c);
}

void TForm3::ClrValExit(int ligne) {
  // A text that holds no colour is left for "Ok" to refuse.
  LigneCouleur& l = Couleurs[ligne];
  const auto n = LireNombreCouleur(l.Val->text().toStdString());
  if (!n) return;
  // The text keeps the order the player typed it in.
  l.Val->setText(QString::fromStdString(TexteHexa(*n)));
  // The swatch needs the stored form, whereas the text above shows the number as typed.
  l.Swatch->SetCouleur(VersStockee(*n));
}

// Serves the face, the size and the bold box alike. With an unusable size, the preview and
// tmpGrand stay as they were.
void TForm3::txtFontGdExit() {
  if (const auto t = TaillePolice(txtSizeFontGd))
    ChangementGrand(txtFontGd->text().toStdString(), *t, chkFontGd->isChecked());
}

void TForm3::txtFontPtExit() {
  if (const auto t = TaillePolice(txtSizeFontPt))
    ChangementPetit(txtFontPt->text().toStdString(), *t, chkFontPt->isChecked());
}

void TForm3::txtTailleFenetreExit() {
  const auto t = Entier(txtTailleFenetre);
  // r_ still holds the width from before "Ok", so leaving the field without changing it does not
  // disable the fonts.
  if (!t || *t == r_.TailleHorizontaleForm) return;
  // A new width decides the font sizes on "Ok".
  for (QWidget* w : groupePolices_) w->setEnabled(false);
}

void TForm3::ChangementPetit(const std::string& NomPolice, int TaillePolice, bool Gras) {
  const QSize s = Mesurer9(NomPolice, TaillePolice, Gras);
  // The cell is square, hence DimCase twice. The result is kept as well as drawn, because "Ok"
  // takes the working copy instead of computing it again.
  tmpPetit = CalculerPetitsChiffres(NomPolice, TaillePolice, Gras, r_.DimCase, r_.DimCase, s.width(), s.height());
  DessinerPetits(*tmpPetit);
}

void TForm3::ChangementGrand(const std::string& NomPolice, int TaillePolice, bool Gras) {
  const QSize s = Mesurer9(NomPolice, TaillePolice, Gras);
  tmpGrand = CalculerGrandChiffre(NomPolice, TaillePolice, Gras, r_.DimCase, r_.DimCase, s.width(), s.height());
  DessinerGrand(*tmpGrand);
}

void TForm3::DessinerPetits(const JeuPetitsChiffres& j) {
  PreparerMoniteur(MoniteurPetit, cadrePetit_);
  const Police police{j.PolicePetitCaracteres, j.TailPolicePetit, j.BoldPetit};
  // The position arrays are indexed by the digit itself, from 1 to 9.
  for (int d = 1; d <= 9; ++d)
    MoniteurPetit->Texte(j.PosXChiffre[d], j.PosYChiffre[d], static_cast<char>('0' + d), police, CouleurNoir);
  // Each pair holds an index into PosXPetitCurs, then one into PosYPetitCurs: {3, 1} draws a bar
  // at PosXPetitCurs[3], from PosYPetitCurs[1] down by HauteurPetitCurs.
  const std::pair<int, int> barres[] = {{0, 0}, {3, 1}, {2, 2}, {1, 2}};
  for (const auto& [place, rang] : barres) {
    const int x = j.PosXPetitCurs[place], y = j.PosYPetitCurs[rang];
    MoniteurPetit->Ligne(x, y, x, y + j.HauteurPetitCurs, CouleurNoir);
  }
}

void TForm3::DessinerGrand(const JeuGrandChiffre& j) {
  PreparerMoniteur(MoniteurGrand, cadreGrand_);
  // The sample is "9", the digit that Mesurer9 measures.
  MoniteurGrand->Texte(j.PosXGrandChiffre, j.PosYGrandChiffre, '9',
                       {j.PoliceGrandCaracteres, j.TailPoliceGrand, j.BoldGrand}, CouleurNoir);
  for (const int x : {j.PosXGrandCurs0, j.PosXGrandCurs1})
    MoniteurGrand->Ligne(x, j.PosYGrandCurs, x, j.PosYGrandCurs + j.HauteurGrandCurs, CouleurNoir);
}

void TForm3::btParDfltClick() {
  // Every default from the settings' table: the controls show a fresh Reglages.
  const Reglages defauts;
  chkVerifSequentiel->setChecked(defauts.VerifSequentiels);
  chkAfficherLettresChiffres->setChecked(defauts.AfficherlettresChiffres);
  for (LigneCouleur& l : Couleurs) MontrerCouleur(l, defauts.*l.reglage);
  txtFontGd->setText(QString::fromStdString(defauts.PoliceGrandCaracteres));
  txtFontPt->setText(QString::fromStdString(defauts.PolicePetitCaracteres));
  txtSizeFontGd->setText(QString::number(defauts.TailPoliceGrand));
  txtSizeFontPt->setText(QString::number(defauts.TailPolicePetit));
  chkFontGd->setChecked(defauts.BoldGrand);
  chkFontPt->setChecked(defauts.BoldPetit);
  ChangementGrand(defauts.PoliceGrandCaracteres, defauts.TailPoliceGrand, defauts.BoldGrand);
  ChangementPetit(defauts.PolicePetitCaracteres, defauts.TailPolicePetit, defauts.BoldPetit);
  for (const ChampImpression& c : Impression) c.Edit->setText(QString::number(defauts.*c.reglage));
  EditNomPolice->setText(QString::fromStdString(defauts.PrtPolice));
}

void TForm3::btOkClick() {
  // Everything is read into a copy, so a refused field leaves r_ whole and the dialog open.
  Reglages nouveaux = r_;
  if (!LireReglages(nouveaux)) {
    // A refused attempt must not leave a width change announced to the caller.
    ResizingForm = false;
    return;
  }
  // Stored before accept(), so that the caller finds the new settings when the dialog returns.
  r_ = std::move(nouveaux);
  accept();
}

}  // namespace quadrillo
