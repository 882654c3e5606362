// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read-only checks over the 81 cells. None of them changes the grid; the
// commands built on them return the text the main window shows.

#include <cstdint>
#include <optional>
#include <string>

#include "program/Partie.h"

namespace quadrillo {

// Result codes of VerifierTermine.
inline constexpr std::int32_t TermineOui = 0;
inline constexpr std::int32_t ErreurNonTermine = 1;     // a cell is empty or holds several digits
inline constexpr std::int32_t ErreurPasLaSolution = 2;  // a unit lacks a digit

// True when an open cell has exactly one possible digit left, struck-out
// digits counted (a cell with none left does not count).
bool RechercherSiYaDesSequentiels(const Partie& partie);

// Columns 0..8, then rows, then sectors; the first failing unit decides.
std::int32_t VerifierTermine(const Partie& partie);

// The first cell (0..80) showing more than one digit, or nothing.
std::optional<int> CntlCasesOntUnSeulChiffre(const Partie& partie);
// "Case LigRColC contient trop de chiffres" for that cell, rows and columns from 1.
std::string MessageTropDeChiffres(int LaCase);

// False when a value repeats among the singles of a row, column or sector.
bool CntlPasDoublonsChiffres(const Partie& partie);

// The checks made before saving a problem just entered or corrected: one digit
// per cell first, then no duplicates. The message that stops the save, or nothing.
std::optional<std::string> CntlAvantEnregistrement(const Partie& partie);

// "Cases solubles séquentiellement ?": messSequentiels or messAucunSequentiel, whatever
// VerifSequentiels says; never nothing, so the command always answers.
std::optional<std::string> InfoSequentiel(const Partie& partie);

// "Vérifier fin de partie": the text for VerifierTermine's answer.
std::string MessageVerifTermine(std::int32_t resultat);
std::string VerifierFinDePartie(const Partie& partie);

}  // namespace quadrillo
