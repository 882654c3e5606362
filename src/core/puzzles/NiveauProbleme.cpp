// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/NiveauProbleme.h"

#include <memory>
#include <string>

#include "aids/Candidats.h"
#include "aids/NTuples.h"
#include "aids/Verifications.h"
#include "board/Geometrie.h"
#include "program/Partie.h"

namespace quadrillo {

namespace {

class ImageMuette : public ImageCase {
 public:
  void Remplir(TCouleur) override {}
  void Texte(int, int, char, const Police&, TCouleur) override {}
  void Textes(std::span<const Glyphe>, const Police&) override {}
  void Ligne(int, int, int, int, TCouleur) override {}
};


// A grid of its own, out of sight and out of the journal, on which the aids
// run as the player would run them.
struct GrilleDEssai {
  explicit GrilleDEssai(const ValeursGrille& probleme) {
    // Cells left with one digit are given by the TVP, which the sequential
    // rule would refuse: the player would type them instead.
    partie.reglages.VerifSequentiels = false;
    for (int n = 0; n < 81; ++n) {
      TCase& c = partie.CreerCase(n, std::make_unique<ImageMuette>());
      if (const int v = probleme[static_cast<size_t>(n)]; v >= 1 && v <= 9) {
        c.SetAfficher(std::string(1, static_cast<char>('0' + v)));
        c.SetFixe(true);
      }
    }
  }
  Partie partie;
};

// Strikes the digits of masque out of cell n; true when one was not yet.
bool Barrer(Partie& partie, int n, MasqueChiffres masque) {
  TCase& c = partie.Case(n);
  const MasqueChiffres avant = MasqueDeChiffres(c.GetIgnorer());
  const MasqueChiffres apres = avant | (masque & TousLesChiffres);
  if (apres == avant) return false;
  c.SetIgnorer(ChiffresDuMasque(apres));
  return true;
}

// A digit possible in one cell only of a unit is that cell's: its other
// digits go. Read from the candidates the TVP writes, once per unit.
bool BarrerLesUniques(Partie& partie) {
  bool barre = false;
  for (const Unite& u : LesUnites()) {
    const ListeCases& unite = u.cases;
    std::array<MasqueChiffres, 9> possibles{};
    for (int i = 0; i < 9; ++i) possibles[static_cast<size_t>(i)] = MasqueNonVisiblesExcl(partie, unite[static_cast<size_t>(i)]);
    for (int d = 1; d <= 9; ++d) {
      const MasqueChiffres seul = static_cast<MasqueChiffres>(1u << (d - 1));
      int nb = 0, ou = -1;
      for (int i = 0; i < 9; ++i)
        if (possibles[static_cast<size_t>(i)] & seul) ++nb, ou = i;
      if (nb == 1) barre |= Barrer(partie, unite[static_cast<size_t>(ou)], possibles[static_cast<size_t>(ou)] & ~seul);
    }
  }
  return barre;
}

// What the tuples of the search show: the cells of a hidden tuple hold its
// digits only; the digits of a naked tuple go from the rest of its unit.
bool BarrerParLesNTuples(Partie& partie) {
  bool barre = false;
  for (const Unite& u : LesUnites()) {
    const ListeCases& unite = u.cases;
    for (int type : {TypeRechercheNPA, TypeRechercheTSDLC}) {
      TuplesTrouves tuples;
      ListeCases cases = unite;
      if (!TrouverLesNTuples(partie, type, cases, tuples)) continue;
      for (int t = 0; t < tuples.nbAffCoul; ++t) {
        MasqueChiffres chiffres = 0;
        for (std::int32_t d : tuples.tabAffCoulChiff[static_cast<size_t>(t)])
          if (d > 0) chiffres |= static_cast<MasqueChiffres>(1u << (d - 1));
        const auto& dansLeTuple = tuples.tabAffCoulCases[static_cast<size_t>(t)];
        for (int n : unite) {
          const bool dedans = Dans(dansLeTuple, n) >= 0;
          const MasqueChiffres possibles = MasqueNonVisiblesExcl(partie, n);
          if (type == TypeRechercheNPA && dedans) barre |= Barrer(partie, n, possibles & ~chiffres);
          if (type == TypeRechercheTSDLC && !dedans) barre |= Barrer(partie, n, possibles & chiffres);
        }
      }
    }
  }
  return barre;
}

}  // namespace

bool FinitAvecLesAides(const ValeursGrille& probleme, const DefinitionNiveau& niveau) {
  GrilleDEssai grille(probleme);
  Partie& partie = grille.partie;
  for (;;) {
    CalculerLesEvidents(partie);
    if (VerifierTermine(partie) == TermineOui) return true;
    if (niveau.plafond < NiveauTechnique::Moyen) return false;
    // The deductions are sound, so they never empty a cell: a problem with
    // several solutions just leaves them stuck.
    const bool avance = RechercherSiYaDesSequentiels(partie) || BarrerLesUniques(partie) ||
                        (niveau.plafond >= NiveauTechnique::Difficile && BarrerParLesNTuples(partie));
    if (!avance) return false;
    CalculerLesTVP(partie);
  }
}

NoteProbleme NoterProbleme(const ValeursGrille& probleme, std::span<const DefinitionNiveau> niveaux) {
  switch (CompterSolutions(probleme)) {
    case 0: return {NoteProbleme::Verdict::SansSolution};
    case 1: break;
    default: return {NoteProbleme::Verdict::PlusieursSolutions};
  }
  for (const DefinitionNiveau& niveau : niveaux)
    if (FinitAvecLesAides(probleme, niveau)) return {NoteProbleme::Verdict::Note, &niveau};
  return {};
}

}  // namespace quadrillo
