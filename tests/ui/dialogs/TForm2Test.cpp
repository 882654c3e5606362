// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TForm2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>

#include "mainwindow/Services.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

namespace quadrillo::test {
namespace {

// Looks among the dialog's direct children only, so widgets that a control builds inside itself
// never match. It gives nullptr when the name is absent or the control is of another type. The
// tests rely on that after "Ok" or "Annuler" to show that a control is gone.
template <typename T = QWidget>
T* Controle(QDialog& d, const QString& nom) {
  return d.findChild<T*>(nom, Qt::FindDirectChildrenOnly);
}

// Returns void because ASSERT_NE needs it. The assertion leaves this helper only: the failure is
// recorded and the calling test goes on, so a missing control is reported without a crash.
void Cliquer(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void Ok(QDialog& d) { Cliquer(Controle<QPushButton>(d, "BtOk")); }
void Annuler(QDialog& d) { Cliquer(Controle<QPushButton>(d, "btAnnul")); }

// What the dialog created for its mode, the two buttons left aside.
QStringList Crees(QDialog& d) {
  QStringList noms;
  // A child without a name would appear here as an empty string, so comparing the whole list also
  // catches unnamed direct children.
  for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->objectName() != "BtOk" && w->objectName() != "btAnnul") noms << w->objectName();
  return noms;
}

// A problem folder with empty files (and folders, for names ending in '/').
struct DossierProbleme {
  explicit DossierProbleme(const std::vector<std::string>& noms, const std::string& sousDossier = "Problemes") {
    // The files go into a subfolder of the temporary folder, and chemin names that subfolder. A
    // test that writes or dates a file itself must start from dossier.chemin, not
    // dossier.dossier.chemin.
    chemin = dossier.chemin / CheminDeTexte(sousDossier);
    std::filesystem::create_directories(chemin);
    for (const auto& n : noms) {
      // back() needs a name that is not empty. A plain name gets a file with one empty line, which
      // is why such a snapshot later counts 0 filled cells.
      if (n.back() == '/')
        std::filesystem::create_directories(chemin / CheminDeTexte(n));
      else
        std::ofstream(chemin / CheminDeTexte(n)) << "\r\n";
    }
  }
  // Goes through QString because a path built straight from a std::string takes the platform's
  // narrow encoding, which need not be UTF-8. "Problèmes été" would then name another folder on
  // some systems.
  static std::filesystem::path CheminDeTexte(const std::string& utf8) {
    return VersChemin(QString::fromStdString(utf8));
  }
  // Only composes the path; the file need not exist. Preparer uses this for pb.sdq, which several
  // tests never create.
  QString Fichier(const std::string& nom) const { return DeChemin(chemin / CheminDeTexte(nom)); }
  DossierTemporaire dossier;
  std::filesystem::path chemin;
};

// Mode, name and base file must be set before show(), because showing the dialog is what builds
// the controls from them. With "pb" the base file is pb.sdq in the test folder, beside the
// snapshots.
void Preparer(TForm2& d, int mode, const DossierProbleme& dossier, const QString& nom) {
  d.Tag = mode;
  d.SetNomProbleme(nom);
  d.SetFichierDeBase(dossier.Fichier(nom.toStdString() + ".sdq"));
  d.show();
}

// The snapshot names the buttons start with (their date and cells follow).
QStringList Legendes(QDialog& d, const char* prefixe) {
  QStringList l;
  // Tries ten numbers although nine snapshots at most are expected, so a tenth button would
  // lengthen the list and fail the comparison. Numbers without a button are skipped. The cut at
  // the first " : " turns "pb_2 : 02/01/2027 17:50, 3 cases remplies" into "pb_2".
  for (int i = 0; i < 10; ++i)
    if (auto* b = Controle<QAbstractButton>(d, QStringLiteral("%1%2").arg(prefixe).arg(i)))
      l << b->text().section(QStringLiteral(" : "), 0, 0);
  return l;
}

// --- The frame of each mode ---

struct CasCadre {
  int mode;
  // The client size of the dialog, then the y coordinate shared by its two buttons.
  int largeur, hauteur, hautBoutons;
  const char* legende;
  const char* titre;  // nullptr: no title label
};

class TForm2Cadre : public testing::TestWithParam<CasCadre> {};

TEST_P(TForm2Cadre, TailleLegendeTitreEtBoutonsDedans) {
  const CasCadre& c = GetParam();
  // One snapshot is enough to give modes 1 and 2 a control of their own, which the containment
  // loop at the end then checks.
  DossierProbleme dossier({"pb_1.sdqi"});
  TForm2 d;
  // Before it is shown the dialog has a neutral title; the caption of the mode replaces it in
  // Preparer.
  EXPECT_EQ(d.windowTitle(), "Page de requête");
  Preparer(d, c.mode, dossier, "pb");
  EXPECT_EQ(d.size(), QSize(c.largeur, c.hauteur));
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.legende));
  auto* titre = Controle<QLabel>(d, "Titre");
  if (c.titre) {
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->text(), QString::fromUtf8(c.titre));
    EXPECT_EQ(titre->pos(), QPoint(20, 10));
  } else {
    EXPECT_EQ(titre, nullptr);
  }
  auto* ok = Controle<QPushButton>(d, "BtOk");
  auto* annul = Controle<QPushButton>(d, "btAnnul");
  ASSERT_TRUE(ok && annul);
  EXPECT_EQ(ok->text(), "Ok");
  EXPECT_EQ(annul->text(), "Annuler");
  EXPECT_TRUE(ok->isDefault());
  for (QPushButton* b : {ok, annul}) {
    EXPECT_EQ(b->y(), c.hautBoutons);
    // Checked for the hidden "Annuler" of the About box too: it keeps its place in the frame even
    // when it is not shown.
    EXPECT_TRUE(d.rect().contains(b->geometry())) << b->objectName().toStdString();
    // The About box has nothing to cancel.
    EXPECT_EQ(b->isVisible(), b == ok || c.mode != APropos) << b->objectName().toStdString();
  }
  EXPECT_FALSE(ok->geometry().intersects(annul->geometry()));
  EXPECT_LT(annul->x(), ok->x());
  // Every created control lies inside too.
  for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
}

