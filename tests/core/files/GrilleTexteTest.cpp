// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/GrilleTexte.h"
#include "support/PartieDeTest.h"

namespace quadrillo {
namespace {

constexpr std::string_view probleme =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::string Texte(const Donnees& d) { return std::string(d.begin(), d.end()); }

TEST(GrilleTexte, LaLigneEtLaGrilleDeCandidatsDUnePartie) {
  test::PartieDeTest t;
  t.Charger("E3..7....");  // a given 5, a value 3, a value 7
  t.partie.Case(2).SetAfficher("149");
  t.partie.Case(80).SetAfficher("26");
  EXPECT_EQ(LigneDeGrille(t.partie.tabCase), "53..7" + std::string(76, '.'));

  const std::string g = GrilleDeCandidats(t.partie.tabCase);
  // Column 2 is as wide as "149", column 8 as "26"; "|" between sectors.
  EXPECT_EQ(g.substr(0, g.find('\n')), "5 3 149 | . 7 . | . . .");
  EXPECT_EQ(std::count(g.begin(), g.end(), '\n'), 9);
  EXPECT_EQ(g.substr(g.rfind('\n', g.size() - 2) + 1), ". . .   | . . . | . . 26\n");

  // What is copied reads back as the same givens and values.
  const GrilleLue relue = LireGrilleTexte(g);
  ASSERT_TRUE(relue.donnees);
  EXPECT_EQ(Texte(*relue.donnees).substr(0, 5), "53007");
  EXPECT_EQ(LireGrilleTexte(LigneDeGrille(t.partie.tabCase)).donnees, relue.donnees);
}

TEST(GrilleTexte, FormesAcceptees) {
  std::string pointee(probleme);
  std::replace(pointee.begin(), pointee.end(), '0', '.');
  std::string enLignes;
  for (int l = 0; l < 9; ++l) enLignes += std::string(probleme.substr(static_cast<std::size_t>(9 * l), 9)) + "\r\n";
  std::string neufLignes;  // the 9-line form with sector rules, as other programs write it
  for (int l = 0; l < 9; ++l) {
    if (l == 3 || l == 6) neufLignes += "------+-------+------\n";
    for (int c = 0; c < 9; ++c) {
      const char ch = probleme[static_cast<std::size_t>(9 * l + c)];
      neufLignes += std::string(c == 0 ? "" : c % 3 == 0 ? " | " : " ") + (ch == '0' ? '.' : ch);
    }
    neufLignes += '\n';
  }
  for (const std::string& texte : {std::string(probleme), pointee, enLignes, neufLignes, "  " + pointee + "\n\n"}) {
    const GrilleLue lue = LireGrilleTexte(texte);
    ASSERT_TRUE(lue.donnees) << texte;
    EXPECT_EQ(Texte(*lue.donnees), probleme) << texte;
  }
}

TEST(GrilleTexte, TextesRefuses) {
  std::string ligneDouble(probleme);
  ligneDouble[2] = '5';  // 5 twice in row 1
  std::string colonneDouble(probleme);
  colonneDouble[9 * 8] = '6';  // 6 twice in column 1
  std::string secteurDouble(probleme);
  secteurDouble[11] = '3';  // 3 twice in sector 1, not in its row or column
  const struct {
    std::string texte;
    ErreurGrilleTexte erreur;
    std::string message;
  } cas[] = {
      {"", ErreurGrilleTexte::PasUneGrille, "Le presse-papiers ne contient pas de grille"},
      {"Bonjour", ErreurGrilleTexte::PasUneGrille, "ne contient pas de grille"},
      {std::string(probleme.substr(0, 80)), ErreurGrilleTexte::PasUneGrille, "ligne de 81 caractères"},
      {std::string(probleme) + "1", ErreurGrilleTexte::PasUneGrille, "ne contient pas"},
      {std::string(probleme.substr(0, 40)) + "x" + std::string(probleme.substr(41)), ErreurGrilleTexte::PasUneGrille, ""},
      {std::string(81, '.'), ErreurGrilleTexte::Vide, "aucun chiffre"},
      {ligneDouble, ErreurGrilleTexte::Doublon, "le chiffre 5 figure deux fois dans la ligne 1."},
      {colonneDouble, ErreurGrilleTexte::Doublon, "le chiffre 6 figure deux fois dans la colonne 1."},
      {secteurDouble, ErreurGrilleTexte::Doublon, "le chiffre 3 figure deux fois dans le secteur 1."},
  };
  for (const auto& c : cas) {
    const GrilleLue lue = LireGrilleTexte(c.texte);
    EXPECT_FALSE(lue.donnees) << c.texte;
    EXPECT_EQ(lue.erreur, c.erreur) << c.texte;
    EXPECT_NE(MessageGrilleRefusee(lue).find(c.message), std::string::npos) << MessageGrilleRefusee(lue);
  }
}

}  // namespace
}  // namespace quadrillo
