// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <future>
#include <optional>
#include <ios>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "disk/CheminTexte.h"
#include "disk/FichierSur.h"
#include "disk/Processus.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Exercises the writing of a file through a temporary and a rename, and the reading of a whole
// file back. Tests work in a folder of their own, lay down starting files with EcrireOctets, call
// EcrireFichierSur or LireFichierEntier, then compare bytes and the folder's listing; the listing
// is what reveals a temporary left behind. Late failures are forced by passing an operations
// object whose write or rename fails. An ErreurES is true on failure, so EXPECT_FALSE around a
// call means that it succeeded.
const std::string Ancien = "5i\r\n\r\nancien contenu\r\n";

// Only the rename is replaced. The inherited operations write the temporary, so the failure comes
// at the last step, once the new content is on disk.
class RenommageRefuse : public OperationsFichier {
 public:
  std::error_code Renommer(const fs::path& de, const fs::path&) override {
    // Recorded before refusing, because the temporary must be gone by the time the test looks at
    // the folder. Only its existence is noted, not its content.
    temporaireComplet = fs::exists(de);
    return std::make_error_code(std::errc::device_or_resource_busy);
  }
  bool temporaireComplet = false;
};

TEST(EcrireFichierSur, CreeEtRemplaceDansUnDossierAccentue) {
  DossierTemporaire t;
  const fs::path d = t.chemin / CheminDeTexte("Problèmes");
  fs::create_directory(d);
  const fs::path f = d / CheminDeTexte("Défi été.sdq");
  EXPECT_FALSE(EcrireFichierSur(f, "1\r\n"));
  EXPECT_EQ(LireOctets(f), "1\r\n");
  // An empty text over an existing file must leave a file of zero bytes, neither the old "1\r\n"
  // nor no file.
  EXPECT_FALSE(EcrireFichierSur(f, ""));
  EXPECT_EQ(LireOctets(f), "");
  EXPECT_EQ(NomsDans(d), std::vector<std::string>{"Défi été.sdq"});
}

TEST(EcrireFichierSur, EchecEnCoursDeRoute) {
  DossierTemporaire t;
  const fs::path f = t.chemin / "pb.sdq";
  EcrireOctets(f, Ancien);

  DisquePlein disque;
  const ErreurES e = EcrireFichierSur(f, std::string(4000, '7'), disque);
  ASSERT_TRUE(e);
  // Without a partial file on disk, the listing checked below would prove nothing about the
  // clean-up.
  EXPECT_TRUE(disque.partielEcrit);
  EXPECT_EQ(disque.temporaire.parent_path(), t.chemin);  // same folder, so the rename cannot cross disks
  EXPECT_EQ(e.texte, "Le disque est plein");
  EXPECT_EQ(LireOctets(f), Ancien);
  EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"pb.sdq"});

  RenommageRefuse renommage;
  // No reset is needed before this second failure: the target still holds Ancien, as just checked.
  const ErreurES r = EcrireFichierSur(f, "nouveau", renommage);
  ASSERT_TRUE(r);
  EXPECT_TRUE(renommage.temporaireComplet);
  EXPECT_EQ(r.texte, "Fichier occupé par un autre programme");
  EXPECT_EQ(LireOctets(f), Ancien);
  EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"pb.sdq"});
}

// The standard writer itself sees a disk that is full, whichever call reports it.
TEST(OperationsFichier, EcritureSurUnDisquePleinEchoue) {
  std::error_code ec;
  if (!fs::exists("/dev/full", ec)) GTEST_SKIP() << "no /dev/full here";
  // Ten bytes can wait in a buffer until the flush or the close, while 1 << 20 (1,048,576) bytes
  // normally reach the device during the write itself.
  for (const size_t taille : {size_t{10}, size_t{1} << 20}) {
    const auto echec = OperationsStandard().EcrireTout("/dev/full", std::string(taille, '5'));
    // Two error codes are equal only if their categories match too, so ENOSPC must come back in
    // the generic category.
    EXPECT_EQ(echec, std::error_code(ENOSPC, std::generic_category())) << taille;
  }
}

