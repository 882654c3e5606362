// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Nouveau problème au hasard": a problem of the level asked, made from a
// random full grid by taking givens away two by two, each cell with its
// mirror through the centre, as long as the problem keeps one solution and
// the aids of its level still finish it.

#include <cstdint>
#include <filesystem>
#include <string>

#include "board/CompteSolutions.h"
#include "puzzles/NiveauProbleme.h"

namespace quadrillo {

// The givens (0 elsewhere) of a problem with exactly one solution whose level,
// by NoterProbleme, is niveau; symmetric about the centre cell. The same
// graine always gives the same problem.
ValeursGrille ProblemeAuHasard(Niveau niveau, std::uint64_t graine);

// The name offered at the first save: "Hasard-" level "-" date "-" n, n the
// smallest number from 1 for which no such problem file is in dossier.
std::string NomProposeHasard(Niveau niveau, int annee, int mois, int jour, const std::filesystem::path& dossier);

}  // namespace quadrillo
