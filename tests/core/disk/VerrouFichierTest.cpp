// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "disk/Processus.h"
#include "disk/VerrouFichier.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(VerrouFichier, UnSeulDetenteurPuisRendu) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  VerrouFichier premier(chemin), second(chemin);
  ASSERT_TRUE(premier.Prendre());
  EXPECT_FALSE(second.Prendre(30ms));  // a running holder is waited for
  premier.Rendre();
#ifdef QUADRILLO_VERROU_CONSULTATIF
  EXPECT_TRUE(fs::is_regular_file(chemin));  // an advisory lock's file stays
#else
  EXPECT_FALSE(fs::exists(chemin));
#endif
  EXPECT_TRUE(second.Prendre(30ms));
  EXPECT_FALSE(premier.Prendre(30ms));
  EXPECT_TRUE(premier.Occupe());
}

TEST(VerrouFichier, DossierAbsent) {
  DossierTemporaire t;
  VerrouFichier v(t.chemin / "absent" / "x.lock");
  EXPECT_FALSE(v.Prendre(30ms));
  EXPECT_FALSE(v.Occupe());  // nobody holds it: it cannot be made
}

#ifdef QUADRILLO_VERROU_CONSULTATIF
// Another process holds the lock, then is killed without letting it go:
// it is waited for while alive, and free at once when it is gone.
TEST(VerrouFichier, UnDetenteurMortLeLaisseAussitot) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    VerrouFichier v(chemin);
    const char pris = v.Prendre(0ms) ? 'o' : 'n';
    (void)!::write(tube[1], &pris, 1);
    for (;;) ::pause();  // held until killed
  }
  ::close(tube[1]);
  char pris = 0;
  ASSERT_EQ(::read(tube[0], &pris, 1), 1);
  ::close(tube[0]);
  EXPECT_EQ(pris, 'o');
  VerrouFichier v(chemin);
  EXPECT_FALSE(v.Prendre(30ms));
  EXPECT_TRUE(v.Occupe());
  ::kill(enfant, SIGKILL);
  int etat = 0;
  ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
  EXPECT_TRUE(v.Prendre(0ms));
}

// Only a regular file can carry the lock: anything else under its name is
// refused at once, left as it was, and a FIFO does not stop us.
TEST(VerrouFichier, AutreChoseQuUnFichierRefuse) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  const fs::path cible = t.chemin / "cible";
  struct Cas {
    const char* nom;
    std::function<void()> poser;
    fs::file_type type;
  };
  for (const Cas& c :
       {Cas{"Fifo", [&] { ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0); }, fs::file_type::fifo},
        Cas{"DossierVide", [&] { fs::create_directory(chemin); }, fs::file_type::directory},
        Cas{"DossierPlein",
            [&] {
              fs::create_directory(chemin);
              EcrireOctets(chemin / "note", "x");
            },
            fs::file_type::directory},
        Cas{"LienMort", [&] { fs::create_symlink(t.chemin / "absent", chemin); }, fs::file_type::symlink},
        Cas{"LienVersUnFichier",
            [&] {
              EcrireOctets(cible, "x");
              fs::create_symlink(cible, chemin);
            },
            fs::file_type::symlink}}) {
    c.poser();
    VerrouFichier v(chemin);
    EXPECT_FALSE(v.Prendre(10s)) << c.nom;
    EXPECT_FALSE(v.Occupe()) << c.nom;
    EXPECT_EQ(fs::symlink_status(chemin).type(), c.type) << c.nom;
    EXPECT_FALSE(fs::exists(t.chemin / "absent")) << c.nom;
    if (fs::exists(cible)) {
      EXPECT_EQ(LireOctets(cible), "x") << c.nom;
    }
    fs::remove_all(chemin);
    fs::remove(cible);
  }
}