TEST(EcrireFichierSur, CibleQuiEstUnDossier) {
  DossierTemporaire t;
  const fs::path f = t.chemin / "pb.sdq";
  fs::create_directory(f);
  // The file inside makes any removal or replacement of the folder visible.
  EcrireOctets(f / "dedans", "x");
  const ErreurES e = EcrireFichierSur(f, "1\r\n");
  ASSERT_TRUE(e);
  EXPECT_FALSE(e.texte.empty());
  EXPECT_EQ(LireOctets(f / "dedans"), "x");
  EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"pb.sdq"});
}

TEST(EcrireFichierSur, DossierAbsent) {
  DossierTemporaire t;
  const ErreurES e = EcrireFichierSur(t.chemin / "absent" / "pb.sdq", "1");
  ASSERT_TRUE(e);
  EXPECT_EQ(e.texte, "Fichier ou dossier introuvable");
}

// The player reads the usual failures in French, whatever the system's
// language; the others keep the system's words, and a category of our own
// its own.
TEST(ErreurDe, LesEchecsUsuelsEnFrancais) {
  const std::pair<std::error_code, const char*> cas[] = {
      {std::make_error_code(std::errc::permission_denied), "Accès refusé"},
#ifndef _WIN32
      // As the file calls report it here (errno values are system codes on POSIX).
      {std::error_code(EACCES, std::system_category()), "Accès refusé"},
#endif
      {std::make_error_code(std::errc::no_space_on_device), "Le disque est plein"},
      {std::make_error_code(std::errc::read_only_file_system), "Le disque n'accepte que la lecture"},
      {std::make_error_code(std::errc::is_a_directory), "C'est un dossier, pas un fichier"},
  };
  for (const auto& [code, texte] : cas) EXPECT_EQ(ErreurDe(code).texte, texte) << code.message();
  const std::error_code autre = std::make_error_code(std::errc::broken_pipe);
  EXPECT_EQ(ErreurDe(autre).texte, autre.message());
  // io_errc::stream has the value 1 in its own category, and 1 is also EPERM on POSIX: a match on
  // the number alone could pick the wrong sentence.
  const std::error_code propre = std::make_error_code(std::io_errc::stream);
  EXPECT_EQ(ErreurDe(propre).texte, propre.message());
  // A default code means success and must give an empty text, not the system's message for zero.
  EXPECT_TRUE(ErreurDe({}).texte.empty());
}

TEST(EcrireFichierSur, FichierEnLectureSeuleRefuse) {
  DossierTemporaire t;
  const fs::path f = t.chemin / "pb.sdq";
  EcrireOctets(f, Ancien);
  fs::permissions(f, fs::perms::owner_read);
  if (static_cast<bool>(std::ofstream(f, std::ios::app))) GTEST_SKIP() << "rights do not stop this process";
  const ErreurES e = EcrireFichierSur(f, "nouveau");
  ASSERT_TRUE(e);
  EXPECT_EQ(e.code, std::errc::permission_denied);
  EXPECT_EQ(e.texte, "Accès refusé");
  EXPECT_EQ(LireOctets(f), Ancien);
  EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"pb.sdq"});
}

TEST(EcrireFichierSur, LeRemplacantGardeLesDroits) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no owner, group and other rights";
#endif
  DossierTemporaire t;
  const fs::path f = t.chemin / "pb.sdq";
  EcrireOctets(f, Ancien);
#ifndef _WIN32
  // Rights the umask would take from a new file must come back all the same.
  const mode_t masque = ::umask(027);
#endif
  for (const auto droits : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                            fs::perms::owner_read | fs::perms::owner_write}) {
    fs::permissions(f, droits);
    EXPECT_FALSE(EcrireFichierSur(f, "nouveau"));
    EXPECT_EQ(fs::status(f).permissions(), droits) << static_cast<unsigned>(droits);
  }
