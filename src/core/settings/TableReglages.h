// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every stored setting, declared once: one table per store key, in the order
// the store writes them. A row gives the field of Reglages and its type, its
// default (the named constant and its value), its name in the store and what
// bounds a value read back. The struct, the defaults, the reading and writing,
// the reset to defaults and the range checks are all made from these rows, so
// a new setting is one row.
//
// A table is a list of rows, each one of these, expanded by its user:
//   R(type, field, default constant, default value, store name, bound)
//       one value; bound: BorneReglage
//   L(list type, field, default constant, default value, store base name, first index, bound)
//       one value per element, stored as the base name and the index, from
//       the first index on (element 0 of the small-digit places is unused)
//   T(type, field, default constant, default value, store name, group, size bound)
//   TL(list type, field, default constant, default value, store base name, first index, group, size bound)
//       the same for the window, grid, font-size and digit-metric settings:
//       group (GroupeTaille) and size bound (BorneTaille) say how they are
//       checked and copied as a set (MetriquesChiffres.h)
//   G(type, field, store name), GL(list type, field, store base name)
//       no default of their own: the last folder and the recent files, kept
//       when the others go back to their defaults

#include <array>
#include <cstdint>
#include <string>

namespace quadrillo {

// Colours are 0x00BBGGRR values, red in the low byte.
using TCouleur = std::uint32_t;

inline constexpr int NbMRU = 6;

// Index 0 is unused: small digit d sits at element d.
using PlacesChiffres = std::array<int, 10>;
using PlacesCurseurX = std::array<int, 4>;
using PlacesCurseurY = std::array<int, 3>;
using TouchesPave = std::array<std::uint16_t, 10>;
using ListeMRU = std::array<std::string, NbMRU>;

// What a value read from the store must be to be taken; outside, the
// setting keeps what it holds.
enum class BorneReglage {
  Libre,    // any value of its type
  Couleur,  // a 0x00BBGGRR colour: no bit above the blue byte
  Touche,   // a key code, 0 to 65535
};

// clang-format off
#define QUADRILLO_REGLAGES_PRINCIPAUX(R, L, T, TL, G, GL) \
  G(std::string, CheminProblemes, "CheminDefaut") \
  /* Colours. The n-tuple colours contrast at least 3:1 with the white cell. */ \
  R(TCouleur, CouleurGrand, DfltCouleurGrand, 32768, "CouleurGrand", BorneReglage::Couleur) \
  R(TCouleur, CouleurPetit, DfltCouleurPetit, 16711680, "CouleurPetit", BorneReglage::Couleur) \
  R(TCouleur, CouleurFixe, DfltCouleurFixe, 0, "CouleurFixe", BorneReglage::Couleur) \
  R(TCouleur, CouleurSurbrillance, DfltCouleurSurbrillance, 255, "CouleurSurbrillance", BorneReglage::Couleur) \
  R(TCouleur, CouleurTuple1, DfltCouleurTuple1, 33280, "CouleurTuple1", BorneReglage::Couleur) \
  R(TCouleur, CouleurNonTuple, DfltCouleurNonTuple, 8487297, "CouleurNonTuple", BorneReglage::Couleur) \
  R(TCouleur, CouleurTuple2, DfltCouleurTuple2, 26316, "CouleurTuple2", BorneReglage::Couleur) \
  R(TCouleur, CouleurTuple3, DfltCouleurTuple3, 8421376, "CouleurTuple3", BorneReglage::Couleur) \
  R(TCouleur, CouleurTuple4, DfltCouleurTuple4, 16711935, "CouleurTuple4", BorneReglage::Couleur) \
  R(TCouleur, CouleurHorsJeu, DfltCouleurHorsJeu, 0, "CouleurHorsJeu", BorneReglage::Couleur) \
  /* A struck-out digit, drawn faint in its slot: a light grey. */ \
  R(TCouleur, CouleurBarre, DfltCouleurBarre, 12632256, "CouleurBarre", BorneReglage::Couleur) \
  /* Window and grid sizes. */ \
  T(int, DimCase, DftDimCase, 52, "DimCase", GroupeTaille::Grille, BorneTaille::Grille) \
  T(int, TailleHorizontaleForm, DftTailleHorizontaleForm, 551, "TailleHorizontaleForm", GroupeTaille::Grille, \
    BorneTaille::Grille) \
  T(int, TailleVerticaleForm, DftTailleVerticaleForm, 555, "TailleVerticaleForm", GroupeTaille::Grille, \
    BorneTaille::Grille) \
  T(int, dimBord, DftDimBord, 3, "DimBord", GroupeTaille::Grille, BorneTaille::Grille) \
  T(int, dimBordRight, DftDimBordRight, 2, "DimBordRight", GroupeTaille::Grille, BorneTaille::Grille) \
  T(int, dimEtroit, DftDimEtroit, 2, "DimEtroit", GroupeTaille::Grille, BorneTaille::Grille) \
  T(int, dimLarge, DftDimLarge, 5, "DimLarge", GroupeTaille::Grille, BorneTaille::Grille) \
  /* The two digit fonts and their metrics. */ \
  R(std::string, PoliceGrandCaracteres, DfltPoliceGrandCaracteres, "Arial", "NomPoliceGrand", BorneReglage::Libre) \
  R(std::string, PolicePetitCaracteres, DfltPolicePetitCaracteres, "Arial Black", "NomPolicePetit", \
    BorneReglage::Libre) \
  T(int, TailPolicePetit, DfltTailPolicePetit, 10, "TaillePolicepetit", GroupeTaille::Petits, \
    BorneTaille::TaillePolice) \
  T(int, TailPoliceGrand, DfltTailPoliceGrand, 30, "TaillePoliceGrand", GroupeTaille::Grand, \
    BorneTaille::TaillePolice) \
  R(bool, BoldPetit, DfltBoldPetit, false, "BoldPetit", BorneReglage::Libre) \
  R(bool, BoldGrand, DfltBoldGrand, false, "BoldGrand", BorneReglage::Libre) \
  T(int, SizeXPetitChiffre, DfltSizeXPetitChiffre, 7, "SizeXPetitChiffre", GroupeTaille::Petits, BorneTaille::Mesure) \
  T(int, SizeYPetitChiffre, DfltSizeYPetitChiffre, 16, "SizeYPetitChiffre", GroupeTaille::Petits, BorneTaille::Mesure) \
  T(int, SizeXGrandChiffre, DfltSizeXGrandChiffre, 22, "SizeXGrandChiffre", GroupeTaille::Grand, BorneTaille::Mesure) \
  T(int, SizeYGrandChiffre, DfltSizeYGrandChiffre, 45, "SizeYGrandChiffre", GroupeTaille::Grand, BorneTaille::Mesure) \
  TL(PlacesChiffres, PosXChiffre, DfltPosXChiffre, (PlacesChiffres{0, 5, 20, 35, 5, 20, 35, 5, 20, 35}), \
     "PosXChiffre", 1, GroupeTaille::Petits, BorneTaille::Point) \
  TL(PlacesChiffres, PosYChiffre, DfltPosYChiffre, (PlacesChiffres{0, 2, 2, 2, 18, 18, 18, 36, 36, 36}), \
     "PosYChiffre", 1, GroupeTaille::Petits, BorneTaille::Point) \
  T(int, CntrXPetitChiffreG, DfltCntrXPetitChiffreG, 8, "CntrXPetitChiffreG", GroupeTaille::Petits, \
    BorneTaille::Place) \
  T(int, CntrXPetitChiffreM, DfltCntrXPetitChiffreM, 23, "CntrXPetitChiffreM", GroupeTaille::Petits, \
    BorneTaille::Place) \
  T(int, CntrXPetitChiffreD, DfltCntrXPetitChiffreD, 38, "CntrXPetitChiffreD", GroupeTaille::Petits, \
    BorneTaille::Place) \
  TL(PlacesCurseurX, PosXPetitCurs, DfltPosXPetitCurs, (PlacesCurseurX{3, 19, 35, 46}), "PosXPetitCurs", 0, \
     GroupeTaille::Petits, BorneTaille::Place) \
  TL(PlacesCurseurY, PosYPetitCurs, DfltPosYPetitCurs, (PlacesCurseurY{2, 17, 32}), "PosYPetitCurs", 0, \
     GroupeTaille::Petits, BorneTaille::Place) \
  T(int, PosXGrandChiffre, DfltPosXGrandChiffre, 14, "PosXGrandChiffre", GroupeTaille::Grand, BorneTaille::Point) \
  T(int, PosYGrandChiffre, DfltPosYGrandChiffre, 2, "PosYGrandChiffre", GroupeTaille::Grand, BorneTaille::Point) \
  T(int, CntrXGrandChiffre, DfltCntrXGrandChiffre, 26, "CntrXGrandChiffre", GroupeTaille::Grand, BorneTaille::Place) \
  T(int, PosXGrandCurs0, DfltPosXGrandCurs0, 7, "PosXGrandCurs0", GroupeTaille::Grand, BorneTaille::Place) \
  T(int, PosXGrandCurs1, DfltPosXGrandCurs1, 43, "PosXGrandCurs1", GroupeTaille::Grand, BorneTaille::Place) \
  T(int, PosYGrandCurs, DfltPosYGrandCurs, 2, "PosYGrandCurs", GroupeTaille::Grand, BorneTaille::Place) \
  T(int, HauteurGrandCurs, DfltHauteurGrandCurs, 44, "HauteurGrandCurs", GroupeTaille::Grand, BorneTaille::Hauteur) \
  T(int, HauteurPetitCurs, DfltHauteurPetitCurs, 18, "HauteurPetitCurs", GroupeTaille::Petits, BorneTaille::Hauteur) \
  GL(ListeMRU, MRU, "MRU") \
  /* Switches and the column letters. */ \
  R(bool, VerifSequentiels, DfltVerifSequentiels, true, "VerifSequentiels", BorneReglage::Libre) \
  R(bool, AfficherlettresChiffres, DfltAfficherlettresChiffres, false, "AffLettresChiffres", BorneReglage::Libre) \
  R(int, EspaceLettreAvecGrille, DfltEspaceLettresAvecGrilles, 1, "EspaceLettreGrille", BorneReglage::Libre) \
  /* Print layout, in printer device units. */ \
  R(int, PrtLargeurTotale, DftPrtLargeurTotale, 3208, "PrtLargeurTotale", BorneReglage::Libre) \
  R(int, PrtTraitEpais, DftPrtTraitEpais, 28, "PrtTraitEpais", BorneReglage::Libre) \
  R(int, PrtTraitFin, DftPrtTraitFin, 12, "PrtTraitFin", BorneReglage::Libre) \
  R(int, PrtLargeurCase, DftPrtLargeurCase, 336, "PrtLargeurCase", BorneReglage::Libre) \
  R(std::string, PrtPolice, DftPrtPolice, "Arial", "PrtPolice", BorneReglage::Libre) \
  R(int, PrtFont_Taille_Pb, DftPrtFont_Taille_Pb, 16, "PrtFont_Taille_Pb", BorneReglage::Libre) \
  R(int, PrtFont_Taille_Petit, DftPrtFont_Taille_Petit, 12, "PrtFont_Taille_Petit", BorneReglage::Libre) \
  R(int, PrtFont_Taille_Grand, DftPrtFont_Taille_Grand, 36, "PrtFont_Taille_Grand", BorneReglage::Libre) \
  R(int, PrtMargeHaute, DftPrtMargeHaute, 2070, "PrtMargeHaute", BorneReglage::Libre) \
  R(int, PrtTop_Nom_Pb, DftPrtTop_Nom_Pb, 1610, "PrtTop_Nom_Pb", BorneReglage::Libre)

// Key codes (Windows virtual-key codes): the keys of a standard keyboard, so
// that the grid plays before the wizard has run. The digit row is coded by
// physical key, so AZERTY and QWERTY alike; 253 is a code no key sends.
#define QUADRILLO_REGLAGES_TOUCHES(R, L) \
  R(std::uint16_t, touchebksp, dfttouchebksp, 8, "Touchebksp", BorneReglage::Touche) \
  R(std::uint16_t, touchetab, dfttouchetab, 9, "Touchetab", BorneReglage::Touche) \
  R(std::uint16_t, toucheflgch, dfttoucheflgch, 37, "Toucheflgch", BorneReglage::Touche) \
  R(std::uint16_t, toucheflht, dfttoucheflht, 38, "Toucheflht", BorneReglage::Touche) \
  R(std::uint16_t, touchefldr, dfttouchefldr, 39, "Touchefldr", BorneReglage::Touche) \
  R(std::uint16_t, toucheflbas, dfttoucheflbas, 40, "Toucheflbas", BorneReglage::Touche) \
  R(std::uint16_t, touchesuppr, dfttouchesuppr, 46, "Touchesuppr", BorneReglage::Touche) \
  R(std::uint16_t, touche0, dfttouche0, 48, "Touche0", BorneReglage::Touche) \
  R(std::uint16_t, touche1, dfttouche1, 49, "Touche1", BorneReglage::Touche) \
  R(std::uint16_t, touche2, dfttouche2, 50, "Touche2", BorneReglage::Touche) \
  R(std::uint16_t, touche3, dfttouche3, 51, "Touche3", BorneReglage::Touche) \
  R(std::uint16_t, touche4, dfttouche4, 52, "Touche4", BorneReglage::Touche) \
  R(std::uint16_t, touche5, dfttouche5, 53, "Touche5", BorneReglage::Touche) \
  R(std::uint16_t, touche6, dfttouche6, 54, "Touche6", BorneReglage::Touche) \
  R(std::uint16_t, touche7, dfttouche7, 55, "Touche7", BorneReglage::Touche) \
  R(std::uint16_t, touche8, dfttouche8, 56, "Touche8", BorneReglage::Touche) \
  R(std::uint16_t, touche9, dfttouche9, 57, "Touche9", BorneReglage::Touche) \
  L(TouchesPave, touchepad, dfttouchepad, (TouchesPave{96, 97, 98, 99, 100, 101, 102, 103, 104, 105}), "Touchepad", \
    0, BorneReglage::Touche) \
  R(std::uint16_t, TouchePlusPad, dftTouchePlusPad, 107, "Touchepluspad", BorneReglage::Touche) \
  R(std::uint16_t, ToucheMoinsPad, dftToucheMoinsPad, 109, "Touchemoinspad", BorneReglage::Touche) \
  R(std::uint16_t, ToucheSlashPad, dftToucheSlashPad, 111, "Toucheslashpad", BorneReglage::Touche) \
  R(std::uint16_t, ToucheSupprPad, dftToucheSupprPad, 110, "ToucheSupprPad", BorneReglage::Touche) \
  R(std::uint16_t, TouchePlus, dftTouchePlus, 187, "Toucheplus", BorneReglage::Touche) \
  R(std::uint16_t, ToucheSlash, dftToucheSlash, 191, "ToucheSlash", BorneReglage::Touche) \
  R(std::uint16_t, toucheX, dftToucheX, 88, "ToucheX", BorneReglage::Touche) \
  R(std::uint16_t, ToucheN_Tuples, dftToucheN_Tuples, 190, "ToucheN_Tuples", BorneReglage::Touche) \
  R(std::uint16_t, ToucheSurbrillance, dftToucheSurbrillance, 223, "ToucheSurbrillance", BorneReglage::Touche) \
  R(std::uint16_t, toucheBidon, dfttoucheBidon, 253, "ToucheBidon", BorneReglage::Touche)
// clang-format on

}  // namespace quadrillo
