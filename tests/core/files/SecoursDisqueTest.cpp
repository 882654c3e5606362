// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <regex>

#include "files/SecoursDisque.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo {
namespace {

namespace fs = std::filesystem;
using test::LireOctets;
using test::NomsDans;

// A disk that holds each write until the test lets it go, or refuses the
// next writes.
class DisqueLent : public OperationsFichier {
 public:
  std::error_code EcrireTout(const fs::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    {
      std::unique_lock<std::mutex> l(verrou_);
      ++commences;
      signal_.notify_all();
      signal_.wait(l, [this] { return ouvert_; });
    }
    if (refus > 0) {
      --refus;
      return std::make_error_code(std::errc::no_space_on_device);
    }
    return OperationsFichier::EcrireTout(chemin, octets, ecriture);
  }
  void Retenir() {
    std::lock_guard<std::mutex> l(verrou_);
    ouvert_ = false;
  }
  void Lacher() {
    std::lock_guard<std::mutex> l(verrou_);
    ouvert_ = true;
    signal_.notify_all();
  }
  // Until n writes have begun.
  void AttendreDebuts(int n) {
    std::unique_lock<std::mutex> l(verrou_);
    signal_.wait(l, [this, n] { return commences >= n; });
  }
  std::atomic<int> refus{0};
  std::atomic<int> commences{0};

