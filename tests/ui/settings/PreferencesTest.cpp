// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include "disk/VerrouFichier.h"
#include "settings/BornesTailles.h"
#include "settings/MetriquesChiffres.h"
#include "settings/TForm3.h"
#include "settings/TForm3Outils.h"
#include "support/FenetreDeTest.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

// The dialog on its own, over settings of the test's own.
struct Preferences {
  // The settings are moved into r first because the dialog is built over r itself. "Ok" writes
  // there, and the tests read r afterwards. The 1280 × 1024 screen size sets the limits quoted in
  // the refusal messages below.
  explicit Preferences(Reglages depart = {}) : r(std::move(depart)) {
    f = std::make_unique<TForm3>(r, dialogues, QSize(1280, 1024));
  }
  QLineEdit* Champ(const char* nom) {
    auto* c = f->findChild<QLineEdit*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
  }
  // Types a text into a field and leaves it.
  void Taper(const char* nom, const QString& texte) {
    // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand. That signal
    // stands for leaving the field, and the dialog reacts to it by rewriting colours or measuring
    // fonts.
    QLineEdit* c = Champ(nom);
    c->setText(texte);
    Q_EMIT c->editingFinished();
  }
  void Cliquer(const char* bouton) { f->findChild<QPushButton*>(QString::fromLatin1(bouton))->click(); }
  Echantillon* Swatch(const char* nom) { return f->findChild<Echantillon*>(QString::fromLatin1(nom)); }

  // The order of these members matters: f is destroyed first, while the settings and the prompts
  // it was given still exist. The destructor of dialogues then reports any prompt that was
  // announced but not shown.
  Reglages r;
  DialoguesScriptes dialogues;
  std::unique_ptr<TForm3> f;
};

// Gives settings as they stand for a window T pixels wide, with the cell and font sizes that
// follow from it. For example, 565 gives cells of 55 pixels.
Reglages LargeurDe(int T) {
  Reglages r;
  AppliquerDimensions(r, RecalculerDimCase(T));
  return r;
}

// Colours are stored as 0xBBGGRR but shown as $RRGGBB, so the bytes swap ends between a field and
// its swatch or setting. A plain decimal number is read in the order of the field, not of the
// store.
TEST(TForm3, CouleursTapeesOuChoisies) {
  Preferences p;
  EXPECT_EQ(p.f->windowTitle(), "Page de paramétrage");
  EXPECT_EQ(p.Champ("clrGrandVal")->text(), "$008000");
  EXPECT_EQ(p.Champ("clrPetitVal")->text(), "$0000FF");  // stored 0xFF0000: blue

  p.Taper("clrFixeVal", "255");
  EXPECT_EQ(p.Champ("clrFixeVal")->text(), "$0000FF");
  // 255 is $0000FF in the field, that is blue, and blue is stored as 0xFF0000, or 16711680.
  EXPECT_EQ(p.Swatch("clrFixe")->Couleur(), 16711680u);
  p.Taper("clrTuple1Val", "n'importe quoi");  // left for "Ok" to refuse
  // Text that cannot be read leaves the swatch on the last good colour. The field is then retyped
  // with a sound value, since "Ok" further down has to succeed.
  EXPECT_EQ(p.Swatch("clrTuple1")->Couleur(), DfltCouleurTuple1);
  p.Taper("clrTuple1Val", "$ff8000");
  EXPECT_EQ(p.Champ("clrTuple1Val")->text(), "$FF8000");

  // The answers are used in the order announced: red for the click on clrHorsJeu, then a cancelled
  // chooser for the Space key on clrGrand. The second prompt also shows that a swatch answers to
  // the keyboard.
  p.dialogues.AttendreCouleur(QColor(255, 0, 0)).AttendreCouleur(std::nullopt);
  QTest::mouseClick(p.Swatch("clrHorsJeu"), Qt::LeftButton);
  EXPECT_EQ(p.Champ("clrHorsJeuVal")->text(), "$FF0000");
  EXPECT_EQ(p.Swatch("clrHorsJeu")->Couleur(), 255u);
  QTest::keyClick(p.Swatch("clrGrand"), Qt::Key_Space);  // cancelled: nothing changes
  EXPECT_EQ(p.Champ("clrGrandVal")->text(), "$008000");
  EXPECT_EQ(p.r.CouleurFixe, DfltCouleurFixe);  // nothing before "Ok"

  p.Cliquer("btOk");
  EXPECT_EQ(p.f->result(), QDialog::Accepted);
  EXPECT_EQ(p.r.CouleurFixe, 16711680u);
  // $FF8000 was typed: red FF, green 80, blue 00. With the ends swapped this is stored as
  // 0x0080FF.
  EXPECT_EQ(p.r.CouleurTuple1, 0x0080FFu);
  EXPECT_EQ(p.r.CouleurHorsJeu, 255u);
  EXPECT_EQ(p.r.CouleurGrand, DfltCouleurGrand);
  // No font was computed: the digit metrics and the window stay.
  EXPECT_EQ(p.r.PosXGrandChiffre, DfltPosXGrandChiffre);
  EXPECT_EQ(p.r.PosXChiffre, DfltPosXChiffre);
  // The width was not touched, so the caller is not told to lay the window out again.
  EXPECT_FALSE(p.f->ResizingForm);
}

