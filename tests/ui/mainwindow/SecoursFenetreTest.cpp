// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy as players meet it: a game saved is never offered back,
// a crashed program's game is, whatever its slot, and a link in a copy's
// place is never followed.
#include <gtest/gtest.h>

#include <cerrno>

#include <QDate>

#include <QProcess>

#include "disk/CheminTexte.h"
#include "support/FenetreDeTest.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

const QString kPartieNonEnregistree = QStringLiteral("Partie non enregistrée");

void Taper(TForm1& w, Qt::Key cle) { QTest::keyClick(&w, cle); }

// A process number that no program holds any more.
qint64 ProcessusTermine() {
  QProcess p;
#ifdef _WIN32
  p.start(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
  p.start(QStringLiteral("true"), {});
#endif
  EXPECT_TRUE(p.waitForStarted());
  const qint64 numero = p.processId();
  EXPECT_TRUE(p.waitForFinished());
  return numero;
}

struct FenetreSecours : FenetreDeTest {
  FenetreSecours() {
    dossierDonnees = dossier.chemin / "donnees";
    Creer();
  }

  fs::path Copie() const { return form->FichierSecours(); }
  void Ecrire() {
    form->EntretenirSecours();
    form->AttendreSecours();
  }
  // The program is killed: no close question, its copy stays, and its lock
  // file stays too, naming a process that has ended.
  void Tuer() {
    form->AttendreSecours();
    fs::path verrou = Copie();
    verrou.replace_extension(".lock");
    std::string contenu = LireOctets(verrou);
    ASSERT_FALSE(contenu.empty());
    contenu.replace(0, contenu.find('\n'), std::to_string(ProcessusTermine()));
    form.reset();
    EcrireOctets(verrou, contenu);
  }
  // Another copy of the program, started beside this one; it may show no prompt.
  std::unique_ptr<TForm1> Autre() {
    Services s;
    s.dialogues = &muets;
    s.magasin = magasin.get();
    s.dossierProgramme = programme();
    s.dossierDocuments = documents();
    s.dossierDonnees = dossierDonnees;
    return std::make_unique<TForm1>(s);
  }
  DialoguesScriptes muets;
};

// A random problem that could not be written at once stays without a file:
// taken back after a crash, its first save still offers its name, a level of
// two words as well.
TEST(SecoursFenetre, UnProblemeAuHasardRevientAvecSonNom) {
  struct DisqueEnPanne : OperationsFichier {
    std::error_code EcrireTout(const fs::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
      if (enPanne) return std::error_code(ENOSPC, std::generic_category());
      return OperationsFichier::EcrireTout(chemin, octets, ecriture);
    }
    bool enPanne = true;
  };
  for (const auto& [bouton, niveau] : {std::pair{0, "Facile"}, std::pair{3, "Très difficile"}}) {
    SCOPED_TRACE(niveau);
    DisqueEnPanne disque;
    FenetreSecours f;
    f.operations = &disque;
    f.form.reset();
    f.Creer();
    f.Montrer();
    f.dialogues.AttendreQuestion(QStringLiteral("Nouveau problème au hasard"), bouton).AttendreMessage({});
    f.form->MenuHasard->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form->GenerationEnCours(); }, 10000));
    EXPECT_TRUE(f.form->LeJeu().Jouable());
    EXPECT_TRUE(f.form->Modele().etat.NomFichierDeBase.empty());
    disque.enPanne = false;
    f.Ecrire();
    f.Tuer();
    f.dialogues.AttendreQuestion(QStringLiteral("Partie non enregistrée"), 0);
    f.Creer();
    f.Montrer();
    const std::string nom = std::string("Hasard-") + niveau + "-" +
                            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString() + "-1";
    f.dialogues.AttendreEnregistrement(DeChemin(DossierProblemes(f.documents()) / CheminDeTexte(nom + ".sdq")));
    f.form->MenuEnregistrer->trigger();
    ASSERT_FALSE(f.dialogues.dialoguesFichiers.isEmpty());
    EXPECT_TRUE(f.dialogues.dialoguesFichiers.last().contains(QString::fromStdString(nom)))
        << f.dialogues.dialoguesFichiers.last().toStdString();
  }
}

