// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TForm3.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "board/ImageQt.h"
#include "dialogs/Dialogues.h"
#include "settings/BornesTailles.h"
#include "settings/TexteCouleur.h"

namespace quadrillo {

namespace {

// The font a cell draws its digits with (see ImageQt::Texte): the same pixel
// size, so that what is measured here is what the cells show.
QFont PoliceDesCases(const std::string& nom, int taille, bool gras) {
  QFont f(QString::fromStdString(nom));
  f.setPixelSize(std::max(1, ImageQt::PixelsDePoints(taille)));
  f.setBold(gras);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

QSize Mesurer9(const std::string& nom, int taille, bool gras) {
  const QFontMetrics fm(PoliceDesCases(nom, taille, gras));
  return {fm.horizontalAdvance(QLatin1Char('9')), fm.height()};
}

std::optional<int> Entier(const QLineEdit* champ) {
  bool ok = false;
  const int v = champ->text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> TaillePolice(const QLineEdit* champ) {
  const auto t = Entier(champ);
  return t && *t >= TaillePoliceMin && *t <= TaillePoliceMax ? t : std::nullopt;
}

// A caption as a message names it: no trailing colon or blank.
QString Nom(QString caption) {
  caption.remove(QLatin1Char('&'));
  while (!caption.isEmpty() && (caption.back() == QLatin1Char(':') || caption.back().isSpace())) caption.chop(1);
  return caption;
}

// Gives each caption a keyboard shortcut on its first letter (or else digit)
// that no other caption of the dialog uses yet, and none when all are taken:
// a shared shortcut only cycles the focus, so Alt+letter would land on
// another field now and then and what the player types next goes astray.
class Raccourcis {
 public:
  QString operator()(const QString& caption) {
    int choix = -1;
    for (const bool lettres : {true, false}) {
      for (int i = 0; i < caption.size() && choix < 0; ++i) {
        const QChar c = caption[i].toLower();
        if ((lettres ? c.isLetter() : c.isDigit()) && !pris_.contains(c)) choix = i;
      }
    }
    if (choix < 0) return caption;
    pris_.insert(caption[choix].toLower());
    QString s = caption;
    s.insert(choix, QLatin1Char('&'));
    return s;
  }

 private:
  QSet<QChar> pris_;
};

QLabel* Titre(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

Echantillon::Echantillon(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setFixedSize(28, 20);
  setFocusPolicy(Qt::StrongFocus);
}

void Echantillon::SetCouleur(TCouleur c) {
  couleur_ = c;
  update();
}

void Echantillon::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    p.fillRect(rect().adjusted(2, 2, -2, -2), ImageQt::VersQColor(couleur_));
  }
  QFrame::paintEvent(event);
  if (hasFocus()) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void Echantillon::mouseDoubleClickEvent(QMouseEvent*) {
  if (SurDemande) SurDemande();
}

void Echantillon::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && SurDemande)
    SurDemande();
  else
    QFrame::keyPressEvent(event);
}

TForm3::TForm3(Reglages& reglages, Dialogues& dialogues, QSize ecran, QWidget* parent)
    : QDialog(parent), r_(reglages), dialogues_(dialogues), ecran_(ecran), derniereCouleur_(Qt::black) {
  setWindowTitle(QStringLiteral("Page de paramétrage"));
  CreerControles();
  // Filled once, as it opens: refilling at each later activation (back from
  // the colour chooser or a message) would drop what the player typed.
  FormActivate();
}

void TForm3::SetDossierModeEmploi(const QString& dossier) {
  Note->setText(QStringLiteral("N.B. Si vous n'avez pas accès à Internet vous pouvez trouver le MdE dans ") +
                QDir::toNativeSeparators(dossier));
}

TForm3::~TForm3() {
  // Hiding a dialog takes the focus from its field, which reports leaving it:
  // no handler may run once this object is being taken apart.
  for (QLineEdit* e : findChildren<QLineEdit*>()) disconnect(e, nullptr, this, nullptr);
}

void TForm3::CreerControles() {
  Raccourcis raccourci;
  auto* principal = new QVBoxLayout(this);
  principal->setSpacing(6);

  chkVerifSequentiel = new QCheckBox(
      raccourci(QStringLiteral("Interdire les actions s'il reste des cases solubles séquentiellement")), this);
  chkVerifSequentiel->setObjectName(QStringLiteral("chkVerifSequentiel"));
  chkAfficherLettresChiffres =
      new QCheckBox(raccourci(QStringLiteral("Afficher les lettres de colonnes et les chiffres de lignes")), this);
  chkAfficherLettresChiffres->setObjectName(QStringLiteral("chkAfficherLettresChiffres"));
  principal->addWidget(chkVerifSequentiel);
  principal->addWidget(chkAfficherLettresChiffres);

  struct Def {
    const char* nom;
    const char* caption;
    TCouleur Reglages::*reglage;
  };
  const Def defs[10] = {
      {"clrFixe", "Couleur chiffres fixes :", &Reglages::CouleurFixe},
      {"clrGrand", "Couleur grands chiffres :", &Reglages::CouleurGrand},
      {"clrPetit", "Couleur petits chiffres :", &Reglages::CouleurPetit},
      {"clrSurbr", "Couleur surbrillance :", &Reglages::CouleurSurbrillance},
      {"clrTuple1", "Couleur n-tuples 1 :", &Reglages::CouleurTuple1},
      {"clrTuple2", "Couleur n-tuples 2 :", &Reglages::CouleurTuple2},
      {"clrTuple3", "Couleur n-tuples 3 :", &Reglages::CouleurTuple3},
      {"clrTuple4", "Couleur n-tuples 4 :", &Reglages::CouleurTuple4},
      {"clrNonTuple", "Couleur hors tuples :", &Reglages::CouleurNonTuple},
      {"clrHorsJeu", "Couleur des inclassables :", &Reglages::CouleurHorsJeu},
  };
  auto* panneau = new QFrame(this);
  panneau->setFrameShape(QFrame::StyledPanel);
  auto* grille = new QGridLayout(panneau);
  grille->setVerticalSpacing(4);
  grille->setColumnMinimumWidth(3, 24);
  for (int i = 0; i < 10; ++i) {
    LigneCouleur& l = Couleurs[i];
    const QString caption = QString::fromUtf8(defs[i].caption);
    l.label = new QLabel(raccourci(caption), panneau);
    l.Val = new QLineEdit(panneau);
    l.Val->setObjectName(QString::fromLatin1(defs[i].nom) + QStringLiteral("Val"));
    l.Val->setFixedWidth(l.Val->fontMetrics().horizontalAdvance(QStringLiteral("$DDDDDDDD")) + 12);
    l.label->setBuddy(l.Val);
    l.Swatch = new Echantillon(panneau);
    l.Swatch->setObjectName(QString::fromLatin1(defs[i].nom));
    l.Swatch->setAccessibleName(Nom(caption));
    l.Swatch->setAccessibleDescription(QStringLiteral("Double-clic, Espace ou Entrée : choisir la couleur"));
    l.Swatch->setToolTip(l.Swatch->accessibleDescription());
    l.Swatch->SurDemande = [this, i] { ClrDblClick(i); };
    l.reglage = defs[i].reglage;
    connect(l.Val, &QLineEdit::editingFinished, this, [this, i] { ClrValExit(i); });
    const int ligne = i % 5, col = i < 5 ? 0 : 4;
    grille->addWidget(l.label, ligne, col);
    grille->addWidget(l.Val, ligne, col + 1);
    grille->addWidget(l.Swatch, ligne, col + 2);
  }
  principal->addWidget(panneau);

  auto* tailles = new QHBoxLayout;
  auto* lblTaille = new QLabel(raccourci(QStringLiteral("Larg./haut. de la fenêtre : ")), this);
  txtTailleFenetre = new QLineEdit(this);
  txtTailleFenetre->setObjectName(QStringLiteral("txtTailleFenetre"));
  txtTailleFenetre->setFixedWidth(60);
  lblTaille->setBuddy(txtTailleFenetre);
  connect(txtTailleFenetre, &QLineEdit::editingFinished, this, &TForm3::txtTailleFenetreExit);
  auto* lblEsp = new QLabel(raccourci(QStringLiteral("Espace Lettres colonnes avec Grille : ")), this);
  TxtEspLettreGrille = new QLineEdit(this);
  TxtEspLettreGrille->setObjectName(QStringLiteral("TxtEspLettreGrille"));
  TxtEspLettreGrille->setFixedWidth(60);
  lblEsp->setBuddy(TxtEspLettreGrille);
  tailles->addWidget(lblTaille);
  tailles->addWidget(txtTailleFenetre);
  tailles->addSpacing(24);
  tailles->addWidget(lblEsp);
  tailles->addWidget(TxtEspLettreGrille);
  tailles->addStretch();
  principal->addLayout(tailles);

  // Fonts and print layout on the left, the two previews beside them.
  auto* bas = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  Label29 = Titre(QStringLiteral("Configuration police des chiffres :"), this);
  Label29->setObjectName(QStringLiteral("Label29"));
  gauche->addWidget(Label29);
  auto* polices = new QGridLayout;
  polices->setVerticalSpacing(4);
  auto ligneFonte = [&](int ligne, const QString& caption, QLabel*& lblNom, QLineEdit*& nom, QLabel*& lblTaille,
                        QLineEdit*& taille, QCheckBox*& gras, const char* noms[3], void (TForm3::*sortie)()) {
    lblNom = new QLabel(raccourci(caption), this);
    nom = new QLineEdit(this);
    nom->setObjectName(QString::fromLatin1(noms[0]));
    lblNom->setBuddy(nom);
    lblTaille = new QLabel(raccourci(QStringLiteral("taille : ")), this);
    taille = new QLineEdit(this);
    taille->setObjectName(QString::fromLatin1(noms[1]));
    taille->setFixedWidth(45);
    lblTaille->setBuddy(taille);
    // Two fields share the caption "taille : ": tell them apart by their font.
    taille->setAccessibleName(QStringLiteral("taille : ") + Nom(caption));
    gras = new QCheckBox(raccourci(QStringLiteral("Gras")), this);
    gras->setObjectName(QString::fromLatin1(noms[2]));
    gras->setAccessibleName(QStringLiteral("Gras : ") + Nom(caption));
    connect(nom, &QLineEdit::editingFinished, this, sortie);
    connect(taille, &QLineEdit::editingFinished, this, sortie);
    connect(gras, &QCheckBox::toggled, this, sortie);
    polices->addWidget(lblNom, ligne, 0);
    polices->addWidget(nom, ligne, 1);
    polices->addWidget(lblTaille, ligne, 2);
    polices->addWidget(taille, ligne, 3);
    polices->addWidget(gras, ligne, 4);
    groupePolices_.insert(groupePolices_.end(), {lblNom, nom, lblTaille, taille, gras});
  };
  const char* nomsGd[3] = {"txtFontGd", "txtSizeFontGd", "chkFontGd"};
  const char* nomsPt[3] = {"txtFontPt", "txtSizeFontPt", "chkFontPt"};
  ligneFonte(0, QStringLiteral("Police de caractères pour le grands chiffres: "), Label9, txtFontGd, Label10,
             txtSizeFontGd, chkFontGd, nomsGd, &TForm3::txtFontGdExit);
  ligneFonte(1, QStringLiteral("Police de caractères pour le petits chiffres: "), Label11, txtFontPt, Label12,
             txtSizeFontPt, chkFontPt, nomsPt, &TForm3::txtFontPtExit);
  groupePolices_.push_back(Label29);
  gauche->addLayout(polices);

  gauche->addWidget(Titre(QStringLiteral("Configuration de l'impression :"), this));
  struct DefImpr {
    const char* nom;
    const char* caption;
    int Reglages::*reglage;  // null for the font name
  };
  const DefImpr impr[10] = {
      {"EditLargeurImpr", "Largeur de la page :", &Reglages::PrtLargeurTotale},
      {"EditVPosiGrille", "Posi haute grille :", &Reglages::PrtMargeHaute},
      {"EditTopNomPb", "Posi haute titre : ", &Reglages::PrtTop_Nom_Pb},
      {"EditNomPolice", "Police :", nullptr},
      {"EditTaillePolicePb", "Taille police titre", &Reglages::PrtFont_Taille_Pb},
      {"EditTaillePolicePetit", "Taille petits ch.", &Reglages::PrtFont_Taille_Petit},
      {"EditTaillePoliceGrand", "Taille grands ch.", &Reglages::PrtFont_Taille_Grand},
      {"EditLargeurCase", "Largeur case :", &Reglages::PrtLargeurCase},
      {"EditTailleTraitEpais", "Taille traits gras :", &Reglages::PrtTraitEpais},
      {"EditTailleTraitFin", "Taille traits fins :", &Reglages::PrtTraitFin},
  };
  auto* grilleImpr = new QGridLayout;
  grilleImpr->setVerticalSpacing(4);
  grilleImpr->setHorizontalSpacing(8);
  for (int i = 0; i < 10; ++i) {
    const QString caption = QString::fromUtf8(impr[i].caption);
    auto* l = new QLabel(raccourci(caption), this);
    l->setMinimumWidth(l->sizeHint().width() + 4);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(impr[i].nom));
    e->setFixedWidth(impr[i].reglage ? 55 : 100);
    l->setBuddy(e);
    if (impr[i].reglage)
      Impression.push_back({e, impr[i].reglage, Nom(caption)});
    else
      EditNomPolice = e;
    // Down the columns, four fields each, in the order above.
    grilleImpr->addWidget(l, i % 4, 2 * (i / 4));
    grilleImpr->addWidget(e, i % 4, 2 * (i / 4) + 1);
  }
  grilleImpr->setColumnStretch(6, 1);
  gauche->addLayout(grilleImpr);
  bas->addLayout(gauche);

