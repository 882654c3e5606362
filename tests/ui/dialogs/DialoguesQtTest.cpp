// SPDX-License-Identifier: GPL-3.0-or-later
// The real opener of addresses, with a stand-in xdg-open first in PATH.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "dialogs/DialoguesQt.h"

namespace quadrillo::test {
namespace {

// Once the next question box is up: the texts of its buttons the player
// sees into vus, then what the player does in it.
void AuProchainQuestionnaire(QStringList& vus, std::function<void(QMessageBox&)> faire) {
  QTimer::singleShot(0, [&vus, faire] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (const QAbstractButton* b : box->buttons())
      if (b->isVisible()) vus << b->text();
    faire(*box);
  });
}

// Escape on a question: its way out (the last button), or no answer at all
// when the question asks for that.
TEST(DialoguesQt, EchapSurUneQuestion) {
  struct Cas {
    QStringList boutons;
    bool sansReponse;
    int attendu;
  };
  const Cas cas[] = {
      {{"Oui", "Non", "Annuler"}, false, 2},
      {{"Oui", "Non"}, false, 1},
      {{"Oui", "Non"}, true, -1},
  };
  for (const Cas& c : cas) {
    DialoguesQt dialogues;
    QStringList vus;
    AuProchainQuestionnaire(vus, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogues.QuestionParDefaut("Titre", "Texte", c.boutons, 0, c.sansReponse), c.attendu) << c.sansReponse;
    EXPECT_EQ(vus.size(), c.boutons.size());
  }
}

// Each button of a question has an underlined letter of its own.
TEST(DialoguesQt, ChaqueBoutonASaLettre) {
  const std::pair<QStringList, QStringList> cas[] = {
      {{"Oui", "Non", "Annuler"}, {"&Oui", "&Non", "&Annuler"}},
      {{"Enregistrer quand même", "Corriger la saisie", "Encore"},
       {"&Enregistrer quand même", "&Corriger la saisie", "E&ncore"}},
  };
  for (const auto& [boutons, attendus] : cas) {
    DialoguesQt dialogues;
    QStringList vus;
    AuProchainQuestionnaire(vus, [](QMessageBox& box) { box.buttons().value(1)->click(); });
    EXPECT_EQ(dialogues.QuestionParDefaut("Titre", "Texte", boutons, 0), 1);
    EXPECT_EQ(vus, attendus);
  }
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

// PATH holds, first, an xdg-open that writes its argument to a file and
// ends with the given code, as the real one does when it finds no browser
// (3) or has started one (0).
class OuvreurFactice {
 public:
  explicit OuvreurFactice(int code) : ancien_(qgetenv("PATH")) {
    QFile script(dossier_.filePath("xdg-open"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                       .arg(Trace())
                       .arg(code)
                       .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", dossier_.path().toUtf8() + ':' + ancien_);
  }
  ~OuvreurFactice() { qputenv("PATH", ancien_); }
  QString Trace() const { return dossier_.filePath("argument"); }
  QString Argument() const {
    QFile f(Trace());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

 private:
  QTemporaryDir dossier_;
  QByteArray ancien_;
};

// Lets the event loop run until the condition holds, 5 s at most.
template <class Condition>
bool Attendre(Condition condition) {
  return QTest::qWaitFor(condition, 5000);
}

TEST(DialoguesQt, UnOuvreurQuiNeTrouveRienEstUnEchec) {
  struct Cas {
    int code;
    bool echec;
  };
  for (const Cas c : {Cas{3, true}, Cas{4, true}, Cas{0, false}}) {
    OuvreurFactice ouvreur(c.code);
    QWidget fenetre;  // holds the opener's process until its answer is heard
    DialoguesQt dialogues;
    dialogues.SetParent(&fenetre);
    int echecs = 0;
    const QString guide = QStringLiteral("/opt/jeux/aide/Mode d'emploi é.html");
    dialogues.OuvrirAdresse(QUrl::fromLocalFile(guide), [&echecs] { ++echecs; });
    EXPECT_TRUE(Attendre([&] { return ouvreur.Argument() == guide; })) << ouvreur.Argument().toStdString();
    if (c.echec) {
      EXPECT_TRUE(Attendre([&] { return echecs == 1; })) << c.code;
    } else {
      EXPECT_TRUE(Attendre([&] { return fenetre.findChildren<QProcess*>().isEmpty(); }));
      EXPECT_EQ(echecs, 0);
    }
  }
}

#endif

}  // namespace
}  // namespace quadrillo::test