#ifndef _WIN32
  ::umask(masque);
#endif
}

// What the write tells of the file is what a look at it afterwards sees:
// new, replaced, through a link; each write is a new file.
TEST(EcrireFichierSur, DitLeFichierEcritCommeUnRegardApres) {
  DossierTemporaire t;
  const fs::path f = t.chemin / "pb.sdq";
  std::optional<EmpreinteFichier> premier;
  ASSERT_FALSE(EcrireFichierSur(f, "premier", premier));
  ASSERT_TRUE(premier && premier->present);
  EXPECT_EQ(premier, EmpreinteDe(f));
  EXPECT_EQ(premier->taille, 7u);
  std::optional<EmpreinteFichier> second;
  ASSERT_FALSE(EcrireFichierSur(f, "le second", second));
  EXPECT_EQ(second, EmpreinteDe(f));
  EXPECT_NE(second, premier);
  std::error_code ec;
  fs::create_symlink("pb.sdq", t.chemin / "lien.sdq", ec);
  if (ec) return;
  std::optional<EmpreinteFichier> parLeLien;
  ASSERT_FALSE(EcrireFichierSur(t.chemin / "lien.sdq", "par le lien", parLeLien));
  EXPECT_EQ(parLeLien, EmpreinteDe(t.chemin / "lien.sdq"));
  EXPECT_EQ(parLeLien, EmpreinteDe(f));
}

// An exclusive write never touches what already has the name.
TEST(OperationsFichier, EcritureExclusiveRefuseUnNomPris) {
  DossierTemporaire t;
  const fs::path f = t.chemin / "pris.tmp";
  EcrireOctets(f, Ancien);
  Ecriture ecriture;
  ecriture.exclusive = true;
  EXPECT_EQ(OperationsStandard().EcrireTout(f, "nouveau", ecriture), std::errc::file_exists);
  EXPECT_EQ(LireOctets(f), Ancien);
  EXPECT_FALSE(ecriture.empreinte);
  EXPECT_FALSE(OperationsStandard().EcrireTout(t.chemin / "libre.tmp", "nouveau", ecriture));
  EXPECT_EQ(LireOctets(t.chemin / "libre.tmp"), "nouveau");
}

TEST(EcrireFichierSur, AtraversUnLienLeLienReste) {
  DossierTemporaire t;
  EcrireOctets(t.chemin / "vrai.sdq", Ancien);
  std::error_code ec;
  // The relative target is resolved from the link's own folder, not from the current directory.
  fs::create_symlink("vrai.sdq", t.chemin / "lien.sdq", ec);
  if (ec) GTEST_SKIP() << "no symbolic links here";
  // A rename onto the link's path would replace the link by a regular file and leave vrai.sdq old,
  // so the link has to be followed first.
  ASSERT_FALSE(EcrireFichierSur(t.chemin / "lien.sdq", "nouveau"));
  EXPECT_TRUE(fs::is_symlink(t.chemin / "lien.sdq"));
  EXPECT_EQ(LireOctets(t.chemin / "vrai.sdq"), "nouveau");
}

TEST(LireFichierEntier, OctetsExactsEtErreurs) {
  DossierTemporaire t;
  // The length 7 keeps the bytes after the null. The literal is split before "b" because \x1Ab
  // would be read as a single escape.
  const std::string binaire("a\0\r\n\xFF\x1A" "b", 7);
  EcrireOctets(t.chemin / "pb.sdq", binaire);
  std::string lu = "avant";
  ASSERT_FALSE(LireFichierEntier(t.chemin / "pb.sdq", lu));
  EXPECT_EQ(lu, binaire);

  lu = "avant";
  const ErreurES absent = LireFichierEntier(t.chemin / "absent.sdq", lu);
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent.texte, "Fichier ou dossier introuvable");
  EXPECT_EQ(lu, "avant");

  EXPECT_TRUE(LireFichierEntier(t.chemin, lu));  // a folder cannot be read as a file
  EXPECT_EQ(lu, "avant");
}

}  // namespace
}  // namespace quadrillo::test

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

