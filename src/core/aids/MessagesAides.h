// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the solving aids hand back to the main window, which shows each
// in a plain message box.

namespace quadrillo {

inline constexpr const char* messTermine = "Jeu terminé, c'est gagné !";
inline constexpr const char* messSequentiels = "Il reste des cases solubles séquentiellement";
// An aid refused by the preference: the same words, and how to lift the rule.
inline constexpr const char* messSequentielsInterdit =
    "Il reste des cases solubles séquentiellement.\nTrouvez-les d'abord, ou levez cette règle : menu Aide > "
    "Préférences, décochez « Interdire les actions s'il reste des cases solubles séquentiellement ».";
// A highlight on a grid without candidates would colour nothing.
inline constexpr const char* messSurbrillanceSansCandidats =
    "Aucune case ne montre encore de petits chiffres : la mise en évidence n'aurait rien à colorer.\nÉcrivez "
    "d'abord des candidats, par exemple avec Jeu > Calculer les TVP (petits chiffres).";
inline constexpr const char* messAucunSequentiel = "Aucune case n'est soluble séquentiellement.";
inline constexpr const char* messNonTermine = "Le problème n'est pas terminé";
inline constexpr const char* messPasLaSolution = "Ce n'est pas la bonne solution";
inline constexpr const char* messDoublons = "Il y a des doublons dans les lignes, les secteurs ou les colonnes";
inline constexpr const char* messCaseLig = "Case Lig";
inline constexpr const char* messCaseCol = "Col";
inline constexpr const char* messTropDeChiffres = " contient trop de chiffres";

}  // namespace quadrillo
