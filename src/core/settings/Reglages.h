// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every preference of the program with its default. The rest of the program
// reads these fields directly; the store (StockageReglages.h) copies them to
// and from the per-user settings store.

#include <array>
#include <cstdint>
#include <string>

namespace quadrillo {

// Colours are 0x00BBGGRR values, red in the low byte.
using TCouleur = std::uint32_t;

// Colours, fonts, digit metrics, switches.
inline constexpr TCouleur DfltCouleurGrand = 32768;
inline constexpr TCouleur DfltCouleurPetit = 16711680;
inline constexpr TCouleur DfltCouleurFixe = 0;
inline constexpr TCouleur DfltCouleurSurbrillance = 255;
inline constexpr TCouleur DfltCouleurTuple1 = 65280;
inline constexpr TCouleur DfltCouleurNonTuple = 8487297;
inline constexpr TCouleur DfltCouleurTuple2 = 42495;
inline constexpr TCouleur DfltCouleurTuple3 = 16776960;
inline constexpr TCouleur DfltCouleurTuple4 = 16711935;
inline constexpr TCouleur DfltCouleurHorsJeu = 0;
inline constexpr const char* DfltPoliceGrandCaracteres = "Arial";
inline constexpr const char* DfltPolicePetitCaracteres = "Arial Black";
inline constexpr int DfltTailPolicePetit = 10;
inline constexpr int DfltTailPoliceGrand = 30;
inline constexpr bool DfltBoldPetit = false;
inline constexpr bool DfltBoldGrand = false;
inline constexpr int DfltSizeXPetitChiffre = 7;
inline constexpr int DfltSizeYPetitChiffre = 16;
inline constexpr int DfltSizeXGrandChiffre = 22;
inline constexpr int DfltSizeYGrandChiffre = 45;
// Index 0 is unused: small digit d sits at element d.
inline constexpr std::array<int, 10> DfltPosXChiffre{0, 5, 20, 35, 5, 20, 35, 5, 20, 35};
inline constexpr std::array<int, 10> DfltPosYChiffre{0, 2, 2, 2, 18, 18, 18, 36, 36, 36};
inline constexpr int DfltCntrXPetitChiffreG = 8;
inline constexpr int DfltCntrXPetitChiffreM = 23;
inline constexpr int DfltCntrXPetitChiffreD = 38;
inline constexpr std::array<int, 4> DfltPosXPetitCurs{3, 19, 35, 46};
inline constexpr std::array<int, 3> DfltPosYPetitCurs{2, 17, 32};
inline constexpr int DfltPosXGrandChiffre = 14;
inline constexpr int DfltPosYGrandChiffre = 2;
inline constexpr int DfltCntrXGrandChiffre = 26;
inline constexpr int DfltPosXGrandCurs0 = 7;
inline constexpr int DfltPosXGrandCurs1 = 43;
inline constexpr int DfltPosYGrandCurs = 2;
inline constexpr int DfltHauteurGrandCurs = 44;
inline constexpr int DfltHauteurPetitCurs = 18;
inline constexpr bool DfltVerifSequentiels = true;
inline constexpr bool DfltAfficherlettresChiffres = false;
inline constexpr int DfltEspaceLettresAvecGrilles = 1;

// Window and grid sizes, print layout.
inline constexpr int DftDimCase = 52;
inline constexpr int DftTailleHorizontaleForm = 551;
inline constexpr int DftTailleVerticaleForm = 555;
inline constexpr int DftDimBord = 3;
inline constexpr int DftDimBordRight = 2;
inline constexpr int DftDimEtroit = 2;
inline constexpr int DftDimLarge = 5;
inline constexpr int DftPrtLargeurTotale = 3208;
inline constexpr int DftPrtTraitEpais = 28;
inline constexpr int DftPrtTraitFin = 12;
inline constexpr int DftPrtLargeurCase = 336;
inline constexpr const char* DftPrtPolice = "Arial";
inline constexpr int DftPrtFont_Taille_Pb = 16;
inline constexpr int DftPrtFont_Taille_Petit = 12;
inline constexpr int DftPrtFont_Taille_Grand = 36;
inline constexpr int DftPrtMargeHaute = 2070;
inline constexpr int DftPrtTop_Nom_Pb = 1610;

// Key codes (Windows virtual-key codes): the keys of a standard keyboard, so
// that the grid plays before the wizard has run. The digit row is coded by
// physical key, so AZERTY and QWERTY alike.
inline constexpr std::uint16_t dfttouchebksp = 8;
inline constexpr std::uint16_t dfttouchetab = 9;
inline constexpr std::uint16_t dfttoucheflgch = 37;
inline constexpr std::uint16_t dfttoucheflht = 38;
inline constexpr std::uint16_t dfttouchefldr = 39;
inline constexpr std::uint16_t dfttoucheflbas = 40;
inline constexpr std::uint16_t dfttouchesuppr = 46;
inline constexpr std::uint16_t dfttouche0 = 48;
inline constexpr std::uint16_t dfttouche1 = 49;
inline constexpr std::uint16_t dfttouche2 = 50;
inline constexpr std::uint16_t dfttouche3 = 51;
inline constexpr std::uint16_t dfttouche4 = 52;
inline constexpr std::uint16_t dfttouche5 = 53;
inline constexpr std::uint16_t dfttouche6 = 54;
inline constexpr std::uint16_t dfttouche7 = 55;
inline constexpr std::uint16_t dfttouche8 = 56;
inline constexpr std::uint16_t dfttouche9 = 57;
inline constexpr std::uint16_t dfttouchepad0 = 96;  // keypad 0..9 are 96..105
inline constexpr std::uint16_t dftTouchePlusPad = 107;
inline constexpr std::uint16_t dftToucheMoinsPad = 109;
inline constexpr std::uint16_t dftToucheSlashPad = 111;
inline constexpr std::uint16_t dftToucheSupprPad = 110;
inline constexpr std::uint16_t dftTouchePlus = 187;
inline constexpr std::uint16_t dftToucheSlash = 191;
inline constexpr std::uint16_t dftToucheX = 88;
inline constexpr std::uint16_t dftToucheN_Tuples = 190;
inline constexpr std::uint16_t dftToucheSurbrillance = 223;
inline constexpr std::uint16_t dfttoucheBidon = 253;

inline constexpr int NbMRU = 6;

struct Reglages {
  std::string CheminProblemes;
  TCouleur CouleurGrand = DfltCouleurGrand;
  TCouleur CouleurPetit = DfltCouleurPetit;
  TCouleur CouleurFixe = DfltCouleurFixe;
  TCouleur CouleurSurbrillance = DfltCouleurSurbrillance;
  TCouleur CouleurTuple1 = DfltCouleurTuple1;
  TCouleur CouleurNonTuple = DfltCouleurNonTuple;
  TCouleur CouleurTuple2 = DfltCouleurTuple2;
  TCouleur CouleurTuple3 = DfltCouleurTuple3;
  TCouleur CouleurTuple4 = DfltCouleurTuple4;
  TCouleur CouleurHorsJeu = DfltCouleurHorsJeu;
  int DimCase = DftDimCase;
  int TailleHorizontaleForm = DftTailleHorizontaleForm;
  int TailleVerticaleForm = DftTailleVerticaleForm;
  int dimBord = DftDimBord;
  int dimBordRight = DftDimBordRight;
  int dimEtroit = DftDimEtroit;
  int dimLarge = DftDimLarge;
  std::string PoliceGrandCaracteres = DfltPoliceGrandCaracteres;
  std::string PolicePetitCaracteres = DfltPolicePetitCaracteres;
  int TailPolicePetit = DfltTailPolicePetit;
  int TailPoliceGrand = DfltTailPoliceGrand;
  bool BoldPetit = DfltBoldPetit;
  bool BoldGrand = DfltBoldGrand;
  int SizeXPetitChiffre = DfltSizeXPetitChiffre;
  int SizeYPetitChiffre = DfltSizeYPetitChiffre;
  int SizeXGrandChiffre = DfltSizeXGrandChiffre;
  int SizeYGrandChiffre = DfltSizeYGrandChiffre;
  std::array<int, 10> PosXChiffre = DfltPosXChiffre;
  std::array<int, 10> PosYChiffre = DfltPosYChiffre;
  int CntrXPetitChiffreG = DfltCntrXPetitChiffreG;
  int CntrXPetitChiffreM = DfltCntrXPetitChiffreM;
  int CntrXPetitChiffreD = DfltCntrXPetitChiffreD;
  std::array<int, 4> PosXPetitCurs = DfltPosXPetitCurs;
  std::array<int, 3> PosYPetitCurs = DfltPosYPetitCurs;
  int PosXGrandChiffre = DfltPosXGrandChiffre;
  int PosYGrandChiffre = DfltPosYGrandChiffre;
  int CntrXGrandChiffre = DfltCntrXGrandChiffre;
  int PosXGrandCurs0 = DfltPosXGrandCurs0;
  int PosXGrandCurs1 = DfltPosXGrandCurs1;
  int PosYGrandCurs = DfltPosYGrandCurs;
  int HauteurGrandCurs = DfltHauteurGrandCurs;
  int HauteurPetitCurs = DfltHauteurPetitCurs;
  std::array<std::string, NbMRU> MRU;
  bool VerifSequentiels = DfltVerifSequentiels;
  bool AfficherlettresChiffres = DfltAfficherlettresChiffres;
  int EspaceLettreAvecGrille = DfltEspaceLettresAvecGrilles;
  int PrtLargeurTotale = DftPrtLargeurTotale;
  int PrtTraitEpais = DftPrtTraitEpais;
  int PrtTraitFin = DftPrtTraitFin;
  int PrtLargeurCase = DftPrtLargeurCase;
  std::string PrtPolice = DftPrtPolice;
  int PrtFont_Taille_Pb = DftPrtFont_Taille_Pb;
  int PrtFont_Taille_Petit = DftPrtFont_Taille_Petit;
  int PrtFont_Taille_Grand = DftPrtFont_Taille_Grand;
  int PrtMargeHaute = DftPrtMargeHaute;
  int PrtTop_Nom_Pb = DftPrtTop_Nom_Pb;