// The button row leaves little room below it. In the last case the buttons start at 70 in a frame
// 100 high, so a button taller than 30 fails the containment check.
INSTANTIATE_TEST_SUITE_P(
    TForm2, TForm2Cadre,
    testing::Values(CasCadre{ChoixInstantane, 337, 279, 248, "Choix d'un instantané à ouvrir", "Ouvrir un instantané"},
                    CasCadre{SupprInstantane, 337, 279, 248, "Choix d'un instantané à supprimer",
                             "Supprimer un(ou plusieurs) instantané(s)"},
                    CasCadre{APropos, 546, 297, 248, "À propos de Quadrillo", nullptr},
                    CasCadre{Commentaire, 337, 279, 248, "Page de requête", "Ajouter un commentaire"},
                    CasCadre{HighLightPlusieurs, 400, 100, 70, "Sélectionner pls chiffres",
                             "Sélectionner un ou plusieurs chiffres"}));

// --- Mode 1: choose a snapshot to reopen ---

TEST(TForm2ChoixInstantane, TriesParNumeroEtLePremierChoisiSansClic) {
  // Names that fail the snapshot rule, and a folder, are not listed.
  DossierProbleme dossier({"pb_3.sdqi", "pb_1.sdqi", "pb_2.sdqi", "pb_12.sdqi", "pbx_1.sdqi", "pb_4.sdq",
                           "pb_5.sdqi/", "pb_6.SDQI", "pb.sdq"});
  TForm2 d;
  Preparer(d, ChoixInstantane, dossier, "pb");
  // Why the others drop out: pb_12 has two characters after the underscore, pbx_1 has another
  // problem's name, pb_4 and pb.sdq lack the .sdqi ending, pb_5 is a folder and pb_6 has its
  // ending in capitals. The files are created out of order, so the order seen here comes from
  // sorting.
  EXPECT_EQ(Legendes(d, "BtRadio_"), (QStringList{"pb_1", "pb_2", "pb_3"}));
  for (int i = 0; i < 3; ++i) {
    auto* b = Controle<QRadioButton>(d, QStringLiteral("BtRadio_%1").arg(i));
    // Rows are 24 pixels apart from y = 30: the third button, i = 2, is at y = 78.
    EXPECT_EQ(b->pos(), QPoint(30, i * 24 + 30));
    EXPECT_EQ(b->isChecked(), i == 0);
  }
  Ok(d);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The answer is the bare snapshot name, without folder or extension.
  EXPECT_EQ(d.GetFichierAOuvrir(), "pb_1");
  // "Ok" destroys the buttons of the mode. Crees already leaves out BtOk and btAnnul, which stay,
  // so nothing else with "Bt" in its name may remain.
  EXPECT_TRUE(Crees(d).filter("Bt").isEmpty());
  EXPECT_EQ(Controle(d, "Titre"), nullptr);
}

