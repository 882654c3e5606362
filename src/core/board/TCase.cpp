// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/TCase.h"

#include <algorithm>
#include <utility>

#include "board/DescriptionCase.h"

namespace quadrillo {

namespace {
// Keeps one cell's digits, struck-out digits and per-digit colour codes, applies the player's keys
// to them and repaints the cell's picture. A typical edit erases the cursor bar, changes the
// strings, marks the problem modified, writes a journal entry, redraws through fonctionAfficher,
// then moves the stored point and shows the bar again. Set_Cursor snaps that point to an allowed
// bar position and writes it to the state shared by the cells; the erasing and arrow keys read it
// back to know which digit is meant. The environment must supply settings and cursor state, while
// the journal and the modified callback may be left out.
bool EstChiffre(char c) { return c >= '1' && c <= '9'; }
}  // namespace

// NumCase must fit in a byte, because Journaliser narrows it to std::uint8_t for the journal.
TCase::TCase(std::unique_ptr<ImageCase> Img, int NumCase, EnvironnementCase env)
    : Img_(std::move(Img)), NumeroDeCase_(NumCase), env_(std::move(env)) {
  Img_->Remplir(CouleurBlanc);
  Decrire();
}

TCase::~TCase() = default;

bool TCase::Dans(const std::string& inTablo, char chiffre) { return inTablo.find(chiffre) != std::string::npos; }

// Keypad code 97 gives 97 - 48 = 49, the character '1'; a key below 96 passes through as it is.
// The result may be no digit at all, so AddChar and InvaliderChiffre test it with EstChiffre
// before storing it.
char TCase::ChiffreDeTouche(std::uint16_t key) {
  return static_cast<char>(key >= 96 ? key - 48 : key);
}

void TCase::Modifie() {
  if (env_.Set_Modifie) env_.Set_Modifie();
}

void TCase::Decrire() { Img_->Decrire(DescriptionCase(Afficher, Ignorer, Fixe)); }

void TCase::Journaliser(TypeDefaire type, char chiffre) {
  if (env_.journal) {
    // While the journal replays, the entry is skipped and the flag is then lowered, so one raised
    // flag covers one journalled edit and the next one records itself again.
    if (!env_.journal->EnTrainDeDefaire())
      env_.journal->FillDefaire(type, static_cast<std::uint8_t>(chiffre), static_cast<std::uint8_t>(NumeroDeCase_), {});
    env_.journal->SetEnTrainDeDefaire(false);
  }
}

// Gives every digit the standard code so that both strings have the same length. It neither
// redraws nor journals: the caller does that when needed.
void TCase::SetAfficher(const std::string& st) {
  Afficher = st;
  Couleur.assign(st.size(), ColorStandard);
  Modifie();
}

void TCase::ModifAfficheEtCouleur(const std::string& Af, const std::string& Cf) {
  Afficher = Af;
  Couleur = Cf;
  Modifie();
}

// Rebuilds both strings together so that each code stays with its digit: '5' put into "137" with
// codes "020" gives "1357" with "0200". Afficher must be in ascending order and not hold c yet,
// which the callers check; missing codes are filled in as standard.
void TCase::Inserer(char c) {
  std::string af, co;
  size_t i = 0;
  for (; i < Afficher.size() && Afficher[i] < c; ++i) {
    af += Afficher[i];
    co += i < Couleur.size() ? Couleur[i] : ColorStandard;
  }
  af += c;
  co += ColorStandard;
  for (; i < Afficher.size(); ++i) {
    af += Afficher[i];
    co += i < Couleur.size() ? Couleur[i] : ColorStandard;
  }
  Afficher = std::move(af);
  Couleur = std::move(co);
}

void TCase::AddChar(std::uint16_t Key) {
  Set_Cursor(false);
  const char c = ChiffreDeTouche(Key);
  // Only 1..9 can be drawn; anything else would corrupt the cell.
  if (!EstChiffre(c) || Dans(Ignorer, c) || Dans(Afficher, c)) {
    Set_Cursor(true);
    return;
  }
  Inserer(c);
  Modifie();
  Journaliser(DfrAddChar, c);
  fonctionAfficher();
  const Reglages& r = R();
  if (Afficher.size() == 1) {
    CoordX = r.PosXGrandCurs1;
    CoordY = r.PosYGrandCurs;
  } else {
    // Puts the bar just right of the new digit in the 3 by 3 layout: for 5, column (5 - 1) % 3 + 1
    // = 2 and row (5 - 1) / 3 = 1.
    const int n = c - '0';
    CoordX = r.PosXPetitCurs[(n - 1) % 3 + 1];
    CoordY = r.PosYPetitCurs[(n - 1) / 3];
  }
  Set_Cursor(true);
}

// Leaves the cursor to its caller. A digit that is not shown changes nothing and records nothing,
// but the cell is still redrawn.
void TCase::DelChar(char ch) {
  const auto p = Afficher.find(ch);
  if (p != std::string::npos) {
    Afficher.erase(p, 1);
    if (p < Couleur.size()) Couleur.erase(p, 1);
    // An emptied cell cannot remain a given.
    if (Afficher.empty()) Fixe = false;
    Modifie();
    Journaliser(DfrDelChar, ch);
  }
  fonctionAfficher();
}

// The digit to erase is found from the shared cursor state, so the bar must be in this cell when
// this is called.
void TCase::GestEffacement(std::uint16_t key) {
  if (Afficher.empty()) return;
  const Reglages& r = R();
  const EtatCurseur& cur = *env_.curseur;
  const bool retour = key == 8;
  if (Afficher.size() == 1) {
    if ((retour && cur.cX == r.PosXGrandCurs0) || (!retour && cur.cX == r.PosXGrandCurs1)) return;
    Set_Cursor(false);
    DelChar(Afficher[0]);
    Set_Cursor(true);
    return;
  }
  // Both indices are taken before Set_Cursor rewrites the state that cur refers to.
  const int ix = GetIndiceCurseurX(cur.cX);
  const int iy = GetIndiceCurseurY(cur.CY);
  if (retour) {
    if (ix == 0 && iy == 0) return;
    Set_Cursor(false);
    // The digit left of the bar: column 2, row 1 gives 3 + 2 = 5. In column 0 it is the last digit
    // of the row above, so row 1 gives 3 and the bar goes up beside it.
    DelChar(static_cast<char>('0' + 3 * iy + ix));
    if (ix >= 1) {
      CoordX = r.PosXPetitCurs[ix - 1];
    } else {
      CoordX = r.PosXPetitCurs[2];
      CoordY = r.PosYPetitCurs[iy - 1];
    }
  } else {
    if (ix == 3 && iy == 2) return;
    Set_Cursor(false);
    // The digit right of the bar: column 1, row 1 gives 3 + 1 + 1 = 5. From column 3 of row 0 it
    // is 4, the first of the next row, and the bar lands after it.
    DelChar(static_cast<char>('0' + 3 * iy + ix + 1));
    if (ix <= 2) {
      CoordX = r.PosXPetitCurs[ix + 1];
    } else {
      CoordX = r.PosXPetitCurs[1];
      CoordY = r.PosYPetitCurs[iy + 1];
    }
  }
  Set_Cursor(true);
}

void TCase::InvaliderChiffre(std::uint16_t key) {
  Set_Cursor(false);
  const char c = ChiffreDeTouche(key);
  if (EstChiffre(c)) {
    // A digit not shown is struck out too, but only one taken off the display marks the problem
    // modified and enters the journal.
    if (!Dans(Ignorer, c)) Ignorer += c;
    const auto p = Afficher.find(c);
    if (p != std::string::npos) {
      Afficher.erase(p, 1);
      if (p < Couleur.size()) Couleur.erase(p, 1);
      Modifie();
      Journaliser(DfrInvalidChar, c);
      fonctionAfficher();
    }
    Decrire();  // the struck-out digits changed even when nothing is redrawn
  }
  Set_Cursor(true);
}

void TCase::RevaliderChiffre(std::uint16_t key, std::string NonVus) {
  Set_Cursor(false);
  const char c = ChiffreDeTouche(key);
  const auto p = Ignorer.find(c);
  if (p == std::string::npos) {
    Set_Cursor(true);
    return;
  }
  // This must come before the redraw, which skips candidates found in Ignorer. It is also why
  // NonVus is a copy: a reference to Ignorer would no longer contain c in the test below.
  Ignorer.erase(p, 1);
  if (Dans(Afficher, c)) {
    // Shown already (an aid put it back): it is only no longer struck out.
    fonctionAfficher();
  } else if (Dans(NonVus, c)) {
    Inserer(c);
    Modifie();
    Journaliser(DfrRevalideChar, c);
    fonctionAfficher();
  }
  Decrire();
  Set_Cursor(true);
}

void TCase::mettreEnSurbrillance(std::uint16_t Key) {
  if (Afficher.size() == 1) return;
  const char c = ChiffreDeTouche(Key);
  for (size_t i = 0; i < Afficher.size(); ++i) {
    const char code = c != '0' && Afficher[i] == c ? ColorSurbrillance : ColorStandard;
    if (i < Couleur.size()) Couleur[i] = code; else Couleur += code;
  }
  // Drops codes left over from a longer digit string.
  Couleur.resize(Afficher.size(), ColorStandard);
  fonctionAfficher();
}

void TCase::mettreEnSurbrillance(const std::array<char, 9>& Chiffres, bool DoiventSeuls) {
  if (Afficher.size() == 1) return;
  // Stops at the first NUL or, with nine digits chosen, at the end of the array, so no terminator
  // is needed.
  const std::string choisis(Chiffres.data(), std::find(Chiffres.begin(), Chiffres.end(), '\0'));
  std::string codes(Afficher.size(), ColorStandard);
  if (!choisis.empty() && choisis[0] != '0') {
    if (DoiventSeuls) {
      // With 2 and 5 chosen, a cell showing "259" stays plain here, whereas the other mode gives
      // it the codes "110".
      const bool tousChoisis = std::all_of(Afficher.begin(), Afficher.end(), [&](char d) { return Dans(choisis, d); });
      if (tousChoisis) codes.assign(Afficher.size(), ColorSurbrillance);
    } else {
      for (size_t i = 0; i < Afficher.size(); ++i)
        if (Dans(choisis, Afficher[i])) codes[i] = ColorSurbrillance;
    }
  }
  Couleur = std::move(codes);
  fonctionAfficher();
}

TCouleur TCase::CouleurDuCode(char code) const {
  const Reglages& r = R();
  switch (code) {
    case ColorSurbrillance: return r.CouleurSurbrillance;
    case ColorTuple1: return r.CouleurTuple1;
    case ColorNonTuple: return r.CouleurNonTuple;
    case ColorTuple2: return r.CouleurTuple2;
    case ColorTuple3: return r.CouleurTuple3;
    case ColorTuple4: return r.CouleurTuple4;
    case ColorHorsjeu: return r.CouleurHorsJeu;
    default: return r.CouleurPetit;
  }
}

void TCase::fonctionAfficher() {
  // One picture from the fill on: an image that has it already shows it as is.
  Img_->Debut();
  DessinerChiffres();
  Img_->Fin();
}

void TCase::DessinerChiffres() {
  Img_->Remplir(CouleurBlanc);
  Decrire();
  const Reglages& r = R();
  // A single digit fills the cell, so struck-out digits are not drawn beside it.
  if (Afficher.size() == 1) {
    if (!EstChiffre(Afficher[0])) return;
    Img_->Texte(r.PosXGrandChiffre, r.PosYGrandChiffre, Afficher[0],
                Police{r.PoliceGrandCaracteres, r.TailPoliceGrand, r.BoldGrand},
                Fixe ? r.CouleurFixe : r.CouleurGrand);
    return;
  }
  // The candidates, then the struck-out digits in their own slots, faint, so
  // that the player sees what was struck before restoring it.
  std::array<Glyphe, 18> glyphes;
  size_t nb = 0;
  for (size_t i = 0; i < Afficher.size() && nb < 9; ++i) {
    const char d = Afficher[i];
    // A digit both shown and struck out is left to the second loop, so it is drawn once, as
    // struck.
    if (!EstChiffre(d) || Dans(Ignorer, d)) continue;
    const char code = i < Couleur.size() ? Couleur[i] : ColorStandard;
    glyphes[nb++] = {r.PosXChiffre[d - '0'], r.PosYChiffre[d - '0'], d, CouleurDuCode(code)};
  }
  // Glyphs from this index on are struck out and get a stroke. At most nine candidates come before
  // it, and the second loop stops at the array's size.
  const size_t premierBarre = nb;
  for (const char d : Ignorer)
    if (EstChiffre(d) && nb < glyphes.size()) glyphes[nb++] = {r.PosXChiffre[d - '0'], r.PosYChiffre[d - '0'], d, r.CouleurBarre};
  if (nb == 0) return;
  Img_->Textes(std::span<const Glyphe>(glyphes.data(), nb),
               Police{r.PolicePetitCaracteres, r.TailPolicePetit, r.BoldPetit});
  // The stroke runs through the middle of the digit, a pixel past each side.
  for (size_t i = premierBarre; i < nb; ++i) {
    const Glyphe& g = glyphes[i];
    const int y = g.y + r.SizeYPetitChiffre * 11 / 20;
    // The end point is left out: a digit 6 wide at x = 10 is crossed from 9 to 16.
    Img_->Ligne(g.x - 1, y, g.x + r.SizeXPetitChiffre + 1, y, r.CouleurBarre);
  }
}

void TCase::Set_Cursor(bool OnOff) {
  const Reglages& r = R();
  EtatCurseur& cur = *env_.curseur;
  // Position and height are recomputed from the digit count and stored point even when erasing, so
  // erase before changing either, or the white line misses the old bar.
  cur.cHauteur = Afficher.size() <= 1 ? r.HauteurGrandCurs : r.HauteurPetitCurs;
  if (Afficher.empty()) {
    cur.cX = r.CntrXGrandChiffre;
    cur.CY = r.PosYGrandCurs;
  } else if (Afficher.size() == 1) {
    cur.cX = CoordX <= r.CntrXGrandChiffre ? r.PosXGrandCurs0 : r.PosXGrandCurs1;
    cur.CY = r.PosYGrandCurs;
  } else {
    if (CoordX < r.CntrXPetitChiffreG) cur.cX = r.PosXPetitCurs[0];
    else if (CoordX < r.CntrXPetitChiffreM) cur.cX = r.PosXPetitCurs[1];
    else if (CoordX < r.CntrXPetitChiffreD) cur.cX = r.PosXPetitCurs[2];
    else cur.cX = r.PosXPetitCurs[3];
    if (CoordY < r.PosYPetitCurs[1]) cur.CY = r.PosYPetitCurs[0];
    else if (CoordY < r.PosYPetitCurs[2]) cur.CY = r.PosYPetitCurs[1];
    else cur.CY = r.PosYPetitCurs[2];
  }
  Img_->Ligne(cur.cX, cur.CY, cur.cX, cur.CY + cur.cHauteur, OnOff ? CouleurNoir : CouleurBlanc);
  if (OnOff) Img_->Activer();
}

void TCase::Set_Coordonnees(int X, int Y) {
  CoordX = X;
  CoordY = Y;
}

void TCase::GestCurseur(std::uint16_t Key) {
  if (Afficher.empty()) return;
  const Reglages& r = R();
  const EtatCurseur& cur = *env_.curseur;
  if (Afficher.size() == 1) {
    if (Key == 37 && cur.cX == r.PosXGrandCurs1) {
      Set_Cursor(false);
      CoordX = r.PosXGrandCurs0;
      CoordY = r.PosYGrandCurs;
      Set_Cursor(true);
    } else if (Key == 39 && cur.cX == r.PosXGrandCurs0) {
      Set_Cursor(false);
      CoordX = r.PosXGrandCurs1;
      CoordY = r.PosYGrandCurs;
      Set_Cursor(true);
    }
    return;
  }
  const int ix = GetIndiceCurseurX(cur.cX);
  const int iy = GetIndiceCurseurY(cur.CY);
  int nx = ix, ny = iy;
  switch (Key) {
    case 37: nx = ix - 1; break;
    case 38: ny = iy - 1; break;
    case 39: nx = ix + 1; break;
    case 40: ny = iy + 1; break;
    default: return;
  }
  // Three digits a row leave four bar columns, 0 to 3. A move past an edge is ignored, without
  // wrapping.
  if (nx < 0 || nx > 3 || ny < 0 || ny > 2) return;
  Set_Cursor(false);
  if (nx != ix) CoordX = r.PosXPetitCurs[nx];
  if (ny != iy) CoordY = r.PosYPetitCurs[ny];
  Set_Cursor(true);
}

// Exact comparison works because Set_Cursor stores only positions taken from the settings; any
// other value counts as the last column.
int TCase::GetIndiceCurseurX(int Curseur) const {
  const Reglages& r = R();
  if (Curseur == r.PosXPetitCurs[0]) return 0;
  if (Curseur == r.PosXPetitCurs[1]) return 1;
  if (Curseur == r.PosXPetitCurs[2]) return 2;
  return 3;
}

int TCase::GetIndiceCurseurY(int Curseur) const {
  const Reglages& r = R();
  if (Curseur == r.PosYPetitCurs[0]) return 0;
  if (Curseur == r.PosYPetitCurs[1]) return 1;
  return 2;
}

// Changes no cell state, so the next redraw's fill wipes the line out.
void TCase::Barrer() { Img_->Ligne(0, 25, 25, 0, CouleurRouge); }

}  // namespace quadrillo
