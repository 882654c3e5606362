// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Jeu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "aids/ControleSaisie.h"

#include "disk/CheminTexte.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersDeTest.h"
#include "support/GrilleExemple.h"
#include "support/MagasinTrace.h"
#include "support/PartieAvecDefaire.h"
#include "support/ProblemesDifficiles.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// The solution with a rectangle of four cells left empty (rows 1 and 4,
// columns 4 and 5): two digits can swap there, so two solutions.
std::string DeuxSolutions() {
  std::string g = SolutionExemple;
  for (const int n : {3, 4, 30, 31}) g[static_cast<std::size_t>(n)] = '.';
  return g;
}

// Every write fails while en panne is set; the disk is left as it was.
class DisqueEnPanne : public OperationsFichier {
 public:
  std::error_code EcrireTout(const fs::path& chemin, std::string_view octets,
                             Ecriture& ecriture) override {
    if (enPanne) return std::error_code(ENOSPC, std::generic_category());
    return OperationsFichier::EcrireTout(chemin, octets, ecriture);
  }
  bool enPanne = false;
};

// The player's answers, and how often each question came.
struct Reponses : QuestionsJeu {
  bool GarderMalgre(const std::string& avis) override {
    avis_.push_back(avis);
    return garder;
  }
  std::optional<std::string> CheminDuProbleme() override {
    ++nomsDemandes;
    return chemin;
  }
  bool garder = false;
  std::optional<std::string> chemin;
  std::vector<std::string> avis_;
  int nomsDemandes = 0;
};

struct Banc {
  Banc() : jeu(t.partie, magasin, &t.defaire, &disque) {}
  std::string Chemin(const std::string& nom) const { return TexteDeChemin(dossier.chemin / nom); }
  bool Existe(const std::string& nom) const { return fs::exists(dossier.chemin / nom); }
  int Donnees() const {
    int n = 0;
    for (const auto& c : t.partie.tabCase) n += c->GetFixe() ? 1 : 0;
    return n;
  }
  // A player's edit through the cell, so that it is journaled.
  void Jouer(int n, const std::string& chiffres) { t.partie.Case(n).SetAfficher(chiffres); }
  // ProblemeExemple saved as pb, then snapshot 1 with cell 2 played.
  void ProblemeEtPremierInstantane() {
    t.Charger(ProblemeExemple);
    reponses.chemin = Chemin("pb.sdq");
    ASSERT_TRUE(jeu.Enregistrer(reponses).Reussi());
    Jouer(2, "4");
    ASSERT_TRUE(jeu.Enregistrer(reponses).Reussi());
  }

  DossierTemporaire dossier;
  PartieAvecDefaire t;
  MagasinTrace magasin;
  DisqueEnPanne disque;
  Jeu jeu;
  Reponses reponses;
};