 private:
  std::mutex verrou_;
  std::condition_variable signal_;
  bool ouvert_ = true;
};

TEST(SecoursDisque, UnLienNEstJamaisEcritAuTraversNiSuivi) {
  test::DossierTemporaire d;
  const fs::path dehors = d.chemin / "dehors.txt";
  test::EcrireOctets(dehors, "à moi");
  fs::create_directory(d.chemin / "donnees");
  const fs::path copie = d.chemin / "donnees" / "secours-1.sdqi";
  std::error_code ec;
  fs::create_symlink(dehors, copie, ec);
  if (ec) GTEST_SKIP() << "no symbolic links here";

  EXPECT_EQ(EcrireSecours(copie, "partie").code, RefusLecture::PasUnFichierOrdinaire);
  EXPECT_TRUE(fs::is_symlink(copie));
  {
    // The writer sets the link aside and writes a file of its own.
    EcrivainSecours ecrivain(copie);
    ecrivain.Ecrire("partie");
    ecrivain.Attendre();
  }
  EXPECT_EQ(LireOctets(dehors), "à moi");
  EXPECT_FALSE(fs::is_symlink(copie));
  EXPECT_EQ(LireOctets(copie), "partie");
  const auto noms = NomsDans(d.chemin / "donnees");
  ASSERT_EQ(noms.size(), 2u);
  EXPECT_EQ(noms[0].substr(0, 20), "secours-1.endommage-");
  EXPECT_TRUE(fs::is_symlink(d.chemin / "donnees" / noms[0]));

  // Nor is a link in the temporary file's place opened.
  fs::create_symlink(dehors, d.chemin / "donnees" / "secours-1.sdqi.tmp");
  EXPECT_FALSE(EcrireSecours(copie, "suite"));
  EXPECT_EQ(LireOctets(dehors), "à moi");
  EXPECT_EQ(LireOctets(copie), "suite");
}

TEST(SecoursDisque, MisDeCoteJamaisParDessusUnAutre) {
  test::DossierTemporaire d;
  const fs::path copie = d.chemin / "secours-3.sdqi";
  for (const char* texte : {"un", "deux"}) {
    test::EcrireOctets(copie, texte);
    EXPECT_TRUE(MettreDeCote(copie, "ecartee"));
  }
  EXPECT_FALSE(fs::exists(copie));
  const auto noms = NomsDans(d.chemin);
  ASSERT_EQ(noms.size(), 2u);
  std::string textes;
  for (const auto& nom : noms) {
    EXPECT_EQ(nom.substr(0, 18), "secours-3.ecartee-");
    textes += LireOctets(d.chemin / nom);
  }
  EXPECT_EQ(textes.size(), 6u);  // "un" and "deux", both kept
  // The first one set aside in a second bears no number.
  const std::regex sansNumero(R"(secours-3\.ecartee-\d{8}-\d{6}\.sdqi)");
  EXPECT_TRUE(std::any_of(noms.begin(), noms.end(), [&](const auto& nom) { return std::regex_match(nom, sansNumero); }));
}

// The save removes the copy while a write of it is still under way: that
// write must not bring it back.
TEST(SecoursDisque, OublierAttendLEcritureEnCours) {
  test::DossierTemporaire d;
  const fs::path copie = d.chemin / "secours-1.sdqi";
  DisqueLent disque;
  disque.Retenir();
  EcrivainSecours ecrivain(copie, disque);
  ecrivain.Ecrire("partie");
  disque.AttendreDebuts(1);
  // The write lands once Oublier waits for it, or (were it not waited for)
  // after Oublier returned: either way it must not stay.
  auto oubli = std::async(std::launch::async, [&] { ecrivain.Oublier(); });
  disque.Lacher();
  oubli.get();
  EXPECT_FALSE(fs::exists(copie));
  ecrivain.Attendre();
  EXPECT_FALSE(fs::exists(copie));
  EXPECT_EQ(NomsDans(d.chemin), std::vector<std::string>{});
}

TEST(SecoursDisque, UneEcritureRateeEstRetenteeEtLaMemeNonRefaite) {
  test::DossierTemporaire d;
  const fs::path copie = d.chemin / "secours-1.sdqi";
  DisqueLent disque;
  disque.refus = 1;
  EcrivainSecours ecrivain(copie, disque);
  ecrivain.Ecrire("partie");
  ecrivain.Attendre();
  EXPECT_FALSE(fs::exists(copie));
  EXPECT_EQ(NomsDans(d.chemin), std::vector<std::string>{});  // no temporary file left
  EXPECT_TRUE(ecrivain.PrendreEchec());  // for the window to say
  EXPECT_FALSE(ecrivain.PrendreEchec());
  // The next tick asks for the same text: written this time, and only once.
  ecrivain.Ecrire("partie");
  ecrivain.Attendre();
  EXPECT_EQ(LireOctets(copie), "partie");
  EXPECT_FALSE(ecrivain.PrendreEchec());
  ecrivain.Ecrire("partie");
  ecrivain.Attendre();
  EXPECT_EQ(disque.commences, 2);
}

// A copy taken back at the start is the game's own: the save removes it,
// and the same game changed again afterwards is written anew.
TEST(SecoursDisque, UneCopieRepriseSuitLaPartie) {
  test::DossierTemporaire d;
  const fs::path copie = d.chemin / "secours-1.sdqi";
  test::EcrireOctets(copie, "partie");
  EcrivainSecours ecrivain(copie);
  ecrivain.Adopter("partie");
  ecrivain.Oublier();
  EXPECT_FALSE(fs::exists(copie));
  ecrivain.Ecrire("partie");
  ecrivain.Attendre();
  EXPECT_EQ(LireOctets(copie), "partie");
}

TEST(SecoursDisque, LaDerniereDemandeEstEcriteAvantLaFin) {
  test::DossierTemporaire d;
  const fs::path copie = d.chemin / "secours-1.sdqi";
  DisqueLent disque;
  disque.Retenir();
  {
    EcrivainSecours ecrivain(copie, disque);
    ecrivain.Ecrire("a");
    disque.AttendreDebuts(1);
    for (const char* texte : {"b", "c"}) ecrivain.Ecrire(texte);
    disque.Lacher();
  }
  EXPECT_EQ(LireOctets(copie), "c");
  EXPECT_EQ(disque.commences, 2);  // "b" was replaced before it was begun
}

}  // namespace
}  // namespace quadrillo
