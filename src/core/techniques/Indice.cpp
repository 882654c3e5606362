// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/Indice.h"

#include "aids/ExecutionGroupee.h"
#include "aids/MessagesAides.h"
#include "techniques/MessagesTechniques.h"
#include "techniques/Phrases.h"

namespace quadrillo {

// Finds the next hint and carries it from one press to the next, using solution counts to tell a
// wrong grid from a stuck one. Suivant compares the present grid with vue_: if they differ, or no
// hint is under way, Commencer starts again; otherwise etape_ picks the next act on the stored
// trouvaille_. The solution check comes before any search, because techniques reason from
// candidates that must still allow a solution.
bool GrilleSansSolution(const GrilleMasques& g) {
  ChiffresPermis permis{};
  for (int n = 0; n < 81; ++n) permis[n] = g.masques[n];
  return CompterSolutionsAvecPermis(g.valeurs, permis, 1) == 0;
}

std::string OuSontLesErreurs(const Partie& partie) {
  const ValeursGrille donnees = DonneesDeLaPartie(partie);
  if (CompterSolutions(donnees, 1) == 0) return messProblemeSansSolution;
  std::vector<int> fautes;
  for (int n = 0; n < 81; ++n) {
    const TCase& c = *partie.tabCase[static_cast<size_t>(n)];
    if (c.GetFixe()) continue;
    const int v = ValeurDeLaCase(c);
    ValeursGrille essai = donnees;
    ChiffresPermis permis{};
    permis.fill(TousLesChiffres);
    if (v) {
      essai[n] = static_cast<std::uint8_t>(v);
    } else if (!c.GetIgnorer().empty()) {
      permis[n] = static_cast<std::uint16_t>(TousLesChiffres & ~MasqueDeChiffres(c.GetIgnorer()));
    } else {
      continue;
    }
    // Each cell is tried alone on top of the givens. Two values that each fit some solution, but
    // never the same one, therefore pass here and end in messErreurDiffuse.
    if (CompterSolutionsAvecPermis(essai, permis, 1) == 0) fautes.push_back(n);
  }
  if (fautes.empty()) return messErreurDiffuse;
  return (fautes.size() == 1 ? messErreurEn : messErreursEn) + NomDesCases(fautes) + ".";
}

std::string Indice::Commencer(Partie& partie, const GrilleMasques& g) {
  etape_ = Etape::Rien;
  vue_ = g;
  if (GrilleSansSolution(g)) {
    etape_ = Etape::Erreur;
    return messErreurGlissee;
  }
  if (g.Finie()) return messTermine;
  const ValeursGrille donnees = DonneesDeLaPartie(partie);
  // An empty donnees_ differs from any grid, so the first search always counts.
  if (donnees_ != donnees) {
    donnees_ = donnees;
    solutionUnique_ = CompterSolutions(donnees) == 1;
  }
  trouvaille_ = PremiereTrouvaille(g, {.solutionUnique = solutionUnique_});
  if (!trouvaille_) return messAucuneTechnique;
  etape_ = Etape::Annonce;
  return trouvaille_->phrase;
}

std::string Indice::Suivant(Partie& partie) {
  const GrilleMasques g = GrilleDeLaPartie(partie);
  if (etape_ == Etape::Rien || !(g == vue_)) return Commencer(partie, g);
  switch (etape_) {
    case Etape::Erreur:
      // etape_ stays at Erreur, so further presses look for the errors again until the grid
      // changes.
      return OuSontLesErreurs(partie);
    case Etape::Annonce: {
      ExecutionGroupee groupe(partie);
      MontrerTrouvaille(partie, *trouvaille_);
      groupe.Terminer(DfrIndice);
      etape_ = Etape::Couleurs;
      // The grid is read again after the display, so that the next press compares against the
      // state this one left.
      vue_ = GrilleDeLaPartie(partie);
      return "";
    }
    case Etape::Couleurs:
    case Etape::Rien:
      break;
  }
  ExecutionGroupee groupe(partie);
  FaireTrouvaille(partie, *trouvaille_);
  groupe.Terminer(DfrIndice);
  etape_ = Etape::Rien;
  return TexteDuResultat(*trouvaille_);
}

}  // namespace quadrillo
