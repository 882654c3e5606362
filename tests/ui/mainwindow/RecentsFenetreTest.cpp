// SPDX-License-Identifier: GPL-3.0-or-later
// A store that cannot keep the recent files is told of once a run; the
// files themselves open and save as ever.

#include <gtest/gtest.h>

#include <fstream>

#include <QLabel>

#include "disk/VerrouFichier.h"
#include "support/FichiersFenetre.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

const QString kPreferences =
      "Les préférences n'ont pas pu être enregistrées : elles ne valent que jusqu'à la fermeture du programme.";

TEST(RecentsFenetre, UnEchecDEcritureEstDitUneFois) {
  FenetreFichiers f;
  // The store's folder is a file: no write can reach the store.
  fs::remove_all(f.store().parent_path());
  std::ofstream(f.store().parent_path()) << "un fichier, pas un dossier";

  f.Ecrire("pb.sdq", kProbleme);
  f.dialogues.AttendreOuverture(f.Fichier("pb.sdq")).AttendreMessage(kPreferences);
  f.form->MenuOuvrir->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_EQ(f.P().reglages.MRU[0], f.Texte("pb.sdq"));
  EXPECT_EQ(f.form->MenuMRU[0]->text(), "pb");

  // Neither another opening nor a new problem's first save says it again.
  f.dialogues.montres.clear();
  f.OuvrirProbleme("autre.sdq");
  f.form->MenuNouveau->trigger();
  f.Taper(0, "5");
  f.Taper(80, "7");
  f.dialogues.AttendreQuestion(QStringLiteral("Vérification du problème"), 0)
        .AttendreEnregistrement(f.Fichier("neuf.sdq"));
  f.form->MenuEnregistrer->trigger();
  EXPECT_TRUE(f.Existe("neuf.sdq"));
  EXPECT_FALSE(f.dialogues.montres.contains(kPreferences));
}

// Another copy holding the store's lock: its own message says it, once.
TEST(RecentsFenetre, UnVerrouTenuAilleursNeLeDitQuUneFois) {
  FenetreFichiers f;
  f.form.reset();
  f.magasin = std::make_unique<MagasinIni>(f.store(), std::chrono::milliseconds(30));
  f.Creer();
  f.Montrer();
  VerrouFichier autreCopie(fs::path(f.store()) += ".lock");
  ASSERT_TRUE(autreCopie.Prendre());
  f.Ecrire("pb.sdq", kProbleme);
  f.dialogues.AttendreOuverture(f.Fichier("pb.sdq"))
        .AttendreMessage(QStringLiteral(
              "Les réglages n'ont pas pu être enregistrés : un autre Quadrillo ouvert garde leur fichier verrouillé. "
              "Tant que cela dure, les réglages changés ne valent que jusqu'à la fermeture du programme."));
  f.form->MenuOuvrir->trigger();
  EXPECT_EQ(f.E().NomFichierDeBase, f.Texte("pb.sdq"));
  EXPECT_FALSE(f.dialogues.montres.contains(kPreferences));
}

}  // namespace
}  // namespace quadrillo::test
