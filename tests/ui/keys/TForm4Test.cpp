// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <fstream>
#include <functional>

#include "keys/TForm4.h"
#include "support/FenetreDeTest.h"

namespace quadrillo::test {
namespace {

struct Touche {
  Qt::Key cle;
  Qt::KeyboardModifiers mods = {};
};

// The 36 keys in the order the wizard asks for them, as a French player
// presses them; the keypad with Num Lock on.
const std::vector<Touche> kTouches{
    {Qt::Key_1},     {Qt::Key_2},         {Qt::Key_3},   {Qt::Key_4},    {Qt::Key_5},     {Qt::Key_6},
    {Qt::Key_7},     {Qt::Key_8},         {Qt::Key_9},   {Qt::Key_0},    {Qt::Key_Plus},  {Qt::Key_Backspace},
    {Qt::Key_Tab},   {Qt::Key_Left},      {Qt::Key_Up},  {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Delete},
    {Qt::Key_Slash}, {Qt::Key_X},         {Qt::Key_Period}, {Qt::Key_Dollar},
    {Qt::Key_0, Qt::KeypadModifier}, {Qt::Key_1, Qt::KeypadModifier}, {Qt::Key_2, Qt::KeypadModifier},
    {Qt::Key_3, Qt::KeypadModifier}, {Qt::Key_4, Qt::KeypadModifier}, {Qt::Key_5, Qt::KeypadModifier},
    {Qt::Key_6, Qt::KeypadModifier}, {Qt::Key_7, Qt::KeypadModifier}, {Qt::Key_8, Qt::KeypadModifier},
    {Qt::Key_9, Qt::KeypadModifier}, {Qt::Key_Plus, Qt::KeypadModifier}, {Qt::Key_Minus, Qt::KeypadModifier},
    {Qt::Key_Slash, Qt::KeypadModifier}, {Qt::Key_Period, Qt::KeypadModifier}};

void Frapper(QWidget* w, Touche t) { QTest::keyClick(w, t.cle, t.mods); }

// The echo stands 11 pixels right of the prompt's end.
void VerifierPlacement(const TForm4& f) {
  EXPECT_EQ(f.Label1->x(), 8);
  EXPECT_EQ(f.Label2->x(), f.Label1->x() + f.Label1->width() + 11);
}

TEST(TForm4, ChaqueToucheEstAApprendre) {
  AssistantClavier a;
  DialoguesScriptes d;
  TForm4 f(a, d);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), "Configuration du clavier");
  EXPECT_EQ(f.Label1->font().pixelSize(), 19);
  EXPECT_EQ(f.Label1->text(), "Votre clavier possède-t-il un pavé numérique ? (o/n)");
  EXPECT_EQ(f.Label2->text(), "?");
  VerifierPlacement(f);
  EXPECT_LE(f.frameGeometry().width(), 1024);