// The struck-out digits' colour has its row; a click on a swatch opens the
// chooser on that swatch's colour, and "Par défaut" gives the light grey back.
TEST(TForm3, CouleurDesChiffresBarres) {
  Reglages depart;
  // Three different bytes make a swapped order visible: the stored 0x102030 has red 0x30, green
  // 0x20 and blue 0x10, hence $302010 in the field.
  depart.CouleurBarre = 0x102030;
  Preferences p(depart);
  EXPECT_EQ(p.Champ("clrBarreVal")->text(), "$302010");
  p.dialogues.AttendreCouleur(QColor(0x40, 0x50, 0x60));
  QTest::mouseClick(p.Swatch("clrBarre"), Qt::LeftButton);
  // This check stops the test before the next line indexes the list, in case no chooser was
  // opened.
  ASSERT_EQ(p.dialogues.couleursInitiales.size(), 1u);
  EXPECT_EQ(p.dialogues.couleursInitiales[0], QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(p.Champ("clrBarreVal")->text(), "$405060");
  p.Cliquer("btOk");
  EXPECT_EQ(p.r.CouleurBarre, 0x605040u);

  // The first dialog worked on its own copy, so depart still holds 0x102030 and the default grey
  // can come only from the button.
  Preferences d(depart);
  d.Cliquer("btParDflt");
  EXPECT_EQ(d.Champ("clrBarreVal")->text(), "$C0C0C0");
}

// "Par défaut" fills the fields but leaves the settings alone until "Ok". The same altered
// settings therefore go through two dialogs, one cancelled and one accepted. The values set here
// differ from the defaults, so a field that was missed would show.
TEST(TForm3, ParDefautPuisAnnulerOuOk) {
  Reglages depart = LargeurDe(565);
  depart.CouleurGrand = 255;
  depart.VerifSequentiels = false;
  depart.AfficherlettresChiffres = true;
  depart.EspaceLettreAvecGrille = 4;
  depart.PrtLargeurTotale = 1000;
  depart.PrtPolice = "Courier";
  depart.TailPoliceGrand = 40;
  depart.BoldPetit = true;
  {
    Preferences p(depart);
    p.Cliquer("btParDflt");
    EXPECT_EQ(p.Champ("clrGrandVal")->text(), "$008000");
    p.Cliquer("btAnnuler");
    EXPECT_EQ(p.f->result(), QDialog::Rejected);
    EXPECT_EQ(p.r.CouleurGrand, 255u);
    EXPECT_EQ(p.r.PrtLargeurTotale, 1000);
    EXPECT_EQ(p.r.TailPoliceGrand, 40);
  }
  Preferences p(depart);
  p.Cliquer("btParDflt");
  p.Cliquer("btOk");
  // Freshly built settings hold the defaults and serve as the reference.
  const Reglages d;
  EXPECT_EQ(p.r.CouleurGrand, d.CouleurGrand);
  EXPECT_TRUE(p.r.VerifSequentiels);
  EXPECT_FALSE(p.r.AfficherlettresChiffres);
  EXPECT_EQ(p.r.PrtLargeurTotale, d.PrtLargeurTotale);
  EXPECT_EQ(p.r.PrtPolice, "Arial");
  EXPECT_EQ(p.r.PrtTop_Nom_Pb, d.PrtTop_Nom_Pb);
  EXPECT_EQ(p.r.TailPoliceGrand, 30);
  EXPECT_EQ(p.r.PolicePetitCaracteres, "Arial Black");
  EXPECT_FALSE(p.r.BoldPetit);
  // Both fonts were measured for the 55-pixel cell of this width.
  EXPECT_EQ(p.r.CntrXGrandChiffre, 27);
  EXPECT_EQ(p.r.CntrXPetitChiffreM, 27);
  // The window width and the label gap keep what they showed.
  EXPECT_EQ(p.r.TailleHorizontaleForm, 565);
  EXPECT_EQ(p.r.DimCase, 55);
  EXPECT_EQ(p.r.EspaceLettreAvecGrille, 4);
}

// "Ok" checks the fields before it writes anything. A single bad field must leave all the settings
// checked below as they were, keep the dialog open and put the focus on the field to correct.
TEST(TForm3, UnChampFauxEstRefuseEtRienNeChange) {
  struct Cas {
    const char* champ;
    const char* texte;
    const char* message;
  };
  // A null message means that some message must appear but its wording is not compared. The width
  // cases show two separate limits: 1281 exceeds the screen's width, while 1100 is within it but
  // leads to a window that is too high.
  const Cas cas[] = {
      {"clrPetitVal", "$12345",
       "« Couleur petits chiffres » doit s'écrire $ suivi de six chiffres hexadécimaux, rouge, vert puis bleu (par "
       "exemple $FF0000 pour le rouge), ou être un nombre entier de 0 à 16777215."},
      {"clrHorsJeuVal", "noir", nullptr},
      {"txtTailleFenetre", "92", "La largeur de la fenêtre doit être un nombre entre 93 et 1280."},
      {"txtTailleFenetre", "1281", "La largeur de la fenêtre doit être un nombre entre 93 et 1280."},
      {"txtTailleFenetre", "1100",  // the height follows: 1050 pixels
       "Avec une largeur de 1100, la fenêtre aurait 1050 pixels de haut : l'écran n'en offre que 1024. Choisissez une "
       "largeur plus petite."},
      {"txtTailleFenetre", "5 5 1", nullptr},
      {"TxtEspLettreGrille", "un", nullptr},
      {"txtSizeFontGd", "0", "La taille des grands chiffres doit être un nombre entre 1 et 200."},
      {"txtSizeFontPt", "201", "La taille des petits chiffres doit être un nombre entre 1 et 200."},
      {"txtSizeFontPt", "40",  // measured at once: nine of them do not fit
       "Les petits chiffres de cette police ne tiennent pas dans une case de 52 pixels : choisissez une taille plus "
       "petite."},
      {"EditLargeurImpr", "0", "« Largeur de la page » doit être un nombre entier supérieur à 0."},
      {"EditTailleTraitFin", "-3", "« Taille traits fins » doit être un nombre entier supérieur à 0."},
      {"EditTaillePolicePb", "", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " = " + c.texte);
    // A new dialog for each case keeps the text and the measured fonts of one case out of the
    // next.
    Preferences p;
    // QApplication::focusWidget() needs an active window, so the dialog is really shown here,
    // unlike in the tests that only read fields.
    p.f->show();
    p.f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.f.get()));
    p.Taper("clrFixeVal", "255");  // a sound edit before the bad field is not taken either
    p.Taper(c.champ, QString::fromUtf8(c.texte));
    // The message is announced after the field was left and just before the click. A prompt shown
    // on leaving the field would find nothing announced and fail the test, so the refusal must
    // come from "Ok".
    p.dialogues.AttendreMessage(c.message ? QString::fromUtf8(c.message) : QString());
    p.Cliquer("btOk");
    EXPECT_NE(p.f->result(), QDialog::Accepted);
    EXPECT_TRUE(p.f->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), p.Champ(c.champ));
    EXPECT_EQ(p.r.CouleurFixe, DfltCouleurFixe);
    EXPECT_EQ(p.r.TailleHorizontaleForm, DftTailleHorizontaleForm);
    EXPECT_EQ(p.r.TailPolicePetit, DfltTailPolicePetit);
    EXPECT_EQ(p.r.PosYChiffre, DfltPosYChiffre);
    EXPECT_EQ(p.r.PrtLargeurTotale, DftPrtLargeurTotale);
    EXPECT_FALSE(p.f->ResizingForm);
  }
}

