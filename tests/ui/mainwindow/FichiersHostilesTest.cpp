// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged files and odd names met by the file commands.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Drives the file commands of a window over names, files and command lines that are legal but
// awkward, then checks the disk, the window title and the game state. Dialog answers are queued
// before the action that asks for them. Tests that depend on start-up drop the form and set what
// it reads, such as the raw arguments, before Creer builds a new one. The refusal text comes from
// ErreurDe, so a change of wording there needs no change here.
const QString kPasOrdinaire = QString::fromStdString(ErreurDe(RefusLecture::PasUnFichierOrdinaire).texte);

TEST(NomsHostiles, UneBarreInverseFaitPartieDuNom) {
#ifdef _WIN32
  GTEST_SKIP() << "a backslash separates folders on Windows: it is never part of a name";
#endif
  FenetreFichiers f;
  // Decoys: were "x\b" cut at the backslash, it would become "b", the counter would show 2
  // snapshots instead of 0, and correcting the problem would delete these two.
  for (const char* nom : {"b.sdq", "b_1.sdqi", "b_2.sdqi"}) f.Ecrire(nom, kProbleme);
  f.OuvrirProbleme("x\\b.sdq");
  EXPECT_EQ(f.form->windowTitle(), "Sudoku : x\\b");
  EXPECT_EQ(f.Compteur(), "0");
  f.Taper(1, "2");
  f.EnregistrerInstantane("x\\b", 1);
  f.dialogues.AttendreQuestion(QStringLiteral("Corriger le problème"), 0);
  f.form->MenuCorriger->trigger();
  EXPECT_FALSE(f.Existe("x\\b_1.sdqi"));
  EXPECT_TRUE(f.Existe("b_1.sdqi"));
  EXPECT_TRUE(f.Existe("b_2.sdqi"));
}

// Counts the steps of every safe write.
struct ComptageEcritures : OperationsFichier {
  std::error_code EcrireTout(const fs::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    // Counts first, then hands over to the real operation, so the file is still written and a
    // failed attempt counts too.
    ++ecritures;
    return OperationsFichier::EcrireTout(chemin, octets, ecriture);
  }
  std::error_code Renommer(const fs::path& de, const fs::path& vers) override {
    ++renommages;
    return OperationsFichier::Renommer(de, vers);
  }
  int ecritures = 0, renommages = 0;
};

TEST(Corriger, LeProblemeEtSonCommentaireEnUneSeuleEcriture) {
  FenetreFichiers f;
  ComptageEcritures comptage;
  f.operations = &comptage;
  f.form.reset();
  f.Creer();
  f.Montrer();
  f.OuvrirProbleme("pb.sdq", kProbleme + "note\r\n");
  f.form->MenuCorriger->trigger();
  f.Taper(40, "3");
  // Three givens have several solutions: saved all the same.
  f.dialogues.AttendreQuestion(QStringLiteral("Vérification du problème"), 0);
  // Forgets the writes made before this point, so the counts below belong to the save alone.
  comptage = {};
  f.form->MenuEnregistrer->trigger();
  // The 3 typed in cell 40 becomes a given ("3i") beside the two already there, and the comment
  // survives.
  EXPECT_EQ(f.Lire("pb.sdq"), Lignes({{0, "5i"}, {40, "3i"}, {80, "7i"}}) + "note\r\n\r\n");
  EXPECT_EQ(comptage.ecritures, 1);
  EXPECT_EQ(comptage.renommages, 1);
}

// What the command line names is checked as the open dialog's choice is.
TEST(LigneDeCommande, NiTubeNiPeripherique) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has neither /dev/zero nor named pipes in the file system";
#else
  // Reading this device to its end would never finish, and opening a pipe that has no writer
  // blocks.
  std::vector<std::string> noms{"/dev/zero"};
  DossierTemporaire t;
  const fs::path tube = t.chemin / "tube.sdq";
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  noms.push_back(tube.string());
  for (const std::string& nom : noms) {
    FenetreDeTest f;
    f.form.reset();
    f.dialogues.AttendreMessage(kPasOrdinaire);
    f.argumentsBruts = {nom};
    f.Creer();
    f.Montrer();
    EXPECT_TRUE(f.form->Modele().etat.NomFichierDeBase.empty()) << nom;
    EXPECT_EQ(f.form->windowTitle(), "Quadrillo") << nom;
  }
#endif
}

TEST(LigneDeCommande, NomEnLatin1) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows hands the command line over in UTF-16: there are no Latin-1 bytes to meet";
#endif
  FenetreDeTest f;
  // The lone byte E8 followed by "m" is not valid UTF-8, so the name survives only if it is
  // carried as raw bytes.
  const std::string nom = TexteDeChemin(DossierProblemes(f.documents())) + "/probl\xE8me.sdq";
  EcrireOctets(fs::path(nom), kProbleme);
  f.form.reset();
  f.argumentsBruts = {nom, "ignoré"};
  f.Creer();
  f.Montrer();
  EXPECT_EQ(f.form->Modele().etat.NomFichierDeBase, nom);
  EXPECT_TRUE(f.form->Modele().Case(0).GetFixe());
  EXPECT_TRUE(f.form->windowTitle().startsWith("Sudoku : probl"));
}

// A long problem name takes its snapshots while their names are legal; past
// that the system says why.
TEST(NomsHostiles, NomsLongs) {
#ifdef _WIN32
  GTEST_SKIP() << "there a whole path is limited to 260 characters (MAX_PATH), not each name to 255 bytes";
#endif
  FenetreFichiers f;
  // 240 + ".sdq" makes 244 bytes and the snapshot's "_1.sdqi" makes 247, both within 255.
  const std::string long240(240, 'L');
  f.OuvrirProbleme(long240 + ".sdq");
  f.Taper(1, "2");
  f.EnregistrerInstantane(long240, 1);
  EXPECT_EQ(f.Compteur(), "1");

  // 249 + ".sdq" is 253 bytes and opens, but "_1.sdqi" brings the snapshot to 256, one too many.
  const std::string long249(249, 'M');
  f.OuvrirProbleme(long249 + ".sdq");
  f.Taper(1, "2");
  f.dialogues.AttendreMessage("Nom de fichier trop long");
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.E().ProblemeModifie);
}

}  // namespace
}  // namespace quadrillo::test