// Saved, then killed at once: the next start asks nothing.
TEST(SecoursFenetre, EnregistreePuisTueeRienNEstPropose) {
  FenetreSecours f;
  f.Montrer();
  fs::create_directories(DossierProblemes(f.documents()));
  Taper(*f.form, Qt::Key_5);
  f.Ecrire();
  ASSERT_TRUE(fs::exists(f.Copie()));
  // One given has many solutions: saved all the same.
  f.dialogues.AttendreQuestion(QStringLiteral("Vérification du problème"), 0);
  f.dialogues.AttendreEnregistrement(DeChemin(DossierProblemes(f.documents()) / "pb.sdq"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_FALSE(fs::exists(f.Copie()));

  // A snapshot save is a save too.
  Taper(*f.form, Qt::Key_Tab);
  Taper(*f.form, Qt::Key_7);
  f.Ecrire();
  ASSERT_TRUE(fs::exists(f.Copie()));
  f.form->MenuEnregistrer->trigger();
  ASSERT_TRUE(fs::exists(DossierProblemes(f.documents()) / "pb_1.sdqi"));
  EXPECT_FALSE(fs::exists(f.Copie()));

  f.Tuer();
  f.Creer();  // no question announced: one would fail the test
  f.Montrer();
  EXPECT_EQ(f.form->Modele().Case(0).GetAfficher(), "");
}

TEST(SecoursFenetre, UneGrilleImporteeEtEnregistreeEmporteLaCopie) {
  FenetreSecours f;
  fs::copy_file(fs::path(QUADRILLO_PROGRAM_DIR) / "quadrillo.ini", f.programme() / "quadrillo.ini");
  fs::copy_file(QUADRILLO_GLANEUR, f.programme() / fs::path(QUADRILLO_GLANEUR).filename());
  fs::create_directories(DossierProblemes(f.documents()));
  const fs::path page = f.documents() / "esudoku.html";
  fs::copy_file(fs::path(QUADRILLO_FIXTURES_PLUGIN) / "esudoku.html", page);
  f.Montrer();
  Taper(*f.form, Qt::Key_5);
  f.Ecrire();
  ASSERT_TRUE(fs::exists(f.Copie()));

  f.dialogues.AttendreQuestion(QStringLiteral("Le problème a été modifié"), 1)
      .AttendreOuverture(DeChemin(page))
      .AttendreEnregistrement(DeChemin(DossierProblemes(f.documents()) / "importe.sdq"));
  f.form->MenuTelecharger->trigger();
  ASSERT_FALSE(f.form->Modele().etat.ProblemeModifie);
  EXPECT_FALSE(fs::exists(f.Copie()));
  f.Tuer();
  f.Creer();
  f.Montrer();
}

// Two copies in one home; B (slot 2) is killed after three digits, A quits
// normally. The next start takes slot 1 and offers B's game all the same,
// and a copy started while it asks does not offer it a second time.
TEST(SecoursFenetre, LaPartieDUnProgrammeTueEstProposeeQuelleQueSoitSaPlace) {
  FenetreSecours f;
  f.Montrer();
  std::unique_ptr<TForm1> a = std::move(f.form);
  f.Creer();
  f.Montrer();
  ASSERT_EQ(f.Copie().filename(), "secours-2.sdqi");
  for (const Qt::Key k : {Qt::Key_1, Qt::Key_Tab, Qt::Key_2, Qt::Key_Tab, Qt::Key_3}) Taper(*f.form, k);
  f.Ecrire();
  f.Tuer();
  a->close();
  a.reset();

  std::unique_ptr<TForm1> d;
  f.dialogues.aChaqueInvite = [&f, &d] {
    if (d) return;
    d = f.Autre();
    EXPECT_FALSE(d->DemarrerSecours());
  };
  f.dialogues.AttendreQuestion(kPartieNonEnregistree, 0);
  f.Creer();
  f.Montrer();
  f.dialogues.aChaqueInvite = nullptr;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->FichierSecours().filename(), "secours-3.sdqi");
  Partie& p = f.form->Modele();
  EXPECT_EQ(p.Case(0).GetAfficher() + p.Case(1).GetAfficher() + p.Case(2).GetAfficher(), "123");
  EXPECT_TRUE(p.etat.ProblemeModifie);
  // The game now lives in the slot of the program that took it back.
  EXPECT_EQ(f.Copie().filename(), "secours-1.sdqi");
  EXPECT_EQ(LireOctets(f.Copie()).substr(0, 9), "1\r\n2\r\n3\r\n");
  EXPECT_FALSE(fs::exists(f.dossierDonnees / "secours-2.sdqi"));

  // A later start while it runs finds nothing to offer.
  EXPECT_FALSE(f.Autre()->DemarrerSecours());
}

TEST(SecoursFenetre, UnLienALaPlaceDeLaCopieNEstNiSuiviNiEcrit) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows that a player's account lacks";
#endif
  fs::path dehors;
  std::string partie;
  FenetreSecours f;
  f.Montrer();
  Taper(*f.form, Qt::Key_5);
  f.Ecrire();
  // A whole copy outside the data folder, and the slot's copy a link to it.
  partie = LireOctets(f.Copie());
  dehors = f.dossier.chemin / "dehors.sdqi";
  EcrireOctets(dehors, partie);
  const fs::path copie = f.Copie();
  f.form.reset();
  fs::remove(copie);
  fs::create_symlink(dehors, copie);

  f.Creer();  // not offered: the link is set aside like a damaged copy
  f.Montrer();
  ASSERT_EQ(f.Copie(), copie);
  EXPECT_FALSE(fs::exists(fs::symlink_status(copie)));
  int liens = 0;
  for (const auto& e : fs::directory_iterator(f.dossierDonnees))
    liens += e.is_symlink() && e.path().filename().string().find(".endommage-") != std::string::npos;
  EXPECT_EQ(liens, 1);

  // Nor written through, whether it was there at start or came later.
  for (const Qt::Key k : {Qt::Key_7, Qt::Key_8}) {
    Taper(*f.form, k);
    f.Ecrire();
    EXPECT_EQ(LireOctets(dehors), partie);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copie)));
    fs::remove(copie);
    fs::create_symlink(dehors, copie);
  }
  f.form.reset();
  EXPECT_EQ(LireOctets(dehors), partie);
}

// A copy the disk refuses is said once a run, not at every tick.
TEST(SecoursFenetre, UneCopieImpossibleEstDiteUneFois) {
  DisquePlein disque;
  FenetreSecours f;
  f.operations = &disque;
  f.Creer();
  f.Montrer();
  Taper(*f.form, Qt::Key_5);
  f.Ecrire();
  EXPECT_FALSE(fs::exists(f.Copie()));
  f.dialogues.AttendreMessage(
      QStringLiteral("La copie de secours de la partie n'a pas pu être écrite (Le disque est plein) : en cas "
                     "d'arrêt brutal du programme, les modifications non enregistrées seraient perdues."));
  f.Ecrire();
  Taper(*f.form, Qt::Key_Tab);
  Taper(*f.form, Qt::Key_7);
  f.Ecrire();  // no second message: one would fail the test
  f.Ecrire();
}

}  // namespace
}  // namespace quadrillo::test