// Font sizes depend on the cell, so a new width takes over the choice of fonts: the font controls
// are disabled and "Ok" uses the sizes computed for that width, even if a font was typed and
// measured before.
TEST(TForm3, UneNouvelleLargeurDecideDesPolices) {
  Preferences p;
  p.Taper("txtSizeFontGd", "12");
  // The typed font must really have been measured, or the later check that it is dropped would
  // prove nothing.
  ASSERT_TRUE(p.f->tmpGrand.has_value());
  p.Taper("txtTailleFenetre", "565");
  for (QWidget* w : std::initializer_list<QWidget*>{p.f->Label29, p.f->txtFontGd, p.f->txtSizeFontPt, p.f->chkFontGd,
                                                     p.f->Label12})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  p.Taper("txtTailleFenetre", "551");  // typing the old width back does not enable them again
  EXPECT_FALSE(p.f->chkFontPt->isEnabled());
  p.Taper("txtTailleFenetre", "565");
  p.Cliquer("btOk");
  EXPECT_TRUE(p.f->ResizingForm);
  EXPECT_EQ(p.r.DimCase, 55);
  // The grid is 522 pixels high at this width and the window 60 more, the same difference as at
  // the default width (555 and 495).
  EXPECT_EQ(p.r.TailleVerticaleForm, 582);
  EXPECT_EQ(p.r.dimLarge, 5);
  EXPECT_EQ(p.r.TailPolicePetit, 10);
  EXPECT_EQ(p.r.TailPoliceGrand, 33);  // not the 12 typed
  EXPECT_EQ(p.r.CntrXGrandChiffre, 27);
  // Three quarters of the cell, with the quarter rounded down: 55 / 4 = 13, so the centre is at
  // 42.
  EXPECT_EQ(p.r.CntrXPetitChiffreD, 55 - 55 / 4);
}