  QTest::keyClick(&f, Qt::Key_O);
  EXPECT_EQ(f.Label1->text(), "Veuillez taper la touche 1 (clavier normal)");
  // Tab and Return are keys like the others: neither moves the focus nor
  // presses a button.
  QTest::keyClick(&f, Qt::Key_Tab);
  EXPECT_EQ(f.Label1->text(), "Veuillez retaper la touche 1 (clavier normal)");
  EXPECT_EQ(f.Label2->text(), "9");
  VerifierPlacement(f);
  QTest::keyClick(&f, Qt::Key_Tab);
  QTest::keyClick(&f, Qt::Key_Return);
  EXPECT_EQ(f.Label2->text(), "13");
  QTest::keyClick(&f, Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(a.ToucheActive, 2);
  EXPECT_EQ(a.CCTouches[0], 9);
  EXPECT_EQ(a.CCTouches[1], 13);

  // A key held down counts once.
  QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(&f, &repetee);
  EXPECT_EQ(a.ToucheActive, 2);

  // Tab again: it is the key of "touche 1" already.
  d.AttendreMessage("Cette touche est déjà celle de la touche 1 (clavier normal) : veuillez en taper une autre");
  QTest::keyClick(&f, Qt::Key_Tab);
  EXPECT_EQ(f.Label1->text(), "Veuillez taper la touche 3 (clavier normal)");
  QTest::keyClick(&f, Qt::Key_A);
  d.AttendreMessage("Erreur : les deux frappes ne sont pas identiques");
  QTest::keyClick(&f, Qt::Key_Space);
  EXPECT_EQ(f.Label1->text(), "Veuillez taper la touche 3 (clavier normal)");
  EXPECT_EQ(f.Label2->text(), "?");
  VerifierPlacement(f);
}

// Escape, the close box and Alt+F4 leave at any point; Escape is never learnt.
TEST(TForm4, EchapOuAltF4Quittent) {
  struct Cas {
    Qt::Key cle;
    Qt::KeyboardModifiers mods;
    bool premiereFrappe;  // left between the two presses of an entry
  };
  for (const Cas& c : {Cas{Qt::Key_Escape, {}, false}, Cas{Qt::Key_Escape, {}, true},
                       Cas{Qt::Key_F4, Qt::AltModifier, false}}) {
    SCOPED_TRACE(c.premiereFrappe);
    AssistantClavier a;
    DialoguesScriptes d;
    TForm4 f(a, d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_O);
    QTest::keyClick(&f, Qt::Key_1);
    QTest::keyClick(&f, Qt::Key_1);
    if (c.premiereFrappe) QTest::keyClick(&f, Qt::Key_2);
    QTest::keyClick(&f, c.cle, c.mods);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(a.ToucheActive, 1);
    EXPECT_EQ(a.CCTouches[0], 49);
    EXPECT_EQ(a.CCTouches[1], 0);
  }
}

TEST(TForm4, UneFoisTermineEchapOuEntreeFerme) {
  for (const Qt::Key cle : {Qt::Key_Escape, Qt::Key_Return}) {
    AssistantClavier a;
    DialoguesScriptes d;
    TForm4 f(a, d);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(&f, Qt::Key_N);  // no keypad: 22 entries
    for (int i = 0; i < FirstPave; ++i) {
      Frapper(&f, kTouches[static_cast<size_t>(i)]);
      Frapper(&f, kTouches[static_cast<size_t>(i)]);
    }
    ASSERT_TRUE(a.Termine());
    EXPECT_EQ(f.Label1->text(), "Merci, c'est Terminé : vous pouvez fermer la fenêtre !");
    QTest::keyClick(&f, cle);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(a.CCTouches[12], 9);  // Tab stays learnt, Escape and Return were asked for nothing
  }
}

// The wizard with the player's presses and the messages they raise.
void Scripter(FenetreDeTest& f, std::function<void(QWidget*)> joueur, const QStringList& messages = {}) {
  f.dialogues.AttendreDialogue(QDialog::Rejected, [joueur](QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, Qt::Key_O);
    joueur(&d);
    d.close();
  });
  for (const QString& m : messages) f.dialogues.AttendreMessage(m);
}

// Runs it from the "Aide" menu.
void Configurer(FenetreDeTest& f, std::function<void(QWidget*)> joueur, const QStringList& messages = {}) {
  Scripter(f, std::move(joueur), messages);
  f.form->MenuConfigClavier->trigger();
}

std::optional<std::int32_t> Stocke(FenetreDeTest& f, const char* nom) {
  return MagasinIni(f.store()).LireEntier(CleTouches, nom);
}