// The lock's file kept open between two writes may no longer be the one
// under its name: the file replaced, or the folder made again. The lock is
// taken on the file the name designates, which another holder may have.
TEST(VerrouFichier, LeFichierSousLeNomEstCeluiQuiCompte) {
  DossierTemporaire t;
  const fs::path dossier = t.chemin / "reglages";
  const fs::path chemin = dossier / "reglages.ini.lock";
  struct Cas {
    const char* nom;
    std::function<void()> changer;
  };
  for (const Cas& c : {Cas{"FichierRemplace",
                           [&] {
                             fs::remove(chemin);
                             EcrireOctets(chemin, "");
                           }},
                       Cas{"DossierRefait", [&] {
                             fs::remove_all(dossier);
                             fs::create_directory(dossier);
                           }}}) {
    fs::create_directory(dossier);
    VerrouFichier a(chemin), b(chemin);
    ASSERT_TRUE(a.Prendre(0ms)) << c.nom;
    a.Rendre();
    c.changer();
    ASSERT_TRUE(b.Prendre(0ms)) << c.nom;
    EXPECT_FALSE(a.Prendre(30ms)) << c.nom;  // the old file is free, but no longer the lock
    EXPECT_TRUE(a.Occupe()) << c.nom;
    b.Rendre();
    EXPECT_TRUE(a.Prendre(0ms)) << c.nom;
    EXPECT_FALSE(b.Prendre(0ms)) << c.nom;
    fs::remove_all(dossier);
  }
  // The folder gone and not made again: refused, not waited for.
  fs::create_directory(dossier);
  VerrouFichier v(chemin);
  ASSERT_TRUE(v.Prendre(0ms));
  v.Rendre();
  fs::remove_all(dossier);
  EXPECT_FALSE(v.Prendre(10s));
  EXPECT_FALSE(v.Occupe());
}
#else

// Whatever stands under the lock's name, unless it is the fresh lock of a
// running copy, is taken over at once: the short wait would not see it expire.
TEST(VerrouFichier, VerrouAbandonneRepris) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  const std::string moi = std::to_string(NumeroDeProcessus()) + "\nx\n";
  struct Cas {
    const char* nom;
    std::string contenu;
    fs::file_time_type::duration age;
  };
  for (const Cas& c : {Cas{"ProgrammeTermine", "2147483632\nx\n", 0s},  // no such process
                       Cas{"Vide", "", 2s},  // killed before writing it: a write waits longer than that
                       Cas{"TropVieux", moi, VerrouFichier::PerimeApres + 5s},
                       Cas{"DateFuture", moi, -1h},
#ifndef _WIN32
                       // Running, but no copy of this program: the system's first process.
                       Cas{"ProcessusEtranger", "1\nx\n", 0s},
#endif
                       Cas{"Abime", "x1\n", 10s}}) {
    EcrireOctets(chemin, c.contenu);
    fs::last_write_time(chemin, fs::file_time_type::clock::now() - c.age);
    VerrouFichier v(chemin);
    EXPECT_TRUE(v.Prendre(30ms)) << c.nom;
    EXPECT_NE(LireOctets(chemin), c.contenu) << c.nom;
    v.Rendre();
    EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{}) << c.nom;
  }
  // A fresh lock of a running program (this one) stays.
  EcrireOctets(chemin, moi);
  VerrouFichier v(chemin);
  EXPECT_FALSE(v.Prendre(30ms));
  EXPECT_TRUE(v.Occupe());
  EXPECT_EQ(LireOctets(chemin), moi);
}

#ifndef _WIN32
// No copy makes anything but a regular file: a link, a FIFO or an empty
// folder is no lock, and what a link points to is left alone.
TEST(VerrouFichier, AutreChoseQuUnFichierRepris) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  const fs::path cible = t.chemin / "cible";
  struct Cas {
    const char* nom;
    std::function<void()> poser;
  };
  const std::string moi = std::to_string(NumeroDeProcessus()) + "\nx\n";
  for (const Cas& c : {Cas{"LienMort", [&] { fs::create_symlink(t.chemin / "absent", chemin); }},
                       Cas{"LienVersUnVerrouVivant",
                           [&] {
                             EcrireOctets(cible, moi);
                             fs::create_symlink(cible, chemin);
                           }},
                       Cas{"Fifo", [&] { ASSERT_EQ(mkfifo(chemin.c_str(), 0600), 0); }},
                       Cas{"DossierVide", [&] { fs::create_directory(chemin); }}}) {
    c.poser();
    VerrouFichier v(chemin);
    EXPECT_TRUE(v.Prendre(30ms)) << c.nom;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chemin))) << c.nom;
    v.Rendre();
    std::error_code ec;
    EXPECT_FALSE(fs::exists(fs::symlink_status(chemin, ec))) << c.nom;
    if (fs::exists(cible)) {
      EXPECT_EQ(LireOctets(cible), moi) << c.nom;
      fs::remove(cible);
    }
    EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{}) << c.nom;
  }
  // A folder holding files is not ours to delete: refused at once.
  fs::create_directory(chemin);
  EcrireOctets(chemin / "note", "x");
  VerrouFichier v(chemin);
  EXPECT_FALSE(v.Prendre(10s));
  EXPECT_FALSE(v.Occupe());
  EXPECT_EQ(LireOctets(chemin / "note"), "x");
}
#endif