// A bold font is measured as soon as the dialog opens, with nothing typed, and "Ok" stores that
// measurement. The small digits are not bold here, so they are not measured and keep their default
// positions.
TEST(TForm3, UnePoliceGrasseEstMesureeDesLOuverture) {
  Reglages depart;
  depart.BoldGrand = true;
  Preferences p(depart);
  ASSERT_TRUE(p.f->tmpGrand.has_value());
  EXPECT_FALSE(p.f->tmpPetit.has_value());
  EXPECT_TRUE(p.f->chkFontGd->isChecked());
  // A copy is taken before "Ok", so the comparison does not depend on what the dialog does with
  // tmpGrand when it closes.
  const JeuGrandChiffre mesure = *p.f->tmpGrand;
  p.Cliquer("btOk");
  EXPECT_TRUE(p.r.BoldGrand);
  EXPECT_EQ(p.r.PosXGrandChiffre, mesure.PosXGrandChiffre);
  EXPECT_EQ(p.r.SizeYGrandChiffre, mesure.SizeYGrandChiffre);
  EXPECT_EQ(p.r.PosXChiffre, DfltPosXChiffre);
  // The preview is a cell: a black "9" near its middle.
  EXPECT_EQ(p.f->MoniteurGrand->width(), DftDimCase);
  const QImage& im = p.f->MoniteurGrand->Image();
  bool noir = false;
  // The area searched is centred on the 52-pixel cell, x from 15 to 36 and y from 10 to 41, which
  // leaves the borders out. These are logical pixels; multiplying by the device pixel ratio gives
  // the image's own pixels on a scaled screen.
  for (int x = 15; x < 37 && !noir; ++x)
    for (int y = 10; y < 42 && !noir; ++y) noir = im.pixelColor(x * im.devicePixelRatio(), y * im.devicePixelRatio()) == Qt::black;
  EXPECT_TRUE(noir);
}