// Each snapshot says when it was taken and how far the game had gone.
TEST(TForm2ChoixInstantane, ChaqueInstantaneDitSaDateEtSesCasesRemplies) {
  DossierProbleme dossier({"pb_1.sdqi", "pb_2.sdqi"});
  // Five lines, one of them empty and one with two digits. The expected count of 3 matches the
  // lines with a single digit: 5i, 3 and 7. The temporary stream closes at the end of this
  // statement, so the date set below is not overwritten by a late write.
  std::ofstream(dossier.chemin / "pb_2.sdqi", std::ios::binary) << "5i\r\n3\r\n12\r\n\r\n7\r\n";
  // QDateTime takes these values as local time, so the caption must show local time as well and
  // the test holds in any time zone.
  const auto quand = QDateTime(QDate(2027, 1, 2), QTime(17, 50)).toSecsSinceEpoch();
  // The file clock may count from another epoch than the system clock, hence the conversion
  // through from_sys.
  std::filesystem::last_write_time(
        dossier.chemin / "pb_2.sdqi",
        std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(quand))));
  for (int mode : {ChoixInstantane, SupprInstantane}) {
    TForm2 d;
    Preparer(d, mode, dossier, "pb");
    const char* prefixe = mode == ChoixInstantane ? "BtRadio_" : "BtCase_";
    // QAbstractButton is the common base of radio buttons and check boxes, so one lookup serves
    // both modes. Number 1 is the second snapshot, pb_2.
    auto* b = Controle<QAbstractButton>(d, QStringLiteral("%1%2").arg(prefixe).arg(1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("pb_2 : 02/01/2027 17:50, 3 cases remplies"));
    // pb_1 keeps the time at which the test wrote it, so only the end of its caption can be
    // foretold. Zero takes the singular, as French requires.
    EXPECT_TRUE(Controle<QAbstractButton>(d, QStringLiteral("%1%2").arg(prefixe).arg(0))->text().endsWith(
          QStringLiteral(", 0 case remplie")));
  }
}

// A generated problem's long name with its date and count: widened to show
// every caption whole, the buttons still inside.
TEST(TForm2ChoixInstantane, LegendesLonguesEntieresDansLeCadre) {
  DossierProbleme dossier({"Hasard-Difficile-2027-01-02-12_1.sdqi", "Hasard-Difficile-2027-01-02-12_2.sdqi"});
  for (int mode : {ChoixInstantane, SupprInstantane}) {
    TForm2 d;
    Preparer(d, mode, dossier, "Hasard-Difficile-2027-01-02-12");
    const char* prefixe = mode == ChoixInstantane ? "BtRadio_" : "BtCase_";
    for (int i = 0; i < 2; ++i) {
      auto* b = Controle<QAbstractButton>(d, QStringLiteral("%1%2").arg(prefixe).arg(i));
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->text().endsWith(QStringLiteral("case remplie")));
      // A button at least as wide as its size hint shows its caption uncut. The dialog must
      // therefore grow with the longest caption, or the containment check on the next line fails.
      EXPECT_GE(b->width(), b->sizeHint().width());
      EXPECT_TRUE(d.rect().contains(b->geometry())) << mode << ' ' << i;
    }
    for (auto* nom : {"BtOk", "btAnnul"}) EXPECT_TRUE(d.rect().contains(Controle(d, nom)->geometry())) << nom;
  }
}