// The first holder stalled past the lock's age: the one that took it over
// keeps it when the first lets go.
TEST(VerrouFichier, RepriseGardeeQuandLAncienRend) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  VerrouFichier a(chemin), b(chemin);
  ASSERT_TRUE(a.Prendre(30ms));
  fs::last_write_time(chemin, fs::file_time_type::clock::now() - 2min);
  ASSERT_TRUE(b.Prendre(30ms));
  const std::string deB = LireOctets(chemin);
  a.Rendre();
  EXPECT_EQ(LireOctets(chemin), deB);
  b.Rendre();
  EXPECT_FALSE(fs::exists(chemin));
}

#ifndef _WIN32
// The holder knows its lock by the file it made, not by its bytes: a file
// put in its place, even a copy of it, is someone else's.
TEST(VerrouFichier, UnFichierMisALaPlaceNEstPasRetire) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  VerrouFichier v(chemin);
  ASSERT_TRUE(v.Prendre(30ms));
  const std::string copie = LireOctets(chemin);
  fs::remove(chemin);
  EcrireOctets(chemin, copie);
  v.Rendre();
  EXPECT_EQ(LireOctets(chemin), copie);
}
#endif

// What stands under the lock's name and is not stale yet: a lock created
// but not yet written, or one whose number is not followed by its line end,
// is waited for; a dead holder's is taken even with no time to wait.
TEST(VerrouFichier, CeQuiEstAttenduEtCeQuiEstRepris) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  struct Cas {
    const char* nom;
    std::string contenu;
    std::chrono::milliseconds attente;
    bool pris;
  };
  for (const Cas& c : {Cas{"VideDeLInstant", "", 30ms, false},
                       Cas{"NumeroSansFinDeLigne", "2147483632", 30ms, false},
                       Cas{"NumeroSuiviDAutreChose", "2147483632x\n", 30ms, false},
                       Cas{"DetenteurMortSansAttendre", "2147483632\nx\n", 0ms, true}}) {
    EcrireOctets(chemin, c.contenu);
    VerrouFichier v(chemin);
    EXPECT_EQ(v.Prendre(c.attente), c.pris) << c.nom;
    EXPECT_EQ(v.Occupe(), !c.pris) << c.nom;
    if (!c.pris) {
      EXPECT_EQ(LireOctets(chemin), c.contenu) << c.nom;
    }
    v.Rendre();
    fs::remove(chemin);
  }
}

// Another copy replaced the stale lock by its own between the look and the
// removal: its lock is put back and waited for, never taken from it, whatever
// stood there before.
TEST(VerrouFichier, UnVerrouVivantArriveEntreTempsEstRemisEnPlace) {
  DossierTemporaire t;
  const fs::path chemin = t.chemin / "reglages.ini.lock";
  const std::string vivant = std::to_string(NumeroDeProcessus()) + "\nautre\n";
  struct Cas {
    const char* nom;
    std::function<void()> poser;
  };
  for (const Cas& c : {Cas{"DetenteurMort", [&] { EcrireOctets(chemin, "2147483632\nx\n"); }},
#ifndef _WIN32
                       Cas{"LienMort", [&] { fs::create_symlink(t.chemin / "absent", chemin); }},
#endif
                       Cas{"Vieux", [&] {
                             EcrireOctets(chemin, std::to_string(NumeroDeProcessus()) + "\nancien\n");
                             fs::last_write_time(chemin, fs::file_time_type::clock::now() - 2min);
                           }}}) {
    c.poser();
    VerrouFichier v(chemin);
    int fois = 0;
    v.AvantDeRetirer = [&] {
      if (++fois > 1) return;
      fs::remove(chemin);
      EcrireOctets(chemin, vivant);
    };
    EXPECT_FALSE(v.Prendre(30ms)) << c.nom;
    EXPECT_TRUE(v.Occupe()) << c.nom;
    EXPECT_EQ(fois, 1) << c.nom;
    EXPECT_EQ(LireOctets(chemin), vivant) << c.nom;
    EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"reglages.ini.lock"}) << c.nom;
    fs::remove(chemin);
  }
}

#endif  // QUADRILLO_VERROU_CONSULTATIF

}  // namespace
}  // namespace quadrillo::test