TEST(TForm3, ToutChampANomEtLeDialogueTientSurUnPetitEcran) {
  Preferences p;
  // A label's buddy is the field it names and the one its shortcut leads to. The list keeps
  // duplicates, so two labels on the same field would change the total expected below.
  QList<QWidget*> nommes;
  for (QLabel* l : p.f->findChildren<QLabel*>())
    if (l->buddy()) nommes << l->buddy();
  for (QLineEdit* e : p.f->findChildren<QLineEdit*>()) EXPECT_TRUE(nommes.contains(e)) << e->objectName().toStdString();
  EXPECT_EQ(nommes.size(), 11 + 2 + 4 + 10);
  EXPECT_EQ(p.Swatch("clrNonTuple")->accessibleName(), "Couleur hors tuples");
  EXPECT_EQ(p.Swatch("clrNonTuple")->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(p.f->txtSizeFontPt->accessibleName(), "taille : Police de caractères pour le petits chiffres");
  const QSize s = p.f->sizeHint();
  EXPECT_LE(s.width(), 1024);
  EXPECT_LE(s.height(), 560);  // a title bar and a panel still fit in 600
}

// Alt+letter must always reach the same field: a shared letter only cycles
// the focus, and what the player types then lands in another field.
TEST(TForm3, ChaqueRaccourciMeneAUnSeulChamp) {
  Preferences p;
  QMap<QKeySequence, QString> vus;
  auto noter = [&](const QString& texte) {
    // A text without a marked letter gives an empty sequence. It is skipped, otherwise two such
    // texts would count as sharing a shortcut.
    const QKeySequence k = QKeySequence::mnemonic(texte);
    if (k.isEmpty()) return;
    EXPECT_FALSE(vus.contains(k)) << texte.toStdString() << " / " << vus.value(k).toStdString();
    vus.insert(k, texte);
  };
  for (QLabel* l : p.f->findChildren<QLabel*>()) noter(l->text());
  for (QAbstractButton* b : p.f->findChildren<QAbstractButton*>()) noter(b->text());
  // Proves that the scan really met the labels: with an empty map the test would pass without
  // having compared anything.
  EXPECT_TRUE(vus.contains(QKeySequence::mnemonic(QStringLiteral("Lar&g./haut. de la fenêtre : "))));
}

// --- Through the main window ---

QLineEdit* ChampDe(QDialog& d, const char* nom) { return d.findChild<QLineEdit*>(QString::fromLatin1(nom)); }
// Does the same as Preferences::Taper, for a dialog that the main window creates and that a test
// reaches only inside a scripted action.
void TaperDans(QDialog& d, const char* nom, const QString& texte) {
  ChampDe(d, nom)->setText(texte);
  Q_EMIT ChampDe(d, nom)->editingFinished();
}
void Ok(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btOk"))->click(); }

// The dialog is opened three times on the same window: with a new width, with the default width
// again, then cancelled. Each time the window is checked first, then the store for the first and
// last.
TEST(MenuParametres, LaFenetreLaGrilleEtLeMagasinSuivent) {
  FenetreDeTest f;
  f.Montrer();
  TForm1& w = *f.form;
  Partie& p = w.Modele();
  p.Case(10).AddChar('5');
  p.Case(20).SetAfficher("137");
  // The flag is cleared after the cells are filled, so that finding it still clear later shows
  // that a change of preferences does not count as a change to the puzzle.
  p.etat.ProblemeModifie = false;

  // 565 where the screen is large enough (a doubled 800 × 600 screen is not).
  const QSize ecran = w.screen()->availableGeometry().size();
  const int T = ecran.width() >= 565 && HauteurFormTient(565, ecran.height()) ? 565 : 200;
  const DimensionsGrille g = RecalculerDimCase(T);
  // Side of the grid: nine cells have eight gaps between them, two wide ones between the blocks
  // and six narrow ones, plus a border on either side.
  const int cote = 9 * g.DimCase + g.dimBord + 6 * g.dimEtroit + 2 * g.dimLarge + g.dimBordRight;
  // The action runs inside Executer, which then returns the announced code whatever the dialog's
  // own result is. The action must therefore press "Ok" itself, and the code announced must agree
  // with what it did.
  f.dialogues.AttendreDialogue(QDialog::Accepted, [T](QDialog& d) {
    TaperDans(d, "txtTailleFenetre", QString::number(T));
    TaperDans(d, "clrGrandVal", "255");
    d.findChild<QCheckBox*>(QStringLiteral("chkAfficherLettresChiffres"))->setChecked(true);
    Ok(d);
  });
  w.MenuParametres->trigger();
  EXPECT_EQ(w.size(), QSize(T, g.TailleVerticaleForm));
  if (T == 565) {
    // Checks the general formula with fixed numbers: (565 - 522) / 2 + 3 = 24.
    EXPECT_EQ(w.Panel1->geometry(), QRect(24, 13, 522, 522));
  }
  EXPECT_EQ(w.Panel1->geometry(), QRect((T - cote) / 2 + 3, 13, cote, cote));
  EXPECT_EQ(f.Image(1)->geometry(), QRect(g.dimBord + g.DimCase + g.dimEtroit, g.dimBord, g.DimCase, g.DimCase));
  EXPECT_EQ(p.Case(10).GetAfficher(), "5");
  EXPECT_EQ(p.Case(20).GetAfficher(), "137");
  EXPECT_FALSE(p.etat.ProblemeModifie);
  EXPECT_TRUE(f.Contient(10, QRect(0, 0, g.DimCase, g.DimCase), 16711680));  // the big digit is blue now
  EXPECT_EQ(w.LblSdqi->y(), 13 + cote + 5);
  // A separate store object reads the file again, so these checks see what was written and not
  // what the window's own store may hold in memory.
  MagasinIni lu(f.store());
  EXPECT_EQ(lu.LireEntier(CleQuadrillo, "DimCase"), g.DimCase);
  EXPECT_EQ(lu.LireEntier(CleQuadrillo, "TailleVerticaleForm"), g.TailleVerticaleForm);
  // The key in the store is not spelled like the field in the settings, TailPoliceGrand. Renaming
  // either one must leave the key as it is, or existing files would no longer be read.
  EXPECT_EQ(lu.LireEntier(CleQuadrillo, "TaillePoliceGrand"), g.TailPoliceGrand);
  EXPECT_EQ(lu.LireEntier(CleQuadrillo, "CouleurGrand"), 16711680);
  EXPECT_EQ(lu.LireBooleen(CleQuadrillo, "AffLettresChiffres"), true);

  // Back to the default width: the default geometry exactly.
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    TaperDans(d, "txtTailleFenetre", "551");
    Ok(d);
  });
  w.MenuParametres->trigger();
  EXPECT_EQ(w.size(), QSize(551, 555));
  EXPECT_EQ(w.Panel1->geometry(), QRect(31, 13, 495, 495));
  // The last cell ends at 441 + 52 = 493, which leaves 2 pixels of border in a grid 495 wide.
  EXPECT_EQ(f.Image(80)->geometry(), QRect(441, 441, 52, 52));

  // Cancelled: nothing is written. The note names where the guide really is.
  QString note;
  f.dialogues.AttendreDialogue(QDialog::Rejected, [&note](QDialog& d) {
    // The text is copied out here because the dialog can be reached only while the action runs.
    note = d.findChild<QLabel*>(QStringLiteral("Note"))->text();
    TaperDans(d, "txtTailleFenetre", "700");
  });
  w.MenuParametres->trigger();
  EXPECT_EQ(w.size(), QSize(551, 555));
  EXPECT_EQ(MagasinIni(f.store()).LireEntier(CleQuadrillo, "TailleHorizontaleForm"), 551);
  EXPECT_EQ(note, QStringLiteral("N.B. Le Mode d'emploi (MdE) est le fichier Mode_d_emploi_sudoku.html du dossier ") +
                      QDir::toNativeSeparators(DeChemin(f.programme() / "aide")));
}