TEST(TForm2ChoixInstantane, UnClicChoisitSonFichier) {
  DossierProbleme dossier({"pb_1.sdqi", "pb_2.sdqi", "pb_3.sdqi"});
  TForm2 d;
  Preparer(d, ChoixInstantane, dossier, "pb");
  Cliquer(Controle(d, "BtRadio_2"));
  Cliquer(Controle(d, "BtRadio_1"));
  Ok(d);
  // The last click wins. Button numbers start at 0 and snapshot numbers at 1, so BtRadio_1 stands
  // for pb_2.
  EXPECT_EQ(d.GetFichierAOuvrir(), "pb_2");
}

TEST(TForm2ChoixInstantane, NeufAuPlusLesPremiersParNom) {
  // Eleven files compete for nine places. Digits sort before letters, so pb_a and pb_b are the
  // ones left out, although they are created first; the numbered files are created from 9 down to
  // 1 so that creation order cannot pass for sorting.
  std::vector<std::string> noms{"pb_a.sdqi", "pb_b.sdqi"};
  for (int n = 9; n >= 1; --n) noms.push_back("pb_" + std::to_string(n) + ".sdqi");
  DossierProbleme dossier(noms);
  TForm2 d;
  Preparer(d, ChoixInstantane, dossier, "pb");
  EXPECT_EQ(Legendes(d, "BtRadio_"),
            (QStringList{"pb_1", "pb_2", "pb_3", "pb_4", "pb_5", "pb_6", "pb_7", "pb_8", "pb_9"}));
}

TEST(TForm2ChoixInstantane, SansInstantaneNiBoutonNiChoix) {
  DossierProbleme dossier({"pb.sdq"});
  TForm2 d;
  Preparer(d, ChoixInstantane, dossier, "pb");
  EXPECT_EQ(Crees(d), QStringList{"Titre"});
  Ok(d);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // "Ok" is accepted even with nothing to choose. A caller must test for an empty name and not
  // rely on the result code alone.
  EXPECT_EQ(d.GetFichierAOuvrir(), "");
}

TEST(TForm2ChoixInstantane, AccentsEtEsperluette) {
  DossierProbleme dossier({"a&b_1.sdqi", "a&b_2.sdqi"}, "Problèmes été");
  TForm2 d;
  Preparer(d, ChoixInstantane, dossier, "a&b");
  // Qt takes a single & in a caption as the mark of a shortcut letter, so the dialog doubles it.
  // The name returned below must have the single & of the file.
  EXPECT_EQ(Legendes(d, "BtRadio_"), (QStringList{"a&&b_1", "a&&b_2"}));  // shown as a&b_1
  Cliquer(Controle(d, "BtRadio_1"));
  Ok(d);
  EXPECT_EQ(d.GetFichierAOuvrir(), "a&b_2");
}

TEST(TForm2ChoixInstantane, AnnulerOuFermerDetruitEtRendAnnule) {
  for (bool parLaCroix : {false, true}) {
    DossierProbleme dossier({"pb_1.sdqi"});
    TForm2 d;
    Preparer(d, ChoixInstantane, dossier, "pb");
    if (parLaCroix)
      d.close();
    else
      Annuler(d);
    // Rejected is 0, which is also the result of a dialog never closed. The removed controls and
    // the hidden window checked next show that the way out really ran.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(Crees(d).filter(QRegularExpression("^(Bt|Titre)")).isEmpty());
    EXPECT_FALSE(d.isVisible());
  }
}

// --- Mode 2: choose snapshots to delete ---

struct CasSuppression {
  // Becomes the end of the test's name, so GoogleTest needs it unique and made of ASCII letters,
  // digits or underscores.
  const char* nom;
  std::vector<int> clics;  // box numbers, in order; a second click unticks
  QStringList attendu;
};

