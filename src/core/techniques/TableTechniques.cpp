// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/TableTechniques.h"

#include <array>
#include <cstring>

namespace quadrillo {

// Each search lives in a file of its own room; only the table names them all.
std::optional<Trouvaille> ChercherSingletonNu(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherSingletonCache(const GrilleMasques&, const OptionsTechniques&);

namespace {

using N = NiveauTechnique;

const std::array Table = {
    RangTechnique{"Singleton nu", N::Facile, ChercherSingletonNu, "Aucun singleton nu sur la grille."},
    RangTechnique{"Singleton caché", N::Moyen, ChercherSingletonCache, "Aucun singleton caché sur la grille."},
};

}  // namespace

std::span<const RangTechnique> TableDesTechniques() { return Table; }

const RangTechnique* TechniqueNommee(const char* nom) {
  for (const RangTechnique& r : Table)
    if (std::strcmp(r.nom, nom) == 0) return &r;
  return nullptr;
}

std::optional<Trouvaille> PremiereTrouvaille(const GrilleMasques& grille, const OptionsTechniques& options,
                                             NiveauTechnique plafond) {
  for (const RangTechnique& r : Table) {
    if (r.niveau > plafond) continue;
    if (auto t = r.chercher(grille, options)) return t;
  }
  return std::nullopt;
}

ResultatEchelle AppliquerLEchelle(GrilleMasques grille, const OptionsTechniques& options, NiveauTechnique plafond) {
  ResultatEchelle r;
  while (!grille.Finie() && !grille.Bloquee()) {
    int rang = 0;
    std::optional<Trouvaille> t;
    for (; rang < static_cast<int>(Table.size()) && Table[rang].niveau <= plafond; ++rang)
      if ((t = Table[rang].chercher(grille, options))) break;
    if (!t || !t->Progresse()) break;
    if (rang > r.plusDur) r.plusDur = rang, r.niveau = Table[rang].niveau;
    Appliquer(grille, *t);
  }
  r.finie = grille.Finie();
  return r;
}

}  // namespace quadrillo
