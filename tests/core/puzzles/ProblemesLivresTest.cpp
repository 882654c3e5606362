// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/ProblemesLivres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "disk/CheminTexte.h"
#include "files/FormatGrille.h"
#include "puzzles/GenerateurProblemes.h"

namespace quadrillo::test {
namespace {

namespace fs = std::filesystem;

// Regenerates each listed problem from its level and seed, compares it with the givens read from
// its file, then checks that the folder holds exactly the listed files.
const fs::path DossierLivres = fs::path(QUADRILLO_RESSOURCES) / "Problemes";

// The givens of a problem file.
ValeursGrille Lire(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(in)), {});
  ValeursGrille g{};
  const auto lignes = DecouperLignes(texte);
  // Lines past the 81st are ignored; cells a short file lacks stay 0.
  for (size_t n = 0; n < 81 && n < lignes.size(); ++n) {
    const ContenuCase c = LireLigneCase(lignes[n]);
    // Only fixed cells count: '7' - '0' stores 7, and the others keep 0, the mark of an empty
    // cell.
    if (c.fixe) g[n] = static_cast<std::uint8_t>(c.afficher[0] - '0');
  }
  return g;
}

// Every shipped problem is the generator's, from its seed: none comes from elsewhere.
TEST(ProblemesLivres, ChacunVientDuGenerateur) {
  std::set<fs::path> attendus;
  for (const ProblemeLivre& p : ProblemesLivres) {
    const fs::path fichier = DossierLivres / CheminDeTexte(std::string(p.nom) + ".sdq");
    attendus.insert(fichier);
    EXPECT_EQ(Lire(fichier), ProblemeAuHasard(*NiveauNomme(NiveauxStandard(), p.niveau), p.graine)) << p.nom;
  }
  std::set<fs::path> livres;
  for (const auto& f : fs::directory_iterator(DossierLivres)) livres.insert(f.path());
  // Equality works both ways: a stray file in the folder fails, and so does a listed one that is
  // absent.
  EXPECT_EQ(livres, attendus);
}

}  // namespace
}  // namespace quadrillo::test
