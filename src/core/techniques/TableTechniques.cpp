// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/TableTechniques.h"

#include <array>
#include <cstring>

namespace quadrillo {

// Each search lives in a file of its own room; only the table names them all.
std::optional<Trouvaille> ChercherSingletonNu(const GrilleMasques&, const OptionsTechniques&);
// These hand-written declarations must match the definitions in name, parameters and namespace: a
// different signature would only declare another overload, and the link would fail.
std::optional<Trouvaille> ChercherSingletonCache(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherInteraction(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherPaireNue(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherPaireCachee(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherTripletNu(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherTripletCache(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherQuadrupletNu(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherQuadrupletCache(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherXWing(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherSwordfish(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherJellyfish(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherXYWing(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherXYZWing(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherWWing(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherSkyscraper(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherTwoStringKite(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherColoriage(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherRectangleUnique(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherBUG(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherChaineX(const GrilleMasques&, const OptionsTechniques&);
std::optional<Trouvaille> ChercherChaineXY(const GrilleMasques&, const OptionsTechniques&);

namespace {

using N = NiveauTechnique;

// The order is part of the logic: the levels must never go down from one row to the next, since
// AppliquerLEchelle stops at the first row above plafond, and a row's index serves as its
// difficulty in plusDur. The names are keys for TechniqueNommee, so they must stay distinct.
const std::array Table = {
    RangTechnique{"Singleton nu", N::Facile, ChercherSingletonNu, "Aucun singleton nu sur la grille."},
    RangTechnique{"Singleton caché", N::Moyen, ChercherSingletonCache, "Aucun singleton caché sur la grille."},
    RangTechnique{"Interaction bloc/ligne", N::Difficile, ChercherInteraction,
                  "Aucune interaction bloc/ligne sur la grille."},
    RangTechnique{"Paire nue", N::Difficile, ChercherPaireNue, "Aucune paire nue sur la grille."},
    RangTechnique{"Paire cachée", N::Difficile, ChercherPaireCachee, "Aucune paire cachée sur la grille."},
    RangTechnique{"Triplet nu", N::Difficile, ChercherTripletNu, "Aucun triplet nu sur la grille."},
    RangTechnique{"Triplet caché", N::Difficile, ChercherTripletCache, "Aucun triplet caché sur la grille."},
    RangTechnique{"Quadruplet nu", N::Difficile, ChercherQuadrupletNu, "Aucun quadruplet nu sur la grille."},
    RangTechnique{"Quadruplet caché", N::Difficile, ChercherQuadrupletCache, "Aucun quadruplet caché sur la grille."},
    RangTechnique{"X-Wing", N::TresDifficile, ChercherXWing, "Aucun X-Wing sur la grille."},
    RangTechnique{"Swordfish", N::TresDifficile, ChercherSwordfish, "Aucun Swordfish sur la grille."},
    RangTechnique{"Jellyfish", N::TresDifficile, ChercherJellyfish, "Aucun Jellyfish sur la grille."},
    RangTechnique{"XY-Wing", N::TresDifficile, ChercherXYWing, "Aucun XY-Wing sur la grille."},
    RangTechnique{"XYZ-Wing", N::TresDifficile, ChercherXYZWing, "Aucun XYZ-Wing sur la grille."},
    RangTechnique{"W-Wing", N::TresDifficile, ChercherWWing, "Aucun W-Wing sur la grille."},
    RangTechnique{"Skyscraper", N::TresDifficile, ChercherSkyscraper, "Aucun Skyscraper sur la grille."},
    RangTechnique{"Two-String Kite", N::TresDifficile, ChercherTwoStringKite, "Aucun Two-String Kite sur la grille."},
    RangTechnique{"Coloriage simple", N::TresDifficile, ChercherColoriage, "Aucun coloriage simple sur la grille."},
    RangTechnique{"Rectangle unique", N::Diabolique, ChercherRectangleUnique, "Aucun rectangle unique sur la grille."},
    RangTechnique{"BUG+1", N::Diabolique, ChercherBUG, "Aucun BUG+1 sur la grille."},
    RangTechnique{"Chaîne X", N::Diabolique, ChercherChaineX, "Aucune chaîne X sur la grille."},
    RangTechnique{"Chaîne XY", N::Diabolique, ChercherChaineXY, "Aucune chaîne XY sur la grille."},
};

}  // namespace

// A search need not know its place in the table: the name and level are stamped here, and an empty
// result passes through.
std::optional<Trouvaille> Lancer(const RangTechnique& r, const GrilleMasques& grille,
                                 const OptionsTechniques& options) {
  auto t = r.chercher(grille, options);
  // nom is a pointer, not a copy: the row's string must outlive the finding, as the literals of
  // Table do.
  if (t) t->nom = r.nom, t->niveau = r.niveau;
  return t;
}

std::span<const RangTechnique> TableDesTechniques() { return Table; }

// The match is on the exact bytes, capitals and accents included: "X-Wing" is found, "x-wing"
// gives nullptr. nom must not be null, as strcmp reads it.
const RangTechnique* TechniqueNommee(const char* nom) {
  for (const RangTechnique& r : Table)
    if (std::strcmp(r.nom, nom) == 0) return &r;
  return nullptr;
}

std::optional<Trouvaille> PremiereTrouvaille(const GrilleMasques& grille, const OptionsTechniques& options,
                                             NiveauTechnique plafond) {
  for (const RangTechnique& r : Table) {
    // Skips a row that is too hard instead of stopping, so this search does not lean on the levels
    // being sorted.
    if (r.niveau > plafond) continue;
    if (auto t = Lancer(r, grille, options)) return t;
  }
  return std::nullopt;
}

// grille is taken by value, so the caller's grid stays as it was while this one is filled step by
// step.
ResultatEchelle AppliquerLEchelle(GrilleMasques grille, const OptionsTechniques& options, NiveauTechnique plafond) {
  ResultatEchelle r;
  while (!grille.Finie() && !grille.Bloquee()) {
    // Each pass starts again from the simplest row, because one step taken by a hard technique may
    // open up a single.
    int rang = 0;
    std::optional<Trouvaille> t;
    // With plafond at Difficile, rows 0 to 8 are tried and X-Wing, row 9, ends the loop. t is
    // overwritten by each row, so it is empty when none found anything.
    for (; rang < static_cast<int>(Table.size()) && Table[rang].niveau <= plafond; ++rang)
      if ((t = Lancer(Table[rang], grille, options))) break;
    // A finding that changes nothing would come back the same on the next pass and the loop would
    // never end.
    if (!t || !t->Progresse()) break;
    // Keeps the highest row used, not the last: findings from rows 0, 3 and then 1 leave plusDur
    // at 3 and niveau at Difficile.
    if (rang > r.plusDur) r.plusDur = rang, r.niveau = Table[rang].niveau;
    Appliquer(grille, *t);
  }
  // False when the rows up to plafond ran out of progress before the last cell was filled.
  r.finie = grille.Finie();
  return r;
}

}  // namespace quadrillo