  auto moniteur = [&](const QString& caption, QWidget*& cadre, const char* nom) {
    auto* v = new QVBoxLayout;
    auto* l = new QLabel(caption, this);
    cadre = new QWidget(this);
    cadre->setObjectName(QString::fromLatin1(nom) + QStringLiteral("Cadre"));
    cadre->setAccessibleName(caption);
    v->addWidget(l);
    v->addWidget(cadre);
    v->addStretch();
    bas->addLayout(v);
  };
  bas->addSpacing(12);
  moniteur(QStringLiteral("Moniteur gros ch."), cadreGrand_, "MoniteurGrand");
  moniteur(QStringLiteral("Moniteur petits ch."), cadrePetit_, "MoniteurPetit");
  principal->addLayout(bas);

  Note = new QLabel(
      QStringLiteral("N.B. Si vous n'avez pas accès à Internet vous pouvez trouver le MdE dans (linux)~/.quadrillo "
                     "ou dans (Windows)ProgramFiles"),
      this);
  Note->setObjectName(QStringLiteral("Note"));
  Note->setWordWrap(true);
  principal->addWidget(Note);

  auto* boutons = new QHBoxLayout;
  auto* btParDflt = new QPushButton(raccourci(QStringLiteral("Par défaut")), this);
  btParDflt->setObjectName(QStringLiteral("btParDflt"));
  btParDflt->setAutoDefault(false);
  auto* btAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
  btAnnuler->setObjectName(QStringLiteral("btAnnuler"));
  btAnnuler->setAutoDefault(false);
  auto* btOk = new QPushButton(QStringLiteral("Ok"), this);
  btOk->setObjectName(QStringLiteral("btOk"));
  btOk->setDefault(true);
  connect(btParDflt, &QPushButton::clicked, this, &TForm3::btParDfltClick);
  connect(btAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(btOk, &QPushButton::clicked, this, &TForm3::btOkClick);
  boutons->addWidget(btParDflt);
  boutons->addStretch();
  boutons->addWidget(btAnnuler);
  boutons->addWidget(btOk);
  principal->addLayout(boutons);
}

void TForm3::PreparerMoniteur(ImageQt*& moniteur, QWidget* cadre) {
  const QString nom = cadre->objectName().chopped(5);  // the frame's name less "Cadre"
  delete moniteur;
  cadre->setFixedSize(r_.DimCase, r_.DimCase);
  moniteur = new ImageQt(cadre, 0, 0, 0, r_.DimCase);
  moniteur->setObjectName(nom);
  moniteur->setAccessibleName(cadre->accessibleName());
  moniteur->Remplir(CouleurBlanc);
}

void TForm3::FormActivate() {
  ResizingForm = false;
  for (QWidget* w : groupePolices_) w->setEnabled(true);
  // The previews first show the digits as the cells draw them now.
  DessinerPetits(PetitsChiffresDe(r_));
  DessinerGrand(GrandChiffreDe(r_));
  txtTailleFenetre->setText(QString::number(r_.TailleHorizontaleForm));
  chkVerifSequentiel->setChecked(r_.VerifSequentiels);
  chkAfficherLettresChiffres->setChecked(r_.AfficherlettresChiffres);
  for (LigneCouleur& l : Couleurs) {
    l.Val->setText(QString::fromStdString(ConvertirRGB_BGR(TexteHexa(r_.*l.reglage))));
    l.Swatch->SetCouleur(r_.*l.reglage);
  }
  txtFontGd->setText(QString::fromStdString(r_.PoliceGrandCaracteres));
  txtFontPt->setText(QString::fromStdString(r_.PolicePetitCaracteres));
  txtSizeFontGd->setText(QString::number(r_.TailPoliceGrand));
  txtSizeFontPt->setText(QString::number(r_.TailPolicePetit));
  // Ticking a box runs its handler: a bold font is measured and previewed at once.
  chkFontGd->setChecked(false);
  chkFontGd->setChecked(r_.BoldGrand);
  chkFontPt->setChecked(false);
  chkFontPt->setChecked(r_.BoldPetit);
  for (const ChampImpression& c : Impression) c.Edit->setText(QString::number(r_.*c.reglage));
  EditNomPolice->setText(QString::fromStdString(r_.PrtPolice));
  TxtEspLettreGrille->setText(QString::number(r_.EspaceLettreAvecGrille));
}

void TForm3::ClrDblClick(int ligne) {
  const auto c = dialogues_.ChoisirCouleur(derniereCouleur_);
  if (!c) return;
  derniereCouleur_ = *c;
  const TCouleur valeur = static_cast<TCouleur>(c->red() | (c->green() << 8) | (c->blue() << 16));
  Couleurs[ligne].Val->setText(QString::fromStdString(ConvertirRGB_BGR(TexteHexa(valeur))));
  Couleurs[ligne].Swatch->SetCouleur(valeur);
}

void TForm3::ClrValExit(int ligne) {
  // A text that holds no colour is left for "Ok" to refuse.
  LigneCouleur& l = Couleurs[ligne];
  const auto n = LireNombreCouleur(l.Val->text().toStdString());
  if (!n) return;
  l.Val->setText(QString::fromStdString(TexteHexa(*n)));
  l.Swatch->SetCouleur(*CouleurDuTexte(TexteHexa(*n)));
}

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
  if (!t || *t == r_.TailleHorizontaleForm) return;
  // A new width decides the font sizes on "Ok".
  for (QWidget* w : groupePolices_) w->setEnabled(false);
}

void TForm3::ChangementPetit(const std::string& NomPolice, int TaillePolice, bool Gras) {
  const QSize s = Mesurer9(NomPolice, TaillePolice, Gras);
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
  for (int d = 1; d <= 9; ++d)
    MoniteurPetit->Texte(j.PosXChiffre[d], j.PosYChiffre[d], static_cast<char>('0' + d), police, CouleurNoir);
  const std::pair<int, int> barres[] = {{0, 0}, {3, 1}, {2, 2}, {1, 2}};
  for (const auto& [place, rang] : barres) {
    const int x = j.PosXPetitCurs[place], y = j.PosYPetitCurs[rang];
    MoniteurPetit->Ligne(x, y, x, y + j.HauteurPetitCurs, CouleurNoir);
  }
}

void TForm3::DessinerGrand(const JeuGrandChiffre& j) {
  PreparerMoniteur(MoniteurGrand, cadreGrand_);
  MoniteurGrand->Texte(j.PosXGrandChiffre, j.PosYGrandChiffre, '9',
                       {j.PoliceGrandCaracteres, j.TailPoliceGrand, j.BoldGrand}, CouleurNoir);
  for (const int x : {j.PosXGrandCurs0, j.PosXGrandCurs1})
    MoniteurGrand->Ligne(x, j.PosYGrandCurs, x, j.PosYGrandCurs + j.HauteurGrandCurs, CouleurNoir);
}

void TForm3::btParDfltClick() {
  chkVerifSequentiel->setChecked(DfltVerifSequentiels);
  chkAfficherLettresChiffres->setChecked(DfltAfficherlettresChiffres);
  const Reglages defauts;
  for (LigneCouleur& l : Couleurs) {
    l.Val->setText(QString::fromStdString(ConvertirRGB_BGR(TexteHexa(defauts.*l.reglage))));
    l.Swatch->SetCouleur(defauts.*l.reglage);
  }
  txtFontGd->setText(QString::fromLatin1(DfltPoliceGrandCaracteres));
  txtFontPt->setText(QString::fromLatin1(DfltPolicePetitCaracteres));
  txtSizeFontGd->setText(QString::number(DfltTailPoliceGrand));
  txtSizeFontPt->setText(QString::number(DfltTailPolicePetit));
  chkFontGd->setChecked(DfltBoldGrand);
  chkFontPt->setChecked(DfltBoldPetit);
  ChangementGrand(DfltPoliceGrandCaracteres, DfltTailPoliceGrand, DfltBoldGrand);
  ChangementPetit(DfltPolicePetitCaracteres, DfltTailPolicePetit, DfltBoldPetit);
  for (const ChampImpression& c : Impression) c.Edit->setText(QString::number(defauts.*c.reglage));
  EditNomPolice->setText(QString::fromLatin1(DftPrtPolice));
}

bool TForm3::Refuser(QLineEdit* champ, const QString& message) {
  dialogues_.Message(message);
  champ->setFocus(Qt::OtherFocusReason);
  champ->selectAll();
  return false;
}

bool TForm3::LireReglages(Reglages& n) {
  n.VerifSequentiels = chkVerifSequentiel->isChecked();
  n.AfficherlettresChiffres = chkAfficherLettresChiffres->isChecked();
  for (LigneCouleur& l : Couleurs) {
    const auto c = CouleurDuTexte(l.Val->text().toStdString());
    if (!c)
      return Refuser(l.Val, QStringLiteral("« %1 » doit s'écrire $ suivi de six chiffres hexadécimaux, rouge, vert "
                                           "puis bleu (par exemple $FF0000 pour le rouge), ou être un nombre entier "
                                           "de 0 à 16777215.")
                                .arg(Nom(l.label->text())));
    n.*l.reglage = *c;
  }

  const int maxi = LargeurFormMaxi(ecran_.width());
  const auto T = Entier(txtTailleFenetre);
  if (!T || (*T != r_.TailleHorizontaleForm && (*T < LargeurFormMin || *T > maxi)))
    return Refuser(txtTailleFenetre, QStringLiteral("La largeur de la fenêtre doit être un nombre entre %1 et %2.")
                                         .arg(LargeurFormMin)
                                         .arg(maxi));
  if (*T != r_.TailleHorizontaleForm && !HauteurFormTient(*T, ecran_.height()))
    return Refuser(txtTailleFenetre, QStringLiteral("Avec une largeur de %1, la fenêtre aurait %2 pixels de haut : "
                                                    "l'écran n'en offre que %3. Choisissez une largeur plus petite.")
                                         .arg(*T)
                                         .arg(RecalculerDimCase(*T).TailleVerticaleForm)
                                         .arg(ecran_.height()));
  const auto esp = Entier(TxtEspLettreGrille);
  if (!esp)
    return Refuser(TxtEspLettreGrille,
                   QStringLiteral("L'espace entre les lettres des colonnes et la grille doit être un nombre entier."));

  std::optional<JeuPetitsChiffres> petit = tmpPetit;
  std::optional<JeuGrandChiffre> grand = tmpGrand;
  ResizingForm = *T != r_.TailleHorizontaleForm;
  QLineEdit* champPetit = txtSizeFontPt;
  QLineEdit* champGrand = txtSizeFontGd;
  if (ResizingForm) {
    // The new cell side decides both font sizes, in the faces of the settings.
    Reglages taille = r_;
    AppliquerLargeur(taille, *T);
    CopierTailles(taille, n);
    petit = PetitsChiffresDe(taille);
    grand = GrandChiffreDe(taille);
    champPetit = champGrand = txtTailleFenetre;
  } else {
    if (!TaillePolice(txtSizeFontGd))
      return Refuser(txtSizeFontGd, QStringLiteral("La taille des grands chiffres doit être un nombre entre %1 et %2.")
                                        .arg(TaillePoliceMin)
                                        .arg(TaillePoliceMax));
    if (!TaillePolice(txtSizeFontPt))
      return Refuser(txtSizeFontPt, QStringLiteral("La taille des petits chiffres doit être un nombre entre %1 et %2.")
                                        .arg(TaillePoliceMin)
                                        .arg(TaillePoliceMax));
  }
  if (petit) AppliquerPetitsChiffres(n, *petit);
  if (grand) AppliquerGrandChiffre(n, *grand);
  // What the store must never hold: start-up would put the sizes back to their defaults.
  const QString conseil = ResizingForm ? QStringLiteral("choisissez une autre largeur de fenêtre.")
                                       : QStringLiteral("choisissez une taille plus petite.");
  if (!GrandChiffreDansLaCase(n))
    return Refuser(champGrand, QStringLiteral("Le grand chiffre de cette police ne tient pas dans une case de %1 "
                                              "pixels : %2")
                                   .arg(n.DimCase)
                                   .arg(conseil));
  if (!PetitsChiffresDansLaCase(n))
    return Refuser(champPetit, QStringLiteral("Les petits chiffres de cette police ne tiennent pas dans une case de "
                                              "%1 pixels : %2")
                                   .arg(n.DimCase)
                                   .arg(conseil));

  for (const ChampImpression& c : Impression) {
    const auto v = Entier(c.Edit);
    if (!v || *v <= 0)
      return Refuser(c.Edit, QStringLiteral("« %1 » doit être un nombre entier supérieur à 0.").arg(c.nom));
    n.*c.reglage = *v;
  }
  n.PrtPolice = EditNomPolice->text().toStdString();
  n.EspaceLettreAvecGrille = *esp;
  return true;
}

void TForm3::AppliquerLargeur(Reglages& n, int T) {
  const DimensionsGrille d = RecalculerDimCase(T);
  AppliquerDimensions(n, d);
  const QSize sp = Mesurer9(n.PolicePetitCaracteres, d.TailPolicePetit, n.BoldPetit);
  AppliquerPetitsChiffres(n, CalculerPetitsChiffres(n.PolicePetitCaracteres, d.TailPolicePetit, n.BoldPetit,
                                                    d.DimCase, d.DimCase, sp.width(), sp.height()));
  const QSize sg = Mesurer9(n.PoliceGrandCaracteres, d.TailPoliceGrand, n.BoldGrand);
  AppliquerGrandChiffre(n, CalculerGrandChiffre(n.PoliceGrandCaracteres, d.TailPoliceGrand, n.BoldGrand, d.DimCase,
                                                d.DimCase, sg.width(), sg.height()));
}

void TForm3::btOkClick() {
  Reglages nouveaux = r_;
  if (!LireReglages(nouveaux)) {
    ResizingForm = false;
    return;
  }
  r_ = std::move(nouveaux);
  accept();
}

}  // namespace quadrillo