class TForm2SupprInstantane : public testing::TestWithParam<CasSuppression> {};

TEST_P(TForm2SupprInstantane, CasesCocheesPuisOk) {
  DossierProbleme dossier({"pb_9.sdqi", "pb_8.sdqi", "pb_7.sdqi", "pb_6.sdqi", "pb_5.sdqi", "pb_4.sdqi",
                           "pb_3.sdqi", "pb_2.sdqi", "pb_1.sdqi"});
  TForm2 d;
  Preparer(d, SupprInstantane, dossier, "pb");
  for (int i = 0; i < 9; ++i) {
    auto* b = Controle<QCheckBox>(d, QStringLiteral("BtCase_%1").arg(i));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->text().startsWith(QStringLiteral("pb_%1 : ").arg(i + 1))) << b->text().toStdString();
    EXPECT_EQ(b->pos(), QPoint(30, i * 24 + 30));
    EXPECT_FALSE(b->isChecked());
  }
  for (int i : GetParam().clics) Cliquer(Controle(d, QStringLiteral("BtCase_%1").arg(i)));
  Ok(d);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The comparison covers order as well: entries follow the order of the ticks, not that of the
  // boxes.
  EXPECT_EQ(d.FicsASuppr, GetParam().attendu);
  EXPECT_EQ(Controle(d, "BtCase_0"), nullptr);
  EXPECT_EQ(Controle(d, "Titre"), nullptr);
}

