// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/AssistantClavier.h"

namespace quadrillo {

const std::array<std::string_view, NbInvites> TabloInvites{
    "Veuillez taper la touche 1 (clavier normal)",
    "Veuillez taper la touche 2 (clavier normal)",
    "Veuillez taper la touche 3 (clavier normal)",
    "Veuillez taper la touche 4 (clavier normal)",
    "Veuillez taper la touche 5 (clavier normal)",
    "Veuillez taper la touche 6 (clavier normal)",
    "Veuillez taper la touche 7 (clavier normal)",
    "Veuillez taper la touche 8 (clavier normal)",
    "Veuillez taper la touche 9 (clavier normal)",
    "Veuillez taper la touche 0 (clavier normal)",
    "Veuillez taper la touche + (clavier normal)",
    "Veuillez taper la touche RetourArrière(BackSpace)",
    "Veuillez taper la touche Tabulation(tab)",
    "Veuillez taper la touche Flèche gauche (clavier normal)",
    "Veuillez taper la touche Flèche vers le haut (clavier normal)",
    "Veuillez taper la touche Flèche à droite (clavier normal)",
    "Veuillez taper la touche Flèche vers le bas (clavier normal)",
    "Veuillez taper la touche Suppr (clavier normal)",
    "Veuillez taper la touche slash(/) (clavier normal)",
    "Veuillez taper la touche X(=touche moins de secours) (clavier normal)",
    "Veuillez taper la touche N_Tuples (; par exemple) (clavier normal)",
    "Veuillez taper la touche Surbrillance (! en AZERTY, ' en QWERTY) (clavier normal)",
    "Veuillez taper la touche 0 (pavé numérique)",
    "Veuillez taper la touche 1 (pavé numérique)",
    "Veuillez taper la touche 2 (pavé numérique)",
    "Veuillez taper la touche 3 (pavé numérique)",
    "Veuillez taper la touche 4 (pavé numérique)",
    "Veuillez taper la touche 5 (pavé numérique)",
    "Veuillez taper la touche 6 (pavé numérique)",
    "Veuillez taper la touche 7 (pavé numérique)",
    "Veuillez taper la touche 8 (pavé numérique)",
    "Veuillez taper la touche 9 (pavé numérique)",
    "Veuillez taper la touche + (pavé numérique)",
    "Veuillez taper la touche - (pavé numérique)",
    "Veuillez taper la touche slash(/) (pavé numérique)",
    "Veuillez taper la touche Suppr (pavé numérique)",
};

namespace {

// Replaces the first occurrence of avant by apres, case-sensitively.
std::string Remplacer(std::string texte, std::string_view avant, std::string_view apres) {
  const size_t i = texte.find(avant);
  if (i != std::string::npos) texte.replace(i, avant.size(), apres);
  return texte;
}

// Shift, Ctrl and Alt (AltGr included) and Caps Lock arrive on their own
// before the key they change; a key the platform gives no code has none to
// learn. None of them is a key the player means to teach.
// Escape leaves the wizard: learnt, it would stop the key it replaced.
bool PasUneTouche(std::uint16_t k) {
  return k == 0 || k == 16 || k == 17 || k == 18 || k == 20 || k == ToucheEchap;
}

}  // namespace

std::string messToucheDejaPrise(int entree) {
  // The prompt less "Veuillez taper " names the action.
  const std::string action(TabloInvites[static_cast<size_t>(entree)].substr(15));
  return "Cette touche est déjà celle de " + action + " : veuillez en taper une autre";
}

void AssistantClavier::ReleverTouches(const Reglages& r) {
  Reglages copie = r;
  for (int i = 0; i < NbInvites; ++i) Actuelles[static_cast<size_t>(i)] = ReglageDeLEntree(copie, i);
}

namespace {

// The entry, other than the one asked, that already holds the key k.
int EntreeDeLaTouche(const AssistantClavier& a, std::uint16_t k) {
  for (int i = 0; i < a.ToucheActive; ++i)
    if (a.CCTouches[static_cast<size_t>(i)] == k) return i;
  if (!a.PresencePave)
    for (int i = FirstPave; i <= LastTouche; ++i)
      if (a.Actuelles[static_cast<size_t>(i)] == k) return i;
  return -1;
}

}  // namespace

void AssistantClavier::FormActivate() {
  AppelPave = true;
  ToucheActive = 0;
  DeuxiemeFois = false;
  Invite = messQuestionPave;
  Echo = "?";
}

bool AssistantClavier::Termine() const {
  return !AppelPave && ((ToucheActive == FirstPave && !PresencePave) || ToucheActive > LastTouche);
}

std::string AssistantClavier::FormKeyDown(std::uint16_t Key) {
  if (PasUneTouche(Key)) return {};
  if (AppelPave) {
    // The answer's echo ("O" or "N") gives way at once to the first prompt's "?".
    PresencePave = Key == ToucheO;
    AppelPave = false;
    ToucheActive = 0;
    Affiche = TabloInvites[0];
    Invite = Affiche;
    Echo = "?";
    DeuxiemeFois = false;
    return {};
  }
  if (Key == ToucheVerNum || Termine()) return {};
  if (!DeuxiemeFois) {
    // With Num Lock off the keypad's 0 sends Insert.
    if (ToucheActive == FirstPave && Key == ToucheInser) return std::string(messPaveNonNumerique);
    if (const int prise = EntreeDeLaTouche(*this, Key); prise >= 0) return messToucheDejaPrise(prise);
    ToucheProvisoire = Key;
    DeuxiemeFois = true;
    Affiche = Remplacer(Affiche, " taper", " retaper");
    Invite = Affiche;
    Echo = std::to_string(Key);
    return {};
  }
  DeuxiemeFois = false;
  if (Key != ToucheProvisoire) {
    Affiche = Remplacer(Affiche, " retaper", " taper");
    Invite = Affiche;
    Echo = "?";
    return std::string(messFrappesDifferentes);
  }
  const auto i = static_cast<size_t>(ToucheActive);
  CCTouches[i] = Key;
  Recueillies[i] = true;
  ++ToucheActive;
  if (Termine()) {
    Invite = messConfigTerminee;
    Echo.clear();
  } else {
    Affiche = TabloInvites[static_cast<size_t>(ToucheActive)];
    Invite = Affiche;
    Echo = "?";
  }
  return {};
}

std::uint16_t& ReglageDeLEntree(Reglages& r, int entree) {
  using Membre = std::uint16_t Reglages::*;
  // Entries 0..21, the main keyboard, in the order they are asked.
  static constexpr std::array<Membre, FirstPave> principal{
      &Reglages::touche1,     &Reglages::touche2,      &Reglages::touche3,       &Reglages::touche4,
      &Reglages::touche5,     &Reglages::touche6,      &Reglages::touche7,       &Reglages::touche8,
      &Reglages::touche9,     &Reglages::touche0,      &Reglages::TouchePlus,    &Reglages::touchebksp,
      &Reglages::touchetab,   &Reglages::toucheflgch,  &Reglages::toucheflht,    &Reglages::touchefldr,
      &Reglages::toucheflbas, &Reglages::touchesuppr,  &Reglages::ToucheSlash,   &Reglages::toucheX,
      &Reglages::ToucheN_Tuples, &Reglages::ToucheSurbrillance};
  // Entries 32..35, after the keypad digits.
  static constexpr std::array<Membre, 4> finPave{&Reglages::TouchePlusPad, &Reglages::ToucheMoinsPad,
                                                  &Reglages::ToucheSlashPad, &Reglages::ToucheSupprPad};
  if (entree < FirstPave) return r.*principal[static_cast<size_t>(entree)];
  if (entree < FirstPave + 10) return r.touchepad[static_cast<size_t>(entree - FirstPave)];
  return r.*finPave[static_cast<size_t>(entree - FirstPave - 10)];
}

void AppliquerCCTouches(const AssistantClavier& a, Reglages& r) {
  for (int i = 0; i < NbInvites; ++i)
    if (a.Recueillies[static_cast<size_t>(i)]) ReglageDeLEntree(r, i) = a.CCTouches[static_cast<size_t>(i)];
}

}  // namespace quadrillo