  std::uint16_t touchebksp = dfttouchebksp;
  std::uint16_t touchetab = dfttouchetab;
  std::uint16_t toucheflgch = dfttoucheflgch;
  std::uint16_t toucheflht = dfttoucheflht;
  std::uint16_t touchefldr = dfttouchefldr;
  std::uint16_t toucheflbas = dfttoucheflbas;
  std::uint16_t touchesuppr = dfttouchesuppr;
  std::uint16_t touche0 = dfttouche0;
  std::uint16_t touche1 = dfttouche1;
  std::uint16_t touche2 = dfttouche2;
  std::uint16_t touche3 = dfttouche3;
  std::uint16_t touche4 = dfttouche4;
  std::uint16_t touche5 = dfttouche5;
  std::uint16_t touche6 = dfttouche6;
  std::uint16_t touche7 = dfttouche7;
  std::uint16_t touche8 = dfttouche8;
  std::uint16_t touche9 = dfttouche9;
  std::array<std::uint16_t, 10> touchepad{96, 97, 98, 99, 100, 101, 102, 103, 104, 105};
  std::uint16_t TouchePlusPad = dftTouchePlusPad;
  std::uint16_t ToucheMoinsPad = dftToucheMoinsPad;
  std::uint16_t ToucheSlashPad = dftToucheSlashPad;
  std::uint16_t ToucheSupprPad = dftToucheSupprPad;
  std::uint16_t TouchePlus = dftTouchePlus;
  std::uint16_t ToucheSlash = dftToucheSlash;
  std::uint16_t toucheX = dftToucheX;
  std::uint16_t ToucheN_Tuples = dftToucheN_Tuples;
  std::uint16_t ToucheSurbrillance = dftToucheSurbrillance;
  std::uint16_t toucheBidon = dfttoucheBidon;

  // Puts every stored setting back to its default, keeping the last folder and
  // the recent files (they have no default of their own).
  void RemettreDefauts();
};

}  // namespace quadrillo