TEST(MenuParametres, LaFenetreLaPlusEtroite) {
  FenetreDeTest f;
  f.Montrer();
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    TaperDans(d, "txtTailleFenetre", "93");
    Ok(d);
  });
  f.form->MenuParametres->trigger();
  EXPECT_EQ(f.form->size(), QSize(93, 152));
  // The whole grid stays inside the window, every cell 10 pixels wide.
  EXPECT_EQ(f.form->Panel1->geometry(), QRect(1, 13, 92, 92));
  EXPECT_EQ(f.Image(80)->geometry(), QRect(82, 82, 10, 10));
  EXPECT_LE(f.form->LblSdqi->geometry().bottom(), f.form->centralWidget()->height());
}

TEST(MenuParametres, UnEchecDEcritureEstSignale) {
  FenetreDeTest f;
  // A plain file takes the place of the store's folder, so the store cannot be written there. The
  // temporary stream closes the file at the end of its statement.
  std::filesystem::remove_all(f.store().parent_path());
  std::ofstream(f.store().parent_path()) << "un fichier, pas un dossier";
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    TaperDans(d, "clrFixeVal", "$123456");
    Ok(d);
  });
  f.dialogues.AttendreMessage(
      "Les préférences n'ont pas pu être enregistrées : elles ne valent que jusqu'à la fermeture du programme.");
  f.form->MenuParametres->trigger();
  // The failed write does not undo the choice: $123456 is in force in memory, stored as 0x563412.
  EXPECT_EQ(f.form->Modele().reglages.CouleurFixe, 0x563412u);
}

