// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TForm2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "files/Instantanes.h"
#include "files/ListeInstantanes.h"
#include "mainwindow/Services.h"

namespace quadrillo {

namespace {

// The frame was designed at 144 units per inch; on a 96-dpi screen a unit is
// two thirds of a pixel. Scaled so, both buttons fit the narrowest mode.
constexpr int Design(int unites) { return unites * 2 / 3; }
constexpr int LargeurDesign = 546;
constexpr int HauteurDesign = 297;
constexpr int MargeLegendes = 20;

// The dialog's size in a given mode, and the y at which its two buttons sit, all in pixels.
struct Cadre {
  int largeur, hauteur, hautBoutons;
};

Cadre CadreDuMode(int mode) {
  switch (mode) {
    case ChoixInstantane:
    case SupprInstantane:
    case Commentaire:
      return {337, 279, 248};
    case HighLightPlusieurs:
      return {400, 100, 70};
    default:
      return {LargeurDesign, HauteurDesign, 248};
  }
}

// A button caption shows '&' as a mnemonic unless it is doubled.
QString Legende(const QString& texte) {
  QString s = texte;
  return s.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "pb_2 : 02/01/2027 17:50, 34 cases remplies": which game each snapshot holds.
QString LegendeInstantane(const InstantaneListe& i) {
  QString texte = QString::fromStdString(i.nom) + QStringLiteral(" : ");
  if (i.date) texte += QDateTime::fromSecsSinceEpoch(*i.date).toString(QStringLiteral("dd/MM/yyyy HH:mm, "));
  return texte + (i.remplies > 1 ? QStringLiteral("%1 cases remplies") : QStringLiteral("%1 case remplie")).arg(i.remplies);
}

// Resets the pointer as well, so a second clean-up deletes null, which does nothing, and tests
// such as "if (Logo)" stay meaningful.
template <typename T>
void Detruire(T*& controle) {
  delete controle;
  controle = nullptr;
}

}  // namespace

// Builds only what every mode shares, since Tag is not set yet; the rest waits for
// PremiereActivation. After scaling, "Annuler" spans x 136 to 226 and "Ok" 254 to 318, inside the
// narrowest width of 337.
TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  btAnnul = new QPushButton(QStringLiteral("Annuler"), this);
  btAnnul->setObjectName(QStringLiteral("btAnnul"));
  btAnnul->setGeometry(Design(204), 248, Design(135), Design(33));
  BtOk = new QPushButton(QStringLiteral("Ok"), this);
  BtOk->setObjectName(QStringLiteral("BtOk"));
  BtOk->setGeometry(Design(381), 248, Design(96), Design(33));
  BtOk->setDefault(true);
  connect(BtOk, &QPushButton::clicked, this, &TForm2::BtOkClick);
  connect(btAnnul, &QPushButton::clicked, this, &TForm2::btAnnulClick);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
  resize(LargeurDesign, HauteurDesign);
  FormCreate();
}

void TForm2::FormCreate() {
  Timer1->stop();
  setWindowTitle(QStringLiteral("Page de requête"));
  Activation = true;
  TheMemo.clear();
  NbBoutons = 0;
  AnnulationFaite = false;
}

// NOTE: QDialog places itself by its size as it is shown, so the mode's size
// is set here, before, rather than in showEvent.
void TForm2::setVisible(bool visible) {
  if (visible) FormActivate();
  QDialog::setVisible(visible);
}

void TForm2::FormActivate() {
  // Builds once only: a dialog prepared by a direct call is not built again when shown. Tag and
  // the inputs must therefore be set before the first call.
  if (!Activation) return;
  PremiereActivation();
  Activation = false;
}

void TForm2::PremiereActivation() {
  const Cadre c = CadreDuMode(Tag);
  setFixedSize(c.largeur, c.hauteur);
  btAnnul->move(btAnnul->x(), c.hautBoutons);
  BtOk->move(BtOk->x(), c.hautBoutons);

  switch (Tag) {
    case ChoixInstantane:
      setWindowTitle(QStringLiteral("Choix d'un instantané à ouvrir"));
      ListerInstantanes();
      CreerTitre(QStringLiteral("Ouvrir un instantané"));
      CreerBoutonsInstantanes();
      ElargirAuxLegendes();
      break;
    case SupprInstantane:
      setWindowTitle(QStringLiteral("Choix d'un instantané à supprimer"));
      ListerInstantanes();
      CreerTitre(QStringLiteral("Supprimer un(ou plusieurs) instantané(s)"));
      CreerCasesInstantanes();
      ElargirAuxLegendes();
      break;
    case APropos:
      setWindowTitle(QStringLiteral("À propos de Quadrillo"));
      // Nothing here can be cancelled: "Ok" (or Escape) closes the box.
      btAnnul->hide();
      CreerImages();
      Timer1->setInterval(50);
      Timer1->start();
      break;
    case Commentaire:
      CreerTitre(QStringLiteral("Ajouter un commentaire"));
      CreerMemo();
      break;
    case HighLightPlusieurs:
      setWindowTitle(QStringLiteral("Sélectionner pls chiffres"));
      CreerTitre(QStringLiteral("Sélectionner un ou plusieurs chiffres"));
      CreerCasesChiffres();
      break;
    default:
      break;
  }
}

void TForm2::ListerInstantanes() {
  listeFichiersSdqi.clear();
  const auto dossier = VersChemin(QFileInfo(NomFichierDeBase).path());
  legendesSdqi.clear();
  for (const InstantaneListe& i : quadrillo::ListerInstantanes(dossier, NomProbleme.toStdString())) {
    listeFichiersSdqi << QString::fromStdString(i.nom);
    legendesSdqi << LegendeInstantane(i);
  }
}

void TForm2::ElargirAuxLegendes() {
  // A snapshot's caption (name, date, cells) is often wider than the designed
  // frame: the frame grows to it, up to the screen, rather than cut it.
  auto bouton = [this](int i) -> QAbstractButton* {
    return Tag == ChoixInstantane ? static_cast<QAbstractButton*>(BoutonRadio[i]) : BoutonCase[i];
  };
  int droite = width() - MargeLegendes;
  for (int i = 0; i < NbBoutons; ++i) droite = std::max(droite, bouton(i)->geometry().right() + 1);
  int largeur = droite + MargeLegendes;
  if (const QScreen* ecran = screen()) largeur = std::min(largeur, ecran->availableGeometry().width());
  if (largeur > width()) setFixedWidth(largeur);
  // On a screen too narrow still, the name gives way in its middle: the date
  // and the count at the end stay readable.
  for (int i = 0; i < NbBoutons; ++i) {
    QAbstractButton* b = bouton(i);
    const int trop = b->geometry().right() + 1 - (width() - MargeLegendes);
    if (trop <= 0) continue;
    const QFontMetrics fm(b->font());
    const int place = fm.horizontalAdvance(legendesSdqi[i]) - trop;
    b->setText(Legende(fm.elidedText(legendesSdqi[i], Qt::ElideMiddle, std::max(place, 0))));
    b->adjustSize();
  }
}

void TForm2::CreerTitre(const QString& texte) {
  Titre = new QLabel(texte, this);
  Titre->setObjectName(QStringLiteral("Titre"));
  Titre->move(20, 10);
  Titre->adjustSize();
  Titre->show();
}

void TForm2::CreerBoutonsInstantanes() {
  NbBoutons = 0;
  FicAOuvrir.clear();
  for (int i = 0; i < listeFichiersSdqi.size(); ++i) {
    auto* b = new QRadioButton(Legende(legendesSdqi[i]), this);
    b->setObjectName(QStringLiteral("BtRadio_%1").arg(i));
    b->move(30, i * 24 + 30);
    b->adjustSize();
    b->setChecked(false);
    b->show();
    connect(b, &QRadioButton::toggled, this, [this, i](bool coche) {
      if (coche) BoutonClick(i);
    });
    BoutonRadio[i] = b;
    ++NbBoutons;
  }
  if (NbBoutons > 0) BoutonRadio[0]->setChecked(true);
}

void TForm2::CreerCasesInstantanes() {
  NbBoutons = 0;
  FicsASuppr = QStringList(MaxInstantanes, QString());
  for (int i = 0; i < listeFichiersSdqi.size(); ++i) {
    auto* b = new QCheckBox(Legende(legendesSdqi[i]), this);
    b->setObjectName(QStringLiteral("BtCase_%1").arg(i));
    b->move(30, i * 24 + 30);
    b->adjustSize();
    b->setChecked(false);
    b->show();
    connect(b, &QCheckBox::toggled, this, [this, i](bool coche) { CaseChangeClick(i, coche); });
    BoutonCase[i] = b;
    ++NbBoutons;
  }
}

void TForm2::CreerImages() {
  const QDir dossier(NomDossierImages);
  auto image = [this, &dossier](const char* nom, const char* fichier, QRect place) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString chemin = dossier.filePath(QString::fromLatin1(fichier));
    // A missing or unreadable picture leaves the image blank.
    QPixmap image = QFileInfo::exists(chemin) ? QPixmap(chemin) : QPixmap();
    // A picture drawn for dense screens is shrunk into its place, not cut.
    if (image.width() > place.width() || image.height() > place.height()) {
      // Scales to device pixels, then records the ratio: at ratio 2 a 48 by 48 place receives up
      // to 96 by 96 pixels, still shown at 48.
      const qreal ratio = l->devicePixelRatioF();
      image = image.scaled(place.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      image.setDevicePixelRatio(ratio);
    }
    l->setPixmap(image);
    l->show();
    return l;
  };
  Logo = image("Logo", "Quadrillo.png", QRect(26, 16, 48, 48));
  Copyleft = image("Copyleft", "copyleft.png", QRect(19, 197, 50, 50));
  Logo->setAccessibleName(QStringLiteral("Logo de Quadrillo"));
  Copyleft->setAccessibleName(QStringLiteral("Copyleft"));
}

void TForm2::CreerMemo() {
  MonMemo = new QPlainTextEdit(this);
  MonMemo->setObjectName(QStringLiteral("MonMemo"));
  MonMemo->setGeometry(10, 40, 300, 200);
  MonMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MonMemo->clear();
  QString texte = TheMemo;
  // "a\r\nb\r\n" becomes the lines "a", "b" and an empty one, which is dropped. Since BtOkClick
  // ends every line with CR LF, keeping it would add a blank line at each edit.
  texte.remove(QLatin1Char('\r'));
  QStringList lignes = texte.split(QLatin1Char('\n'));
  // What follows the last line feed is a line only when it holds something.
  if (lignes.back().isEmpty()) lignes.removeLast();
  MonMemo->setPlainText(lignes.join(QLatin1Char('\n')));
  MonMemo->show();
  // The player comes to type: the keyboard goes to the text, after what it
  // holds, and Tab leaves it for "Ok" and "Annuler".
  MonMemo->moveCursor(QTextCursor::End);
  MonMemo->setTabChangesFocus(true);
  setTabOrder(MonMemo, BtOk);
  setTabOrder(BtOk, btAnnul);
  MonMemo->setFocus();
}

void TForm2::CreerCasesChiffres() {
  ChiffresASelectionner.fill(false);
  for (int i = 0; i < 9; ++i) {
    auto* b = new QCheckBox(QString::number(i + 1), this);
    b->setObjectName(QStringLiteral("BtCase_%1").arg(i));
    // Digits are 40 pixels apart, so the 9 starts at x = 340 in a dialog 400 wide.
    b->move(i * 40 + 20, 30);
    b->adjustSize();
    b->setChecked(false);
    b->show();
    connect(b, &QCheckBox::toggled, this, [this, i](bool coche) { CaseChangeClickHighLight(i, coche); });
    BoutonCase[i] = b;
  }
  BoutonSeul = new QCheckBox(QStringLiteral("Seuls dans leur case"), this);
  BoutonSeul->setObjectName(QStringLiteral("BoutonSeul"));
  BoutonSeul->move(20, 50);
  BoutonSeul->adjustSize();
  // Only the box starts ticked; ChiffresDoiventEtreSeuls takes its state in BtOkClick and is left
  // alone on a cancel.
  BoutonSeul->setChecked(true);
  BoutonSeul->show();
  // Space must tick a digit, not press "Ok" and clear every highlight.
  BoutonCase[0]->setFocus();
}

// The choice is the listed name, not the caption, which doubles any '&'.
void TForm2::BoutonClick(int i) { FicAOuvrir = listeFichiersSdqi.value(i); }

// Ticking fills the first free slot and unticking empties the name's slot without shifting the
// others. Ticking A and B, unticking A, then ticking C gives C, B: the result need not follow the
// display order.
void TForm2::CaseChangeClick(int i, bool coche) {
  const QString nom = listeFichiersSdqi.value(i);
  if (coche) {
    const auto libre = FicsASuppr.indexOf(QString());
    if (libre >= 0) FicsASuppr[libre] = nom;
  } else {
    const auto pris = FicsASuppr.indexOf(nom);
    if (pris >= 0) FicsASuppr[pris].clear();
  }
}

void TForm2::CaseChangeClickHighLight(int i, bool coche) { ChiffresASelectionner[i] = coche; }

// The memo's text and the state of BoutonSeul exist only in their controls, so they are read
// before DetruireControles. The snapshot choices and the digits are already up to date through the
// toggled handlers.
void TForm2::BtOkClick() {
  switch (Tag) {
    case SupprInstantane:
      // Drops the slots left free, so the caller receives names only.
      FicsASuppr.removeAll(QString());
      break;
    case Commentaire:
      TheMemo.clear();
      // An empty document still has one block; without this test, no text would come back as a
      // lone CR LF.
      if (MonMemo && !MonMemo->document()->isEmpty()) {
        for (QTextBlock b = MonMemo->document()->begin(); b.isValid(); b = b.next())
          TheMemo += b.text() + QStringLiteral("\r\n");
      }
      break;
    case HighLightPlusieurs:
      ChiffresDoiventEtreSeuls = BoutonSeul && BoutonSeul->isChecked();
      break;
    default:
      break;
  }
  DetruireControles();
  // Set before accept(), so that a later FormCloseQuery does not take the closing for a cancel and
  // wipe the results.
  AnnulationFaite = true;
  accept();
}

void TForm2::btAnnulClick() {
  NettoyerAnnulation();
  // Goes straight to the base class, as the clean-up that TForm2::reject would ask for has just
  // been done.
  QDialog::reject();
}

bool TForm2::FormCloseQuery() {
  if (!AnnulationFaite) NettoyerAnnulation();
  return true;
}

// Undoes what the toggled handlers wrote while the dialog was open. TheMemo needs nothing, being
// rewritten only by "Ok"; FicAOuvrir keeps its last choice, so the caller must look at the result
// code first.
void TForm2::NettoyerAnnulation() {
  switch (Tag) {
    case SupprInstantane:
      FicsASuppr.clear();
      break;
    case HighLightPlusieurs:
      ChiffresASelectionner.fill(false);
      break;
    default:
      break;
  }
  DetruireControles();
  AnnulationFaite = true;
}

// Escape comes here without passing the close box.
void TForm2::reject() {
  FormCloseQuery();
  QDialog::reject();
}

void TForm2::closeEvent(QCloseEvent* event) {
  // QDialog::closeEvent calls reject() on a visible dialog, which brings FormCloseQuery round
  // again; AnnulationFaite makes that second pass do nothing.
  FormCloseQuery();
  QDialog::closeEvent(event);
}

// Leaves BtOk and btAnnul to the dialog that owns them: this runs from within their clicked
// signals, where deleting the sender would be fatal. Controls that the mode never created are null
// and are passed over.
void TForm2::DetruireControles() {
  Detruire(Titre);
  for (auto& b : BoutonRadio) Detruire(b);
  for (auto& b : BoutonCase) Detruire(b);
  Detruire(BoutonSeul);
  if (Logo) Logo->hide();
  if (Copyleft) Copyleft->hide();
  Detruire(Logo);
  Detruire(Copyleft);
  Detruire(MonMemo);
  // If About is closed within its first 50 ms, the pending tick must not start the panel.
  Timer1->stop();
}

}  // namespace quadrillo
