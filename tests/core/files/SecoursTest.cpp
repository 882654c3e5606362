// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/Secours.h"
#include "support/PartieDeTest.h"

namespace quadrillo {
namespace {

TEST(Secours, UnePartieRevientTelleQuelle) {
  test::PartieDeTest avant;
  avant.Charger("E3..7....F");
  avant.partie.Case(2).SetAfficher("149");
  avant.partie.Case(2).SetIgnorer("2");
  EtatProgramme& e = avant.partie.etat;
  e.NomFichierDeBase = "/home/joueur/Problèmes/pb.sdq";
  e.NomFichierATraiter = "/home/joueur/Problèmes/pb_2.sdqi";
  e.CorrectionDemandee = true;
  e.MemoireMemo = "Difficile\r\nvu dans le journal\r\n";

  const auto lue = LireSecours(TexteDeSecours(avant.partie));
  ASSERT_TRUE(lue);
  test::PartieDeTest apres;
  RestaurerSecours(apres.partie, *lue);
  EXPECT_EQ(apres.Afficher(), avant.Afficher());
  EXPECT_EQ(apres.partie.Case(2).GetIgnorer(), "2");
  EXPECT_TRUE(apres.partie.Case(0).GetFixe());
  EXPECT_FALSE(apres.partie.Case(1).GetFixe());
  const EtatProgramme& r = apres.partie.etat;
  EXPECT_EQ(r.NomFichierDeBase, e.NomFichierDeBase);
  EXPECT_EQ(r.NomFichierATraiter, e.NomFichierATraiter);
  EXPECT_EQ(r.NomProbleme, "pb");
  EXPECT_TRUE(r.CorrectionDemandee);
  EXPECT_EQ(r.MemoireMemo, e.MemoireMemo);
  EXPECT_TRUE(r.ProblemeModifie);
  EXPECT_EQ(r.CaseActive, 1);  // the first cell that is not a given
}

TEST(Secours, UnNomSurPlusieursLignesNEstPasEcrit) {
  test::PartieDeTest t;
  t.Charger("5");
  t.partie.etat.NomFichierDeBase = "/tmp/a\nb.sdq";
  t.partie.etat.NomFichierATraiter = "/tmp/a\nb.sdq";
  const auto lue = LireSecours(TexteDeSecours(t.partie));
  ASSERT_TRUE(lue);
  EXPECT_EQ(lue->NomFichierDeBase, "");
  EXPECT_EQ(lue->NomFichierATraiter, "");
  EXPECT_EQ(lue->cases[0].afficher, "5");
}

TEST(Secours, UneCopieEndommageeEstRefusee) {
  test::PartieDeTest t;
  t.Charger("5");
  const std::string bonne = TexteDeSecours(t.partie);
  const std::size_t entete = bonne.find("[Quadrillo secours]");
  const std::string cas[] = {
      "",
      bonne.substr(0, entete),                                           // cut before the header
      bonne.substr(0, bonne.find("correction=")),                        // cut inside the fields
      std::string(bonne).replace(entete, 1, "("),                        // damaged header
      std::string(bonne).replace(bonne.find("correction=0"), 12, "correction=x"),
      std::string(bonne).replace(bonne.find("base="), 5, "BASE="),
      "\r\n" + bonne,                                                    // a line too many before it
  };
  for (const auto& texte : cas) EXPECT_FALSE(LireSecours(texte)) << texte;
}

}  // namespace
}  // namespace quadrillo