TEST(Jeu, UnePartieEntiere) {
  Banc b;
  EtatProgramme& e = b.t.partie.etat;
  b.t.Charger(DeuxSolutions());
  e.ProblemeModifie = true;
  ASSERT_EQ(b.jeu.Etape(), EtapeJeu::Saisie);
  EXPECT_FALSE(b.jeu.Jouable());

  // Two solutions: "Corriger la saisie", and neither a name nor a file.
  b.reponses.chemin = b.Chemin("pb.sdq");
  EXPECT_EQ(b.jeu.Enregistrer(b.reponses).fin, IssueJeu::Fin::Abandonne);
  ASSERT_EQ(b.reponses.avis_.size(), 1u);
  EXPECT_EQ(b.reponses.avis_[0], messPlusieursSolutions);
  EXPECT_EQ(b.reponses.nomsDemandes, 0);
  EXPECT_FALSE(b.Existe("pb.sdq"));
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Saisie);

  // One more given: the first save fixes the givens and writes the problem.
  b.Jouer(3, "6");
  const IssueJeu premiere = b.jeu.Enregistrer(b.reponses);
  ASSERT_TRUE(premiere.Reussi()) << premiere.message;
  EXPECT_EQ(premiere.instantane, 0);
  EXPECT_TRUE(premiere.probleme);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Enregistre);
  EXPECT_TRUE(b.jeu.Jouable());
  EXPECT_EQ(b.Donnees(), 78);
  EXPECT_EQ(e.NomProbleme, "pb");
  EXPECT_FALSE(e.ProblemeModifie);
  EXPECT_EQ(b.t.partie.reglages.MRU[0], b.Chemin("pb.sdq"));
  EXPECT_EQ(LireOctets(b.dossier.chemin / "pb.sdq").substr(0, 8), "5i\r\n3i\r\n");
  const std::string probleme = LireOctets(b.dossier.chemin / "pb.sdq");

  // Every later save is the next snapshot, up to nine.
  for (int k = 1; k <= MaxInstantanes; ++k) {
    b.Jouer(4, k % 2 ? "79" : "7");
    const IssueJeu i = b.jeu.Enregistrer(b.reponses);
    ASSERT_TRUE(i.Reussi()) << k;
    EXPECT_EQ(i.instantane, k);
    EXPECT_FALSE(i.probleme);
    EXPECT_TRUE(b.Existe("pb_" + std::to_string(k) + ".sdqi"));
  }
  EXPECT_EQ(b.jeu.NbInstantanes(), 9);
  EXPECT_TRUE(b.jeu.InstantanesAuMaximum());
  b.Jouer(4, "9");
  EXPECT_EQ(b.jeu.Enregistrer(b.reponses).fin, IssueJeu::Fin::MaxInstantanes);
  EXPECT_TRUE(e.ProblemeModifie);
  EXPECT_EQ(LireOctets(b.dossier.chemin / "pb.sdq"), probleme);

  // Correction: the snapshots go, the givens become digits to edit.
  ASSERT_TRUE(b.jeu.Corriger().Reussi());
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Correction);
  EXPECT_FALSE(b.jeu.Jouable());
  EXPECT_EQ(b.jeu.NbInstantanes(), 0);
  EXPECT_EQ(b.Donnees(), 0);
  EXPECT_EQ(b.t.partie.Case(0).GetAfficher(), "5");
  EXPECT_EQ(b.t.partie.Case(4).GetAfficher(), "");
  EXPECT_FALSE(b.t.defaire.MenuEditionClick(b.t.partie).MenuDernModif.Visible);

  // A failed write changes nothing: still correcting, the file as it was.
  b.Jouer(0, "");
  b.disque.enPanne = true;
  const IssueJeu echec = b.jeu.Enregistrer(b.reponses);
  EXPECT_EQ(echec.fin, IssueJeu::Fin::Echec);
  EXPECT_FALSE(echec.message.empty());
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Correction);
  EXPECT_EQ(b.Donnees(), 0);
  EXPECT_EQ(e.NomFichierDeBase, b.Chemin("pb.sdq"));
  EXPECT_EQ(LireOctets(b.dossier.chemin / "pb.sdq"), probleme);

  // The save that ends the correction asks no name and rewrites the file.
  b.disque.enPanne = false;
  b.reponses.garder = true;
  const int nomsAvant = b.reponses.nomsDemandes;
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  EXPECT_EQ(b.reponses.nomsDemandes, nomsAvant);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Enregistre);
  EXPECT_EQ(b.Donnees(), 77);
  EXPECT_EQ(LireOctets(b.dossier.chemin / "pb.sdq").substr(0, 6), "\r\n3i\r\n");
}

TEST(Jeu, UnPremierEnregistrementQuiEchoueRemetToutCommeAvant) {
  Banc b;
  EtatProgramme& e = b.t.partie.etat;
  b.t.partie.reglages.CheminProblemes = "ailleurs/";
  b.t.Charger(ProblemeExemple);
  b.disque.enPanne = true;
  b.reponses.chemin = b.Chemin("neuf.sdq");
  EXPECT_EQ(b.jeu.Enregistrer(b.reponses).fin, IssueJeu::Fin::Echec);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Saisie);
  EXPECT_EQ(b.Donnees(), 0);
  EXPECT_EQ(e.NomFichierDeBase, "");
  EXPECT_EQ(e.NomFichierATraiter, "");
  EXPECT_EQ(e.NomProbleme, "");
  EXPECT_EQ(b.t.partie.reglages.CheminProblemes, "ailleurs/");
  EXPECT_FALSE(b.Existe("neuf.sdq"));

  // A snapshot that cannot be written leaves the file to work on as it was.
  b.disque.enPanne = false;
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  b.disque.enPanne = true;
  b.Jouer(2, "12");
  EXPECT_EQ(b.jeu.Enregistrer(b.reponses).fin, IssueJeu::Fin::Echec);
  EXPECT_EQ(e.NomFichierATraiter, b.Chemin("neuf.sdq"));
  EXPECT_FALSE(b.Existe("neuf_1.sdqi"));
  EXPECT_TRUE(e.ProblemeModifie);
}