// Another copy that keeps the store locked: the player hears of it once a
// run, and the file keeps what it held.
TEST(MenuParametres, UnVerrouTenuAilleursEstSignaleUneFois) {
  FenetreDeTest f;
  // The window goes before the store is replaced and is created again over the new one. The other
  // tests that simulate a restart keep the same order.
  f.form.reset();
  f.magasin = std::make_unique<MagasinIni>(f.store(), std::chrono::milliseconds(30));
  f.Creer();
  const std::string avant = LireOctets(f.store());
  // On a path, += appends plain text without a separator, so the lock is a file next to the store,
  // with the store's full name followed by .lock.
  VerrouFichier autreCopie(std::filesystem::path(f.store()) += ".lock");
  ASSERT_TRUE(autreCopie.Prendre());
  const QString preferences =
      "Les préférences n'ont pas pu être enregistrées : elles ne valent que jusqu'à la fermeture du programme.";
  for (const char* couleur : {"$123456", "$654321"}) {
    f.dialogues.AttendreDialogue(QDialog::Accepted, [couleur](QDialog& d) {
      TaperDans(d, "clrFixeVal", couleur);
      Ok(d);
    });
    // True on the first pass only, since "$123456" has a 1 after the dollar sign and "$654321" a
    // 6. On the second pass, a repeated lock message would not match the next announced prompt and
    // would fail the test.
    if (couleur[1] == '1')
      f.dialogues.AttendreMessage(
          "Les réglages n'ont pas pu être enregistrés : un autre Quadrillo ouvert garde leur fichier verrouillé. Tant "
          "que cela dure, les réglages changés ne valent que jusqu'à la fermeture du programme.");
    f.dialogues.AttendreMessage(preferences);
    f.form->MenuParametres->trigger();
  }
  EXPECT_EQ(f.form->Modele().reglages.CouleurFixe, 0x214365u);
  EXPECT_EQ(LireOctets(f.store()), avant);
  // Once the other copy lets go, the next write goes through.
  autreCopie.Rendre();
  // Nothing is typed: "Ok" alone writes the settings in memory, including the colour that could
  // not be saved before. No message is announced, so a failure message would fail the test.
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) { Ok(d); });
  f.form->MenuParametres->trigger();
  EXPECT_EQ(MagasinIni(f.store()).LireEntier(CleQuadrillo, "CouleurFixe"), 0x214365);
}

// On a 1024 x 600 screen a width is taken only if the next start keeps it:
// the window's frame, not yet drawn, counts as much as start-up allows for.
TEST(MenuParametres, UneLargeurPriseTientAuDemarrageSuivant) {
  FenetreDeTest f;
  const QRect ecran(0, 0, 1024, 600);
  f.RecreerAvecLargeur(700, ecran);
  f.Montrer();
  const int ajustee = f.form->Modele().reglages.TailleHorizontaleForm;
  ASSERT_LT(ajustee, 700);
  // Confirms the number the test relies on: at 585 the window is exactly as high as the screen,
  // with nothing left for its frame.
  Reglages essai;
  TForm3::AppliquerLargeur(essai, 585);
  ASSERT_EQ(essai.TailleVerticaleForm, 600);  // fits only a screen without a title bar

  // "Ok" is refused and leaves the dialog open, so the action closes it itself. The message
  // appears while the action runs; it can be announced after the dialog because Executer takes the
  // dialog off the queue before running the action.
  f.dialogues.AttendreDialogue(QDialog::Rejected, [](QDialog& d) {
    TaperDans(d, "txtTailleFenetre", "585");
    Ok(d);
    d.reject();
  });
  f.dialogues.AttendreMessage({});
  f.form->MenuParametres->trigger();
  ASSERT_FALSE(f.dialogues.montres.isEmpty());
  EXPECT_TRUE(f.dialogues.montres.back().startsWith("Avec une largeur de 585, la fenêtre aurait 600 pixels de haut"))
      << f.dialogues.montres.back().toStdString();

  // The fitted width is typed again, which makes it the player's choice and so the width to store.
  // The restart that follows must find it small enough to keep.
  f.dialogues.AttendreDialogue(QDialog::Accepted, [ajustee](QDialog& d) {
    TaperDans(d, "txtTailleFenetre", QString::number(ajustee));
    Ok(d);
  });
  f.form->MenuParametres->trigger();
  f.form.reset();
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  EXPECT_EQ(f.form->Modele().reglages.TailleHorizontaleForm, ajustee);
}