// In PlaceLibereeReprise, box 2 puts pb_3 in the first entry and box 0 puts pb_1 in the second.
// The second click on box 2 frees the first entry, and box 1 fills it with pb_2, hence pb_2 before
// pb_1. In the case before it the freed entry stays unused and does not appear in the result.
INSTANTIATE_TEST_SUITE_P(
    TForm2, TForm2SupprInstantane,
    testing::Values(CasSuppression{"Aucune", {}, {}},
                    CasSuppression{"TroisEtUnPuisPlusTrois", {2, 0, 2}, {"pb_1"}},
                    // A box ticked again takes the first free entry.
                    CasSuppression{"PlaceLibereeReprise", {2, 0, 2, 1}, {"pb_2", "pb_1"}},
                    CasSuppression{"LesNeuf",
                                   {0, 1, 2, 3, 4, 5, 6, 7, 8},
                                   {"pb_1", "pb_2", "pb_3", "pb_4", "pb_5", "pb_6", "pb_7", "pb_8", "pb_9"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TForm2SupprInstantane, AnnulerFermerOuEchapNeSupprimentRien) {
  enum Sortie { ParAnnuler, ParLaCroix, ParEchap };
  for (Sortie s : {ParAnnuler, ParLaCroix, ParEchap}) {
    DossierProbleme dossier({"pb_1.sdqi", "pb_2.sdqi"});
    TForm2 d;
    Preparer(d, SupprInstantane, dossier, "pb");
    // A box is ticked first, so that leaving has a real choice to drop.
    Cliquer(Controle(d, "BtCase_1"));
    if (s == ParAnnuler) Annuler(d);
    if (s == ParLaCroix) d.close();
    if (s == ParEchap) QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected) << s;
    EXPECT_TRUE(d.FicsASuppr.isEmpty()) << s;
    EXPECT_EQ(Controle(d, "BtCase_0"), nullptr) << s;
  }
}

// --- Mode 3: About ---

TEST(TForm2APropos, LesDeuxImagesEtLeMinuteur) {
  DossierTemporaire dossier;
  // Each picture has the exact size of its label and one plain colour, so a sampled pixel tells
  // which file landed in which label.
  QImage logo(48, 48, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(DeChemin(dossier.chemin / "Quadrillo.png")));
  QImage copyleft(50, 50, QImage::Format_RGB32);
  copyleft.fill(Qt::blue);
  ASSERT_TRUE(copyleft.save(DeChemin(dossier.chemin / "copyleft.png")));

  TForm2 d;
  d.Tag = APropos;
  d.SetDossierImages(DeChemin(dossier.chemin) + '/');
  d.show();
  auto* l = Controle<QLabel>(d, "Logo");
  auto* c = Controle<QLabel>(d, "Copyleft");
  ASSERT_TRUE(l && c);
  EXPECT_EQ(l->geometry(), QRect(26, 16, 48, 48));
  EXPECT_EQ(c->geometry(), QRect(19, 197, 50, 50));
  EXPECT_EQ(l->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(c->pixmap().toImage().pixelColor(10, 10), QColor(Qt::blue));

  auto* t = d.findChild<QTimer*>("Timer1");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->interval(), 50);
  EXPECT_TRUE(t->isActive());
  // A repeating timer would stay active after each timeout, so turning inactive shows that this
  // one stops. The 5 s are only an upper limit for a 50 ms interval.
  EXPECT_TRUE(QTest::qWaitFor([t] { return !t->isActive(); }, 5000));  // fires once

  Ok(d);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(Controle(d, "Logo"), nullptr);
  EXPECT_EQ(Controle(d, "Copyleft"), nullptr);
}

TEST(TForm2APropos, ImagesManquantesRestentVides) {
  DossierTemporaire dossier;
  // Two different failures: copyleft.png exists but cannot be decoded, and Quadrillo.png is
  // absent. In both cases the label must exist with a null pixmap.
  std::ofstream(dossier.chemin / "copyleft.png") << "pas une image";
  TForm2 d;
  d.Tag = APropos;
  d.SetDossierImages(DeChemin(dossier.chemin));  // no trailing separator
  d.show();
  ASSERT_TRUE(Controle<QLabel>(d, "Logo") && Controle<QLabel>(d, "Copyleft"));
  EXPECT_TRUE(Controle<QLabel>(d, "Logo")->pixmap().isNull());
  EXPECT_TRUE(Controle<QLabel>(d, "Copyleft")->pixmap().isNull());
  Annuler(d);
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(TForm2APropos, LesImagesDuProgramme) {
  TForm2 d;
  d.Tag = APropos;
  // QStringLiteral needs a string literal, so the build must define QUADRILLO_PROGRAM_DIR with its
  // quotes.
  d.SetDossierImages(QStringLiteral(QUADRILLO_PROGRAM_DIR) + "/Images/");
  d.show();
  for (const char* nom : {"Logo", "Copyleft"}) {
    auto* l = Controle<QLabel>(d, nom);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->pixmap().isNull()) << nom;
    // Shown whole inside its place, however large the file's picture.
    const QSizeF taille = l->pixmap().deviceIndependentSize();
    // Both sides are in device-independent pixels. A pixmap 96 pixels wide with a ratio of 2
    // counts as 48, so the check also holds on high-density screens.
    EXPECT_LE(taille.width(), l->width()) << nom;
    EXPECT_LE(taille.height(), l->height()) << nom;
  }
}

// --- Mode 4: the comment ---

struct CasMemo {
  const char* nom;
  const char* entree;
  QStringList lignes;  // as the editor shows them
  const char* sortie;  // GetMemo after "Ok" without editing
};

class TForm2Commentaire : public testing::TestWithParam<CasMemo> {};

TEST_P(TForm2Commentaire, LignesMontreesEtRenduesTellesQuelles) {
  const CasMemo& c = GetParam();
  TForm2 d;
  d.Tag = Commentaire;
  d.SetMemo(QString::fromUtf8(c.entree));
  d.show();
  auto* m = Controle<QPlainTextEdit>(d, "MonMemo");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->geometry(), QRect(10, 40, 300, 200));
  QStringList montrees;
  // Splitting an empty text gives a list with one empty string, not an empty list. Without this
  // test the "Vide" case, which expects no line, would fail.
  if (!m->document()->isEmpty()) montrees = m->toPlainText().split('\n');
  EXPECT_EQ(montrees, c.lignes);
  Ok(d);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.GetMemo(), QString::fromUtf8(c.sortie));
  EXPECT_EQ(Controle(d, "MonMemo"), nullptr);
  EXPECT_EQ(Controle(d, "Titre"), nullptr);
}

