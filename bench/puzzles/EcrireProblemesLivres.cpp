// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the problems shipped with the program, made by the generator from
// fixed seeds, into the folder given: those ProblemesLivres lists, as problem files.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/FormatGrille.h"
#include "puzzles/GenerateurProblemes.h"
#include "puzzles/ProblemesLivres.h"

int main(int argc, char* argv[]) {
  using namespace quadrillo;
  if (argc != 2) {
    std::fprintf(stderr, "usage : %s <dossier>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dossier = argv[1];
  for (const ProblemeLivre& p : ProblemesLivres) {
    const ValeursGrille g = ProblemeAuHasard(*NiveauNomme(NiveauxStandard(), p.niveau), p.graine);
    std::string texte;
    for (std::uint8_t v : g)
      texte += LigneDeCase(v ? std::string(1, static_cast<char>('0' + v)) : std::string(), {}, v != 0) + FinDeLigne;
    std::ofstream f(dossier / (std::string(p.nom) + ".sdq"), std::ios::binary);
    f << texte;
    if (!f) {
      std::fprintf(stderr, "%s : écriture impossible\n", p.nom);
      return 1;
    }
  }
  return 0;
}
