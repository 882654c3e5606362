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
  // Byte for byte: a lone LF, no end of line at the end.
  e.MemoireMemo = "Difficile\r\nvu dans\nle journal";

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

// A random problem's level and date come back with it; a copy without them
// (any other game) still reads.
TEST(Secours, LeProblemeAuHasardRevientAvecSonNiveau) {
  test::PartieDeTest avant;
  avant.Charger("E3..7....F");
  const std::string avec = TexteDeSecours(avant.partie, "Moyen 2026-12-21");
  const auto lue = LireSecours(avec);
  ASSERT_TRUE(lue);
  EXPECT_EQ(lue->hasard, "Moyen 2026-12-21");
  const auto sans = LireSecours(TexteDeSecours(avant.partie));
  ASSERT_TRUE(sans);
  EXPECT_EQ(sans->hasard, "");
  EXPECT_EQ(TexteDeSecours(avant.partie, "deux\r\nlignes"), TexteDeSecours(avant.partie));
  // Cut anywhere, the new line included, the copy is refused.
  for (std::size_t n = 0; n < avec.size(); ++n) EXPECT_FALSE(LireSecours(avec.substr(0, n))) << n;
}

// Either name on more than one line would break the copy's layout: neither is
// written, and the copy still reads back (an unreadable one would be set
// aside and the game lost).
TEST(Secours, UnNomSurPlusieursLignesNEstPasEcrit) {
  struct Cas {
    const char* base;
    const char* fichier;
  };
  const Cas cas[] = {
      {"/tmp/pb.sdq", "/tmp/a\nb_1.sdqi"},
      {"/tmp/pb.sdq", "/tmp/a\rb_1.sdqi"},
      {"/tmp/a\r\nb.sdq", "/tmp/pb.sdq"},
      {"/tmp/a\nb.sdq", "/tmp/a\nb.sdq"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.base) + " " + testing::PrintToString(c.fichier));
    test::PartieDeTest t;
    t.Charger("5");
    t.partie.etat.NomFichierDeBase = c.base;
    t.partie.etat.NomFichierATraiter = c.fichier;
    t.partie.etat.MemoireMemo = "note";
    const auto lue = LireSecours(TexteDeSecours(t.partie));
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->NomFichierDeBase, "");
    EXPECT_EQ(lue->NomFichierATraiter, "");
    EXPECT_EQ(lue->cases[0].afficher, "5");
    EXPECT_EQ(lue->MemoireMemo, "note");
  }
}

TEST(Secours, UneCopieCourteeOuIlImporteEstRefusee) {
  test::PartieDeTest t;
  t.Charger("5");
  t.partie.etat.NomFichierDeBase = "/tmp/pb.sdq";
  t.partie.etat.MemoireMemo = "Une ligne\r\net une autre\r\n";
  const std::string bonne = TexteDeSecours(t.partie);
  ASSERT_TRUE(LireSecours(bonne));
  // Cut after any byte: in the cells, the fields, the comment or the end line.
  for (std::size_t n = 0; n < bonne.size(); ++n) EXPECT_FALSE(LireSecours(bonne.substr(0, n))) << n;
}

TEST(Secours, UneCopieEndommageeEstRefusee) {
  test::PartieDeTest t;
  t.Charger("5");
  t.partie.etat.MemoireMemo = "abc";
  const std::string bonne = TexteDeSecours(t.partie);
  const std::size_t entete = bonne.find("[Quadrillo secours]");
  const std::size_t longueur = bonne.find("commentaire=3");
  auto remplacer = [&bonne](std::string_view de, std::string_view vers) {
    return std::string(bonne).replace(bonne.find(de), de.size(), vers);
  };
  const std::string cas[] = {
      std::string(bonne).replace(entete, 1, "("),                        // damaged header
      remplacer("correction=0", "correction=x"),
      remplacer("base=", "BASE="),
      "\r\n" + bonne,                                                    // a line too many before it
      remplacer("commentaire=3", "commentaire=2"),                        // a comment of another length
      remplacer("commentaire=3", "commentaire=4"),
      remplacer("commentaire=3", "commentaire=+3"),
      remplacer("commentaire=3", "commentaire="),
      remplacer("commentaire=3", "commentaire=99999999999999999999999"),
      remplacer("[Fin du secours]", "[Fin du Secours]"),
      bonne + "x",                                                       // bytes after the end
      remplacer("5\r\n", "5\n"),                                          // a lone LF
      remplacer("5\r\n", "5\r"),
      remplacer("base=", "base=a\nb"),                                    // a lone LF inside a field
      // The layout before the length and the end line: whole or cut, it
      // cannot be told.
      bonne.substr(0, longueur) + "commentaire:\r\nabc",
  };
  for (const auto& texte : cas) EXPECT_FALSE(LireSecours(texte)) << testing::PrintToString(texte);
}

}  // namespace
}  // namespace quadrillo