TEST(EcrireFichierSur, NomLePlusLongQueLeDossierAccepte) {
  DossierTemporaire t;
  // 250 + 4 = 254 characters, just under the usual limit of 255. A temporary named by adding a
  // suffix to this name would not fit.
  const fs::path f = t.chemin / (std::string(250, 'n') + ".sdq");
  const ErreurES e = EcrireFichierSur(f, "1\r\n");
  ASSERT_FALSE(e) << e.texte;
  EXPECT_EQ(LireOctets(f), "1\r\n");
  EXPECT_EQ(NomsDans(t.chemin).size(), 1u);
  // Too long for the folder: the system's own words.
  const ErreurES trop = EcrireFichierSur(t.chemin / std::string(256, 'n'), "1");
#if defined(_WIN32)
  EXPECT_TRUE(trop);  // wine words it as an input/output error
#else
  EXPECT_EQ(trop.code, std::errc::filename_too_long);
#endif
}

TEST(EcrireFichierSur, TemporairesAbandonnesRetiresLesAutresGardes) {
  DossierTemporaire t;
  const std::string mort = ".qd-7ffffff0-0000abcd.tmp";  // no such process
  const std::string autre = ".qd-7ffffff0-0000abcd.tmp.txt";
  const std::string sansTiret = ".qd-7ffffff0x0000abcd.tmp";
  std::vector<std::string> gardes{autre, sansTiret, "pb.sdq"};
#if !defined(_WIN32)
  // init runs as long as the machine; no process of a known number runs on
  // every Windows machine.
  const std::string vivant = ".qd-00000001-0000abcd.tmp";
  EcrireOctets(t.chemin / vivant, "x");
  gardes.insert(gardes.begin(), vivant);
#endif
  // Left by a program that ended and whose number this one now has.
  char nomAMoi[32];
  std::snprintf(nomAMoi, sizeof nomAMoi, ".qd-%08x-0000abcd.tmp", static_cast<unsigned>(NumeroDeProcessus()));
  const std::string aMoi = nomAMoi;
  for (const auto& nom : {mort, autre, sansTiret, aMoi}) EcrireOctets(t.chemin / nom, "x");
  ASSERT_FALSE(EstNomTemporaire(sansTiret));
  ASSERT_TRUE(EstNomTemporaire(aMoi));
  ASSERT_TRUE(EstNomTemporaire(mort));
  ASSERT_FALSE(EstNomTemporaire(autre));
  ASSERT_FALSE(EcrireFichierSur(t.chemin / "pb.sdq", "1"));
  EXPECT_EQ(NomsDans(t.chemin), gardes);
}

TEST(LireFichierEntier, SeulUnFichierOrdinaireDeTailleRaisonnable) {
  DossierTemporaire t;
  std::string lu = "avant";
  const fs::path gros = t.chemin / "gros.sdq";
  EcrireOctets(gros, "");
  fs::resize_file(gros, TailleMaxFichier + 1);  // sparse: costs no disk
  EXPECT_EQ(LireFichierEntier(gros, lu).code, RefusLecture::TropVolumineux);
  EXPECT_EQ(VerifierFichierALire(gros), RefusLecture::TropVolumineux);
  fs::resize_file(gros, TailleMaxFichier);
  EXPECT_FALSE(VerifierFichierALire(gros));
  for (const char* peripherique : {"/dev/zero", "/dev/null"}) {
    std::error_code ec;
    if (!fs::exists(peripherique, ec)) continue;
    EXPECT_EQ(LireFichierEntier(peripherique, lu).code, RefusLecture::PasUnFichierOrdinaire) << peripherique;
    EXPECT_EQ(VerifierFichierALire(peripherique), RefusLecture::PasUnFichierOrdinaire) << peripherique;
  }
#ifndef _WIN32
  // A FIFO with no writer: refused at once instead of waiting for good.
  const fs::path fifo = t.chemin / "tube.sdq";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const ErreurES e = LireFichierEntier(fifo, lu);
  EXPECT_EQ(e.code, RefusLecture::PasUnFichierOrdinaire);
  EXPECT_NE(e.texte.find("fichier ordinaire"), std::string::npos);
#endif
  EXPECT_EQ(lu, "avant");
}

