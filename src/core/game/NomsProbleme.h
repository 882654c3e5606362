// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names a transition changes before it knows whether its file can be
// read or written, kept so that a failure puts every one of them back.

#include <string>

#include "program/Partie.h"

namespace quadrillo {

struct NomsProbleme {
  std::string NomFichierDeBase, NomFichierATraiter, NomProbleme, CheminProblemes;

  static NomsProbleme De(const Partie& partie) {
    const EtatProgramme& e = partie.etat;
    return {e.NomFichierDeBase, e.NomFichierATraiter, e.NomProbleme, partie.reglages.CheminProblemes};
  }
  void Remettre(Partie& partie) const {
    EtatProgramme& e = partie.etat;
    e.NomFichierDeBase = NomFichierDeBase;
    e.NomFichierATraiter = NomFichierATraiter;
    e.NomProbleme = NomProbleme;
    partie.reglages.CheminProblemes = CheminProblemes;
  }
};

}  // namespace quadrillo