// A store 700 wide on a 1024 x 600 screen: the window runs fitted, and "Ok"
// keeps the stored width until the player types one; a digit font changed
// meanwhile is placed in the stored cells.
TEST(MenuParametres, UneFenetreAjusteeALEcranGardeLaLargeurStockee) {
  FenetreDeTest f;
  const Reglages grand = f.RecreerAvecLargeur(700, QRect(0, 0, 1024, 600));
  f.Montrer();
  TForm1& w = *f.form;
  const int ajustee = w.Modele().reglages.TailleHorizontaleForm;
  ASSERT_LT(ajustee, 700);
  // The file is opened again at each call, so the answer is what the last write left there.
  auto stocke = [&](const char* nom) { return MagasinIni(f.store()).LireEntier(CleQuadrillo, nom); };

  QString montree;
  f.dialogues.AttendreDialogue(QDialog::Accepted, [&montree](QDialog& d) {
    montree = ChampDe(d, "txtTailleFenetre")->text();
    Ok(d);
  });
  w.MenuParametres->trigger();
  EXPECT_EQ(montree, QString::number(ajustee));
  EXPECT_EQ(w.width(), ajustee);
  EXPECT_EQ(stocke("TailleHorizontaleForm"), 700);
  EXPECT_EQ(stocke("TailleVerticaleForm"), grand.TailleVerticaleForm);
  EXPECT_EQ(stocke("DimCase"), grand.DimCase);
  EXPECT_EQ(stocke("PosXGrandChiffre"), grand.PosXGrandChiffre);

  // Two less than the current size is sure to be a change, and a smaller digit still fits the
  // cell.
  const int taille = w.Modele().reglages.TailPoliceGrand - 2;
  f.dialogues.AttendreDialogue(QDialog::Accepted, [taille](QDialog& d) {
    TaperDans(d, "txtSizeFontGd", QString::number(taille));
    Ok(d);
  });
  w.MenuParametres->trigger();
  EXPECT_EQ(w.Modele().reglages.TailPoliceGrand, taille);
  EXPECT_EQ(stocke("TailleHorizontaleForm"), 700);
  EXPECT_EQ(stocke("TaillePoliceGrand"), taille);
  Reglages lu;
  ChargerRegistre(lu, *f.magasin);
  EXPECT_EQ(lu.DimCase, grand.DimCase);
  // The expected position is worked out apart from the dialog: the "9" is measured in the new
  // font, then placed in the stored cell, not in the smaller one on screen.
  const QSize neuf = preferences::Mesurer9(lu.PoliceGrandCaracteres, taille, lu.BoldGrand);
  const JeuGrandChiffre attendu = CalculerGrandChiffre(lu.PoliceGrandCaracteres, taille, lu.BoldGrand, grand.DimCase,
                                                       grand.DimCase, neuf.width(), neuf.height());
  EXPECT_EQ(lu.PosXGrandChiffre, attendu.PosXGrandChiffre);
  EXPECT_EQ(lu.PosYGrandChiffre, attendu.PosYGrandChiffre);

  // A width typed is stored, and the wizard writes it too from then on.
  f.dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    TaperDans(d, "txtTailleFenetre", "300");
    Ok(d);
  });
  w.MenuParametres->trigger();
  EXPECT_EQ(stocke("TailleHorizontaleForm"), 300);
  f.dialogues.AttendreDialogue(QDialog::Rejected, [](QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The key must be stored although the dialog ends as rejected. The value expected below, 112,
    // is the virtual-key code of F1, not Qt's own number for that key.
    for (Qt::Key k : {Qt::Key_O, Qt::Key_F1, Qt::Key_F1}) QTest::keyClick(&d, k);
    d.close();
  });
  w.MenuConfigClavier->trigger();
  EXPECT_EQ(MagasinIni(f.store()).LireEntier(CleTouches, "Touche1"), 112);
  EXPECT_EQ(stocke("TailleHorizontaleForm"), 300);
}

TEST(TaillesLues, HorsBornesLaFenetreGardeSaTailleParDefaut) {
  FenetreDeTest f;
  {
    // The values are written through a store that lives only in this block, and Valider must
    // succeed. The window and its store are then built anew so that they read the file from the
    // start.
    MagasinIni m(f.store());
    m.EcrireEntier(CleQuadrillo, "TailleHorizontaleForm", 100000);
    m.EcrireEntier(CleQuadrillo, "CouleurGrand", 255);
    ASSERT_TRUE(m.Valider());
  }
  f.form.reset();
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  const Reglages& r = f.form->Modele().reglages;
  EXPECT_EQ(r.TailleHorizontaleForm, DftTailleHorizontaleForm);
  EXPECT_EQ(r.CouleurGrand, 255u);  // intact values are kept
  EXPECT_EQ(f.form->size(), QSize(551, 555));
}

}  // namespace
}  // namespace quadrillo::test
