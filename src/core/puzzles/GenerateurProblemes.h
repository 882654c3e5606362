// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Nouveau problème au hasard": a problem of the level asked, made from a
// random full grid by taking givens away two by two, each cell with its
// mirror through the centre, as long as the problem keeps one solution and
// the aids of its level still finish it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "board/CompteSolutions.h"
#include "puzzles/NiveauProbleme.h"

namespace quadrillo {

// When a generation stops short: a flag another thread may raise, and a time
// past which the level counts as out of reach.
struct ArretGeneration {
  const std::atomic<bool>* annule = nullptr;  // none: never cancelled
  std::chrono::steady_clock::time_point limite = std::chrono::steady_clock::time_point::max();
};

struct ProblemeGenere {
  enum class Issue { Fait, Annule, HorsDelai };
  Issue issue = Issue::Fait;
  ValeursGrille grille{};  // the givens, when Fait
  NoteProbleme note;       // their rating, when Fait
};

// The givens (0 elsewhere) of a problem with exactly one solution whose level,
// by NoterProbleme over niveaux, is niveau; symmetric about the centre cell.
// The same graine always gives the same problem.
ProblemeGenere GenererProbleme(const DefinitionNiveau& niveau, std::uint64_t graine, const ArretGeneration& arret,
                               std::span<const DefinitionNiveau> niveaux = NiveauxStandard());

// The same without a limit, for a level known to be reachable.
ValeursGrille ProblemeAuHasard(const DefinitionNiveau& niveau, std::uint64_t graine,
                               std::span<const DefinitionNiveau> niveaux = NiveauxStandard());

// The name offered at the first save: "Hasard-" level "-" date "-" n, n the
// smallest number from 1 for which no such problem file is in dossier.
std::string NomProposeHasard(const DefinitionNiveau& niveau, int annee, int mois, int jour,
                             const std::filesystem::path& dossier);

}  // namespace quadrillo