// The first start opens the wizard by itself, right after its message.
TEST(TForm4, PremierDemarrageJouableDansLaMemeSession) {
  FenetreDeTest f(true);
  Scripter(
      f,
      [](QWidget* d) {
    for (size_t i = 0; i < kTouches.size(); ++i) {
      if (static_cast<int>(i) == FirstPave) {
        QTest::keyClick(d, Qt::Key_Insert, Qt::KeypadModifier);  // Num Lock still off
        QTest::keyClick(d, Qt::Key_NumLock);
      }
      Frapper(d, kTouches[i]);
      Frapper(d, kTouches[i]);
    }
    EXPECT_EQ(d->findChild<QLabel*>("Label1")->text(), "Merci, c'est Terminé : vous pouvez fermer la fenêtre !");
      },
      {"Le pavé n'est pas en numérique : appuyez sur Verr Num"});
  f.Montrer();
  Partie& p = f.form->Modele();

  EXPECT_EQ(Stocke(f, "Touche4"), 52);
  EXPECT_EQ(Stocke(f, "Toucheplus"), 187);
  EXPECT_EQ(Stocke(f, "Touchepad1"), 97);
  EXPECT_EQ(Stocke(f, "Touchemoinspad"), 109);
  EXPECT_EQ(Stocke(f, "ToucheSurbrillance"), 186);
  EXPECT_EQ(Stocke(f, "ToucheSupprPad"), 110);
  EXPECT_EQ(Stocke(f, "ToucheBidon"), 253);

  // The same run now plays with the learned keys.
  {
    QWidget* w = f.form.get();
    QTest::keyClick(w, Qt::Key_4);
    QTest::keyClick(w, Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(p.Case(0).GetAfficher(), "46");
    for (Touche t :
         {Touche{Qt::Key_X}, Touche{Qt::Key_4}, Touche{Qt::Key_Minus, Qt::KeypadModifier}, Touche{Qt::Key_6}})
      Frapper(w, t);
    EXPECT_EQ(p.Case(0).ChiffresAIgnorer(), "46");
    QTest::keyClick(w, Qt::Key_Plus);
    QTest::keyClick(w, Qt::Key_4);
    EXPECT_EQ(p.Case(0).GetAfficher(), "4");
    EXPECT_EQ(p.Case(0).ChiffresAIgnorer(), "6");
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_EQ(p.etat.CaseActive, 1);
    QTest::keyClick(w, Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(w, Qt::Key_Left);
    QTest::keyClick(w, Qt::Key_5);
    EXPECT_EQ(p.Case(1).GetAfficher(), "25");
  }

  // A second start reads the learned keys and plays the same way.
  f.form.reset();
  f.magasin = std::make_unique<MagasinIni>(f.store());
  f.Creer();
  f.Montrer();
  Partie& p2 = f.form->Modele();
  QTest::keyClick(f.form.get(), Qt::Key_6);
  EXPECT_EQ(p2.Case(0).GetAfficher(), "6");
}

std::string Octets(const std::filesystem::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Escape twice at "touche 1": every key stays as it was, the store untouched.
TEST(TForm4, EchapALaPremiereToucheNeChangeRien) {
  FenetreDeTest f;
  f.Montrer();
  const std::string avant = Octets(f.store());
  Configurer(f, [](QWidget* d) {
    QTest::keyClick(d, Qt::Key_Escape);
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_EQ(Octets(f.store()), avant);
  EXPECT_EQ(f.form->Modele().reglages.touche1, 49);
  QTest::keyClick(f.form.get(), Qt::Key_1);
  EXPECT_EQ(f.form->Modele().Case(0).GetAfficher(), "1");
}

// Without a keypad, the keypad keys of the settings stay in force: taken.
TEST(TForm4, SansPaveSesTouchesRestentPrises) {
  FenetreDeTest f;
  f.Montrer();
  f.dialogues.AttendreDialogue(QDialog::Rejected, [](QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, Qt::Key_N);
    QTest::keyClick(&d, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), "Veuillez taper la touche 1 (clavier normal)");
    d.close();
  });
  f.dialogues.AttendreMessage(
      "Cette touche est déjà celle de la touche 1 (pavé numérique) : veuillez en taper une autre");
  f.form->MenuConfigClavier->trigger();
}

TEST(TForm4, UneConfigurationInterrompueGardeLesAutresTouches) {
  FenetreDeTest f;
  f.Montrer();
  // Ten entries on F1 to F10, then the window is closed.
  Configurer(f, [](QWidget* d) {
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(d, static_cast<Qt::Key>(Qt::Key_F1 + i));
      QTest::keyClick(d, static_cast<Qt::Key>(Qt::Key_F1 + i));
    }
  });
  EXPECT_EQ(Stocke(f, "Touche1"), 112);
  EXPECT_EQ(Stocke(f, "Touche0"), 121);
  EXPECT_EQ(Stocke(f, "Touchebksp"), 8);
  EXPECT_EQ(Stocke(f, "Touchepad0"), 96);
  EXPECT_EQ(Stocke(f, "ToucheX"), 88);

  Partie& p = f.form->Modele();
  QWidget* w = f.form.get();
  QTest::keyClick(w, Qt::Key_F5);
  QTest::keyClick(w, Qt::Key_8, Qt::KeypadModifier);
  QTest::keyClick(w, Qt::Key_1);  // no longer bound
  EXPECT_EQ(p.Case(0).GetAfficher(), "58");
  QTest::keyClick(w, Qt::Key_Backspace);
  EXPECT_EQ(p.Case(0).GetAfficher(), "5");
}

// A store that cannot be written (a folder in its place): the keys learnt
// hold for this run, and the player is told they were not kept.
TEST(TForm4, DesTouchesNonEnregistreesLeDisent) {
  FenetreDeTest f;
  f.Montrer();
  f.form.reset();
  std::filesystem::remove(f.store());
  std::filesystem::create_directory(f.store());
  f.magasin = std::make_unique<MagasinIni>(f.store());
  // No key can be read from it: the standard keys play, nothing is asked at start.
  f.Creer();
  f.Montrer();
  Configurer(
      f,
      [](QWidget* d) {
        QTest::keyClick(d, Qt::Key_F1);
        QTest::keyClick(d, Qt::Key_F1);
      },
      {"Les touches n'ont pas pu être enregistrées : elles ne valent que jusqu'à la fermeture du programme."});
  EXPECT_EQ(f.form->Modele().reglages.touche1, 112);
  EXPECT_TRUE(std::filesystem::is_directory(f.store()));
}

}  // namespace
}  // namespace quadrillo::test