// A \n ends a line, and a \r is dropped wherever it stands: "a\nb\rc\n" gives the lines a and bc.
// On the way out each line ends with \r\n, the last one too, so "a\r\nb" gains an ending. A final
// line break closes its line and opens no further one, which is why LigneVideGardee shows four
// lines and not five.
INSTANTIATE_TEST_SUITE_P(
    TForm2, TForm2Commentaire,
    testing::Values(CasMemo{"DeuxLignes", "Première\r\nseconde\r\n", {"Première", "seconde"}, "Première\r\nseconde\r\n"},
                    CasMemo{"DerniereSansSaut", "a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
                    CasMemo{"SautsSeulsEtRetoursOtes", "a\nb\rc\n", {"a", "bc"}, "a\r\nbc\r\n"},
                    CasMemo{"LigneVideGardee", "a\r\n\r\nb\r\n\r\n", {"a", "", "b", ""}, "a\r\n\r\nb\r\n\r\n"},
                    CasMemo{"Vide", "", {}, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TForm2Commentaire, TexteEditeOuEfface) {
  for (const char* tape : {"x\ny", ""}) {
    TForm2 d;
    d.Tag = Commentaire;
    d.SetMemo("ancien\r\n");
    d.show();
    Controle<QPlainTextEdit>(d, "MonMemo")->setPlainText(tape);
    Ok(d);
    // An emptied comment comes back as an empty string, not as one empty line "\r\n".
    EXPECT_EQ(d.GetMemo(), *tape ? "x\r\ny\r\n" : "");
  }
}

// What the player types once the dialog opens goes into the comment, after
// its text; Return is a new line, Tab then Return confirms.
TEST(TForm2Commentaire, LeTextePrendLeClavierDesLOuverture) {
  TForm2 d;
  d.Tag = Commentaire;
  d.SetMemo("ancien\r\n");
  d.show();
  // Keyboard focus is settled only once the window is active; before that focusWidget() could be
  // null and the keys below would have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  ASSERT_EQ(QApplication::focusWidget(), Controle(d, "MonMemo"));
  // The caret must start at the end of "ancien". At the start of the text, "neuf" would come
  // before it and the final comparison would fail.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClicks(QApplication::focusWidget(), "neuf");
  EXPECT_TRUE(d.isVisible());
  // A QPlainTextEdit inserts a tab character by default; here Tab has to move the focus to "Ok"
  // instead.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Controle(d, "BtOk"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.GetMemo(), "ancien\r\nneuf\r\n");
}

TEST(TForm2Commentaire, AnnulerOuFermerGardeLeTexte) {
  for (bool parLaCroix : {false, true}) {
    TForm2 d;
    d.Tag = Commentaire;
    d.SetMemo("ancien\r\n");
    d.show();
    auto* m = Controle<QPlainTextEdit>(d, "MonMemo");
    m->setFocus();
    QTest::keyClicks(m, "neuf");
    QTest::keyClick(m, Qt::Key_Return);  // a new line, not "Ok"
    EXPECT_TRUE(d.isVisible());
    if (parLaCroix)
      d.close();
    else
      Annuler(d);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // What was typed stays in the editor and is lost with it: the memo changes through "Ok" only.
    EXPECT_EQ(d.GetMemo(), "ancien\r\n");
    EXPECT_EQ(Controle(d, "MonMemo"), nullptr);
  }
}

// --- Mode 5: digits to highlight ---

TEST(TForm2HighLightPlusieurs, CasesChiffresEtSeuls) {
  TForm2 d;
  d.Tag = HighLightPlusieurs;
  d.show();
  for (int i = 0; i < 9; ++i) {
    auto* b = Controle<QCheckBox>(d, QStringLiteral("BtCase_%1").arg(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::number(i + 1));
    // Boxes are 40 pixels apart from x = 20. The ninth is at 340 and, being at most 40 wide, ends
    // by 380 in a frame 400 wide.
    EXPECT_EQ(b->pos(), QPoint(i * 40 + 20, 30));
    EXPECT_FALSE(b->isChecked());
    EXPECT_LE(b->width(), 40);  // no box covers the next
  }
  auto* seul = Controle<QCheckBox>(d, "BoutonSeul");
  ASSERT_NE(seul, nullptr);
  EXPECT_EQ(seul->text(), "Seuls dans leur case");
  EXPECT_EQ(seul->pos(), QPoint(20, 50));
  EXPECT_TRUE(seul->isChecked());
}

TEST(TForm2HighLightPlusieurs, OkRendLesChiffresEtSeuls) {
  for (bool decocherSeul : {false, true}) {
    TForm2 d;
    d.Tag = HighLightPlusieurs;
    d.show();
    // Box 7 is clicked twice and ends up unticked. Entries 2 and 4 remain, that is digits 3 and 5,
    // since an entry's index is its digit minus one. The expected array names five values and the
    // other four default to false.
    for (int i : {2, 4, 7, 7}) Cliquer(Controle(d, QStringLiteral("BtCase_%1").arg(i)));
    if (decocherSeul) Cliquer(Controle(d, "BoutonSeul"));
    Ok(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ChiffresASelectionner, (std::array<bool, 9>{false, false, true, false, true}));
    EXPECT_EQ(d.ChiffresDoiventEtreSeuls, !decocherSeul);
    EXPECT_TRUE(Crees(d).filter(QRegularExpression("^(Bt|Titre|BoutonSeul)")).isEmpty());
  }
}

TEST(TForm2HighLightPlusieurs, EntreeValideCommeOk) {
  TForm2 d;
  d.Tag = HighLightPlusieurs;
  d.show();
  Cliquer(Controle(d, "BtCase_0"));
  // The key goes to the dialog itself, which answers Return by clicking its default button, "Ok".
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(d.ChiffresASelectionner[0]);
}

TEST(TForm2HighLightPlusieurs, SortieSansOkNeSelectionneRien) {
  enum Sortie { ParAnnuler, ParLaCroix, ParEchap };
  for (Sortie s : {ParAnnuler, ParLaCroix, ParEchap}) {
    TForm2 d;
    d.Tag = HighLightPlusieurs;
    d.show();
    // All nine are ticked, so an array full of false can only mean that the choice was not passed
    // on.
    for (int i = 0; i < 9; ++i) Cliquer(Controle(d, QStringLiteral("BtCase_%1").arg(i)));
    if (s == ParAnnuler) Annuler(d);
    if (s == ParLaCroix) d.close();
    if (s == ParEchap) QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected) << s;
    EXPECT_EQ(d.ChiffresASelectionner, (std::array<bool, 9>{})) << s;
    EXPECT_EQ(Controle(d, "BoutonSeul"), nullptr) << s;
  }
}

// --- Through the prompt seam, as the main window runs it ---

TEST(TForm2Executer, LActionScripteeRemplitLeDialogueAvantSonResultat) {
  DialoguesScriptes dialogues;
  // The script must be in place before Executer runs, since it acts as the player while the dialog
  // is being executed.
  dialogues.AttendreDialogue(QDialog::Accepted, [](QDialog& d) {
    // Executer never shows the dialog: its controls are built on demand.
    static_cast<TForm2&>(d).FormActivate();
    Controle<QCheckBox>(d, "BtCase_5")->setChecked(true);
    Controle<QCheckBox>(d, "BoutonSeul")->setChecked(false);
    // Reads the boxes into the public fields tested below. It has to come last, because "Ok" also
    // destroys the controls.
    static_cast<TForm2&>(d).BtOkClick();
  });
  TForm2 d;
  d.Tag = HighLightPlusieurs;
  ASSERT_EQ(dialogues.Executer(d), QDialog::Accepted);
  EXPECT_TRUE(d.ChiffresASelectionner[5]);
  EXPECT_FALSE(d.ChiffresDoiventEtreSeuls);
  // The caption comes with FormActivate, so it is set even though the dialog was never shown.
  EXPECT_EQ(d.windowTitle(), "Sélectionner pls chiffres");
}

}  // namespace
}  // namespace quadrillo::test