TEST(Jeu, UnProblemePoseEstJouableAussitot) {
  Banc b;
  EtatProgramme& e = b.t.partie.etat;
  b.Jouer(0, "9");  // something of the game before, in the journal
  b.jeu.PoserProbleme(CasesDeValeurs(Valeurs(ProblemeExemple), false), b.reponses);
  EXPECT_TRUE(b.reponses.avis_.empty());
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Jouable);
  EXPECT_EQ(b.Donnees(), 30);
  EXPECT_TRUE(e.ProblemeModifie);
  EXPECT_FALSE(b.t.defaire.MenuEditionClick(b.t.partie).MenuDernModif.Visible);

  // Played on, then saved: the problem file holds the givens, snapshot 1 the game.
  b.Jouer(2, "4");
  b.reponses.chemin = b.Chemin("colle.sdq");
  const IssueJeu i = b.jeu.Enregistrer(b.reponses);
  ASSERT_TRUE(i.Reussi()) << i.message;
  EXPECT_EQ(i.instantane, 1);
  EXPECT_TRUE(i.probleme);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Enregistre);
  const std::string probleme = LireOctets(b.dossier.chemin / "colle.sdq");
  EXPECT_EQ(probleme.substr(0, 10), "5i\r\n3i\r\n\r\n");
  EXPECT_EQ(LireOctets(b.dossier.chemin / "colle_1.sdqi").substr(0, 11), "5i\r\n3i\r\n4\r\n");
  EXPECT_FALSE(e.ProblemeModifie);

  // Reopened: the givens alone, then the snapshot gives the game back.
  ASSERT_TRUE(b.jeu.Ouvrir(b.Chemin("colle.sdq")).Reussi());
  EXPECT_EQ(b.t.partie.Case(2).GetAfficher(), "");
  ASSERT_TRUE(b.jeu.OuvrirInstantane("colle_1").Reussi());
  EXPECT_EQ(b.t.partie.Case(2).GetAfficher(), "4");
  EXPECT_EQ(e.NomFichierDeBase, b.Chemin("colle.sdq"));
}

TEST(Jeu, UnProblemeSansSolutionUniqueSeDemande) {
  Banc b;
  const CasesGrille cases = CasesDeValeurs(Valeurs(DeuxSolutions()), true);
  // "Corriger la saisie": entry mode, no given left.
  b.jeu.PoserProbleme(cases, b.reponses);
  EXPECT_EQ(b.reponses.avis_.size(), 1u);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Saisie);
  EXPECT_EQ(b.Donnees(), 0);
  // Kept: playable, and its save does not ask again.
  b.reponses.garder = true;
  b.jeu.PoserProbleme(cases, b.reponses);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Jouable);
  b.reponses.chemin = b.Chemin("deux.sdq");
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  EXPECT_EQ(b.reponses.avis_.size(), 2u);
}

TEST(Jeu, UnProblemeEcritDOfficeResteSansFichierSiLEcritureEchoue) {
  Banc b;
  EtatProgramme& e = b.t.partie.etat;
  b.jeu.PoserProbleme(CasesDeValeurs(Valeurs(ProblemeExemple), true), b.reponses);
  b.disque.enPanne = true;
  EXPECT_EQ(b.jeu.EcrireProbleme(b.Chemin("Facile.sdq")).fin, IssueJeu::Fin::Echec);
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Jouable);
  EXPECT_EQ(e.NomFichierDeBase, "");
  EXPECT_TRUE(b.t.partie.reglages.MRU[0].empty());
  b.disque.enPanne = false;
  ASSERT_TRUE(b.jeu.EcrireProbleme(b.Chemin("Facile.sdq")).Reussi());
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Enregistre);
  EXPECT_EQ(b.t.partie.reglages.MRU[0], b.Chemin("Facile.sdq"));
  EXPECT_FALSE(b.Existe("Facile_1.sdqi"));  // nothing played yet
  EXPECT_FALSE(e.ProblemeModifie);
  EXPECT_EQ(b.reponses.nomsDemandes, 0);

  // A name taken meanwhile is never written over.
  b.jeu.PoserProbleme(CasesDeValeurs(Valeurs(ProblemeExemple), true), b.reponses);
  EcrireOctets(b.dossier.chemin / "pris.sdq", "autre");
  EXPECT_EQ(b.jeu.EcrireProbleme(b.Chemin("pris.sdq")).fin, IssueJeu::Fin::Echec);
  EXPECT_EQ(LireOctets(b.dossier.chemin / "pris.sdq"), "autre");
  EXPECT_EQ(b.jeu.Etape(), EtapeJeu::Jouable);
}

