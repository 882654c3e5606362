// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the techniques and the hint hand back to the main window.

namespace quadrillo {

inline constexpr const char* messErreurGlissee = "Une erreur s'est glissée : la grille n'a plus de solution";
inline constexpr const char* messErreurEn = "L'erreur est en ";
inline constexpr const char* messErreursEn = "Les erreurs sont en ";
inline constexpr const char* messProblemeSansSolution = "Le problème lui-même n'a pas de solution.";
inline constexpr const char* messErreurDiffuse =
    "Aucune case n'est fausse à elle seule : ce sont plusieurs valeurs ensemble qui ne vont pas.";
inline constexpr const char* messAucuneTechnique = "Aucune technique de Quadrillo ne fait avancer la grille.";

}  // namespace quadrillo