#ifndef _WIN32
// A FIFO or a device in a file's place is refused at once, never opened for
// writing: a FIFO without a reader would hold the write, and the program, for
// good. The test opens the FIFO itself if the write hangs, so as to fail
// rather than wait for ever.
TEST(EcrireFichierSur, CibleQuiNEstPasUnFichierRefuseeSansAttendre) {
  DossierTemporaire t;
  const fs::path fifo = t.chemin / "piege.sdq";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto ecriture = std::async(std::launch::async, [&] { return EcrireFichierSur(fifo, "1\r\n"); });
  if (ecriture.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    const int lecteur = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ecriture.wait();
    ::close(lecteur);
    FAIL() << "the write waited for a reader";
  }
  const ErreurES e = ecriture.get();
  EXPECT_EQ(e.code, RefusLecture::PasUnFichierARemplacer);
  EXPECT_EQ(e.texte, "Ce nom ne désigne pas un fichier ordinaire : il ne peut pas être remplacé.");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(NomsDans(t.chemin), std::vector<std::string>{"piege.sdq"});
  // Through a link as well, and whatever the device.
  fs::create_symlink(fifo, t.chemin / "lien.sdq");
  EXPECT_EQ(EcrireFichierSur(t.chemin / "lien.sdq", "1").code, RefusLecture::PasUnFichierARemplacer);
  std::error_code ec;
  if (fs::exists("/dev/null", ec)) {
    EXPECT_EQ(EcrireFichierSur("/dev/null", "1").code, RefusLecture::PasUnFichierARemplacer);
  }
}
#endif

// Stands for another program creating the name while the bytes are written.
class NomPrisEnCoursDeRoute : public OperationsFichier {
 public:
  explicit NomPrisEnCoursDeRoute(fs::path cible) : cible_(std::move(cible)) {}
  std::error_code EcrireTout(const fs::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    EcrireOctets(cible_, "de l'autre");
    return OperationsFichier::EcrireTout(chemin, octets, ecriture);
  }

 private:
  fs::path cible_;
};

// A file created exclusively never replaces one, not even one that appeared
// after the call began.
TEST(CreerFichierSur, JamaisParDessusUnAutre) {
  DossierTemporaire t;
  const fs::path f = t.chemin / "pb_1.sdqi";
  EXPECT_FALSE(CreerFichierSur(f, "mien"));
  EXPECT_EQ(LireOctets(f), "mien");
  EXPECT_EQ(CreerFichierSur(f, "second").code, std::errc::file_exists);
  EXPECT_EQ(LireOctets(f), "mien");

  const fs::path g = t.chemin / "pb_2.sdqi";
  NomPrisEnCoursDeRoute autre(g);
  const ErreurES e = CreerFichierSur(g, "mien", autre);
  EXPECT_EQ(e.code, std::errc::file_exists);
  EXPECT_EQ(LireOctets(g), "de l'autre");
  EXPECT_EQ(NomsDans(t.chemin), (std::vector<std::string>{"pb_1.sdqi", "pb_2.sdqi"}));

  // Bytes that vanished before they were published leave no empty file
  // under the name they were meant for.
  EXPECT_TRUE(OperationsStandard().Publier(t.chemin / "parti.tmp", t.chemin / "pb_3.sdqi"));
  EXPECT_EQ(NomsDans(t.chemin), (std::vector<std::string>{"pb_1.sdqi", "pb_2.sdqi"}));
}

}  // namespace
}  // namespace quadrillo::test