TEST(Jeu, UneOuvertureQuiEchoueGardeLesNoms) {
  Banc b;
  EtatProgramme& e = b.t.partie.etat;
  b.t.Charger(ProblemeExemple);
  b.reponses.chemin = b.Chemin("pb.sdq");
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  const std::string cheminAvant = b.t.partie.reglages.CheminProblemes;
  fs::create_directory(b.dossier.chemin / "sous");
  const IssueJeu i = b.jeu.Ouvrir(TexteDeChemin(b.dossier.chemin / "sous" / "absent.sdq"));
  EXPECT_EQ(i.fin, IssueJeu::Fin::Echec);
  EXPECT_EQ(e.NomFichierDeBase, b.Chemin("pb.sdq"));
  EXPECT_EQ(e.NomProbleme, "pb");
  EXPECT_EQ(b.t.partie.reglages.CheminProblemes, cheminAvant);
  EXPECT_EQ(b.Donnees(), 30);
}

TEST(Jeu, UnRenommageQuiEchoueGardeLAncienNom) {
  Banc b;
  EtatProgramme& e = b.t.partie.etat;
  b.t.Charger(ProblemeExemple);
  b.reponses.chemin = b.Chemin("pb.sdq");
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  const std::string cheminAvant = b.t.partie.reglages.CheminProblemes;
  const std::string ailleurs = TexteDeChemin(b.dossier.chemin / "absent" / "neuf.sdq");
  EXPECT_EQ(b.jeu.Renommer(ailleurs, true).fin, IssueJeu::Fin::Echec);
  EXPECT_EQ(e.NomFichierDeBase, b.Chemin("pb.sdq"));
  EXPECT_EQ(e.NomProbleme, "pb");
  EXPECT_EQ(b.t.partie.reglages.CheminProblemes, cheminAvant);
  EXPECT_TRUE(b.Existe("pb.sdq"));

  ASSERT_TRUE(b.jeu.Renommer(b.Chemin("neuf.sdq"), true).Reussi());
  EXPECT_EQ(e.NomProbleme, "neuf");
  EXPECT_FALSE(b.Existe("pb.sdq"));
  EXPECT_TRUE(b.Existe("neuf.sdq"));
}

TEST(Jeu, LaListeDesInstantanesDitCeQueChacunContient) {
  Banc b;
  b.ProblemeEtPremierInstantane();
  b.Jouer(3, "6");
  b.Jouer(5, "28");
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  EcrireOctets(b.dossier.chemin / "pb_x.sdqi", "");
  const auto liste = b.jeu.Instantanes();
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].nom, "pb_1");
  EXPECT_EQ(liste[0].remplies, 31);
  EXPECT_EQ(liste[1].remplies, 32);
  EXPECT_TRUE(liste[1].date.has_value());
  EXPECT_EQ(liste[2].nom, "pb_x");
  EXPECT_EQ(liste[2].remplies, 0);
  EXPECT_FALSE(liste[2].numero);
  // Written just now: the date is today's, to the second.
  const auto maintenant = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LE(std::abs(*liste[1].date - maintenant), 60);
  const auto dernier = DernierInstantane(liste);
  ASSERT_TRUE(dernier);
  EXPECT_EQ(dernier->nom, "pb_2");
}

