// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the grid: its digits, struck-out digits, colour codes, given
// flag and cursor point, the edits a player makes on it, and its drawing.
// A cell never talks to the player; edits never fail (an edit that does not
// apply leaves the cell as it was).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/ImageCase.h"
#include "settings/Reglages.h"
#include "board/JournalModifs.h"

namespace quadrillo {

// Colour codes, one per shown digit.
inline constexpr char ColorStandard = '0';
inline constexpr char ColorSurbrillance = '1';
inline constexpr char ColorTuple1 = '2';
inline constexpr char ColorNonTuple = '3';
inline constexpr char ColorTuple2 = '4';
inline constexpr char ColorTuple3 = '5';
inline constexpr char ColorTuple4 = '6';
inline constexpr char ColorHorsjeu = '7';

// Where the one visible cursor bar was last drawn or erased; shared by all cells.
struct EtatCurseur {
  int cX = 0;
  int CY = 0;
  int cHauteur = 0;
};

// What every cell shares with the main window.
struct EnvironnementCase {
  const Reglages* reglages = nullptr;
  EtatCurseur* curseur = nullptr;
  JournalModifs* journal = nullptr;
  std::function<void()> Set_Modifie;
};

class TCase {
 public:
  // The image is already placed and sized by the grid layout; it is painted white.
  TCase(std::unique_ptr<ImageCase> Img, int NumCase, EnvironnementCase env);
  TCase(const TCase&) = delete;
  TCase& operator=(const TCase&) = delete;
  virtual ~TCase();

  int NumeroDeCase() const { return NumeroDeCase_; }
  ImageCase& Img() { return *Img_; }

  const std::string& GetAfficher() const { return Afficher; }
  void SetAfficher(const std::string& st);  // codes reset to "0"; marks modified
  const std::string& GetCouleurs() const { return Couleur; }
  void SetCouleurs(const std::string& AValue) { Couleur = AValue; }
  const std::string& GetIgnorer() const { return Ignorer; }
  void SetIgnorer(const std::string& st) { Ignorer = st; }
  const std::string& ChiffresAIgnorer() const { return Ignorer; }
  bool GetFixe() const { return Fixe; }
  void SetFixe(bool fx) { Fixe = fx; }
  void ModifAfficheEtCouleur(const std::string& Af, const std::string& Cf);
  int GetCoordX() const { return CoordX; }
  int GetCoordY() const { return CoordY; }

  // Whether chiffre occurs in inTablo.
  static bool Dans(const std::string& inTablo, char chiffre);

  // Edits. Key is a key code: 96 and above is the keypad (96 -> '0'),
  // below it the character itself.
  void AddChar(std::uint16_t Key);
  void DelChar(char ch);
  void GestEffacement(std::uint16_t key);  // 8: before the cursor; other: after it
  void InvaliderChiffre(std::uint16_t key);
  // NonVus is taken by value: callers pass the cell's own struck-out digits.
  // A digit shown already is only taken off the struck-out digits.
  void RevaliderChiffre(std::uint16_t key, std::string NonVus);

  // Highlighting: recolours the small digits, never a single, and redraws;
  // the problem is not marked modified. Key: a digit character or a keypad
  // code (96..105); '0' clears.
  void mettreEnSurbrillance(std::uint16_t Key);
  // Chiffres: the chosen digits packed at the front, then NULs; '0' first clears.
  // DoiventSeuls: mark the cell only when it shows nothing but chosen digits.
  void mettreEnSurbrillance(const std::array<char, 9>& Chiffres, bool DoiventSeuls);

  // Display and cursor.
  void fonctionAfficher();
  void Set_Cursor(bool OnOff);
  void Set_Coordonnees(int X, int Y);
  void GestCurseur(std::uint16_t Key);  // 37 left, 38 up, 39 right, 40 down
  int GetIndiceCurseurX(int Curseur) const;
  int GetIndiceCurseurY(int Curseur) const;
  void Barrer();

 private:
  static char ChiffreDeTouche(std::uint16_t key);
  void Journaliser(TypeDefaire type, char chiffre);
  void Inserer(char c);
  void Modifie();
  void Decrire();
  // The fill and the digits of fonctionAfficher, between its brackets.
  void DessinerChiffres();
  TCouleur CouleurDuCode(char code) const;
  const Reglages& R() const { return *env_.reglages; }

  std::unique_ptr<ImageCase> Img_;
  int NumeroDeCase_;
  int CoordX = 0;
  int CoordY = 0;
  std::string Afficher;
  std::string Ignorer;
  std::string Couleur;
  bool Fixe = false;
  EnvironnementCase env_;
};

}  // namespace quadrillo