// A problem saved over an older one of its name finds the old one's
// snapshots beside it: only those of its own givens are offered back.
TEST(Jeu, LaRepriseNOffreQueLesInstantanesDuProbleme) {
  Banc b;
  b.ProblemeEtPremierInstantane();
  b.Jouer(3, "6");
  ASSERT_TRUE(b.jeu.Enregistrer(b.reponses).Reussi());
  const std::string deux = LireOctets(b.dossier.chemin / "pb_2.sdqi");
  // The text with line n replaced.
  const auto avecLigne = [](const std::string& texte, int n, const std::string& ligne) {
    std::size_t debut = 0;
    for (int k = 0; k < n; ++k) debut = texte.find("\r\n", debut) + 2;
    return texte.substr(0, debut) + ligne + texte.substr(texte.find("\r\n", debut));
  };
  ASSERT_EQ(deux.substr(0, 11), "5i\r\n3i\r\n4\r\n");

  struct Cas {
    const char* quoi;
    std::string troisieme;  // what pb_3.sdqi holds
    const char* offert;
  };
  const Cas cas[] = {
        {"the newest of the problem", deux, "pb_3"},
        {"a given of another digit", avecLigne(deux, 0, "4i"), "pb_2"},
        {"a given no longer marked", avecLigne(deux, 0, "5"), "pb_2"},
        {"one more given", avecLigne(deux, 2, "4i"), "pb_2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EcrireOctets(b.dossier.chemin / "pb_3.sdqi", c.troisieme);
    ASSERT_TRUE(b.jeu.Ouvrir(b.Chemin("pb.sdq")).Reussi());
    const auto offert = b.jeu.InstantaneAReprendre();
    ASSERT_TRUE(offert);
    EXPECT_EQ(offert->nom, c.offert);
    // The lists to restart from or delete still show every snapshot.
    EXPECT_EQ(b.jeu.Instantanes().size(), 3u);
  }

  // A new problem written under the name: none of the old ones is offered.
  EcrireOctets(b.dossier.chemin / "pb.sdq", avecLigne(LireOctets(b.dossier.chemin / "pb.sdq"), 0, "6i"));
  ASSERT_TRUE(b.jeu.Ouvrir(b.Chemin("pb.sdq")).Reussi());
  EXPECT_FALSE(b.jeu.InstantaneAReprendre());
  EXPECT_EQ(b.jeu.Instantanes().size(), 3u);
}

// A store that gives the recent files up does not stop the command, but
// its outcome says so, whichever way the problem file was read or written.
TEST(Jeu, LesFichiersRecentsRefusesSontDits) {
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse);
    Banc b;
    b.magasin.refuse = refuse;
    b.t.Charger(ProblemeExemple);
    b.reponses.chemin = b.Chemin("pb.sdq");
    const IssueJeu premiere = b.jeu.Enregistrer(b.reponses);
    ASSERT_TRUE(premiere.Reussi());
    EXPECT_EQ(premiere.recentsNonEnregistres, refuse);

    b.Jouer(2, "4");
    const IssueJeu instantane = b.jeu.Enregistrer(b.reponses);
    ASSERT_EQ(instantane.instantane, 1);
    EXPECT_FALSE(instantane.recentsNonEnregistres);  // a snapshot is no recent file

    const IssueJeu ouvert = b.jeu.Ouvrir(b.Chemin("pb.sdq"));
    ASSERT_TRUE(ouvert.Reussi());
    EXPECT_EQ(ouvert.recentsNonEnregistres, refuse);
    EXPECT_FALSE(b.jeu.OuvrirInstantane("pb_1").recentsNonEnregistres);

    // A playable problem written whole, then its game as snapshot 1.
    b.jeu.Nouveau();
    ASSERT_TRUE(b.jeu.PoserProbleme(CasesDeValeurs(Valeurs(ProblemeExemple), true), b.reponses).Reussi());
    b.Jouer(2, "4");
    b.reponses.chemin = b.Chemin("joue.sdq");
    const IssueJeu jouable = b.jeu.Enregistrer(b.reponses);
    ASSERT_TRUE(jouable.Reussi());
    EXPECT_EQ(jouable.instantane, 1);
    EXPECT_EQ(jouable.recentsNonEnregistres, refuse);
    // The list in memory names the file all the same.
    EXPECT_EQ(b.t.partie.reglages.MRU[0], b.Chemin("joue.sdq"));
  }
}

}  // namespace
}  // namespace quadrillo::test
