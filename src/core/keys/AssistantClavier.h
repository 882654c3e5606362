// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard configuration wizard: the player presses each of the 36 keys
// twice, in a fixed order, and the codes are collected for the key settings.
// The state outlives the window; the window feeds it key codes and shows the
// prompt and echo it holds. It never talks to the player itself: a message to
// raise comes back from the key press.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/Reglages.h"

namespace quadrillo {

inline constexpr int LastTouche = 35;  // last entry
inline constexpr int FirstPave = 22;   // first keypad entry
inline constexpr int NbInvites = LastTouche + 1;

// The prompt of each entry, in the order they are asked.
extern const std::array<std::string_view, NbInvites> TabloInvites;

inline constexpr std::string_view messQuestionPave = "Votre clavier possède-t-il un pavé numérique ? (o/n)";
inline constexpr std::string_view messConfigTerminee = "Merci, c'est Terminé : vous pouvez fermer la fenêtre !";
inline constexpr std::string_view messPaveNonNumerique = "Le pavé n'est pas en numérique : appuyez sur Verr Num";
inline constexpr std::string_view messFrappesDifferentes = "Erreur : les deux frappes ne sont pas identiques";

// A key already given to another action: the message names that action
// ("la touche 1 (clavier normal)").
std::string messToucheDejaPrise(int entree);

// Key codes the wizard reads for themselves.
inline constexpr std::uint16_t ToucheEchap = 27;  // leaves the wizard, never learnt
inline constexpr std::uint16_t ToucheO = 79;
inline constexpr std::uint16_t ToucheInser = 45;
inline constexpr std::uint16_t ToucheVerNum = 144;

struct AssistantClavier {
  bool AppelPave = false;     // the keypad question waits for its answer
  bool PresencePave = false;  // the player said the keyboard has a keypad
  // The collected codes; never cleared, so that an entry keeps its code until
  // a later run collects it again.
  std::array<std::uint16_t, NbInvites> CCTouches{};
  // Which entries some run of this program run collected: only those are
  // copied into the settings.
  std::array<bool, NbInvites> Recueillies{};
  // The keys the settings give each entry before this run: those of the
  // entries this run does not ask stay in force and must not be given twice.
  std::array<std::uint16_t, NbInvites> Actuelles{};
  std::int32_t ToucheActive = 0;
  std::uint16_t ToucheProvisoire = 0;
  bool DeuxiemeFois = false;
  std::string Affiche;  // the entry's prompt, with " taper" or " retaper"

  // What the window shows: the prompt and, right of it, the echo.
  std::string Invite;
  std::string Echo;

  // Before the window opens: the keys the settings hold now.
  void ReleverTouches(const Reglages& r);

  // The window opens: the keypad question, echo "?", nothing collected yet.
  void FormActivate();

  // One key press (a Windows virtual-key code, modifiers left out). Returns
  // the message to raise, or empty. Num Lock never counts as an entry; Shift,
  // Ctrl, Alt and Caps Lock pressed alone, Escape (the window closes on it)
  // and a key without a code are not keys at all. A first press of a key this
  // run gave another entry, or that an entry this run does not ask keeps, is
  // refused and the entry asked again. Once finished, nothing changes any more.
  std::string FormKeyDown(std::uint16_t Key);

  // Whether this run has collected no entry yet.
  bool RienRecueilli() const { return AppelPave || ToucheActive == 0; }

  // The run reached its end: after entry 21 without a keypad, after 35 with one.
  bool Termine() const;
};

// Copies each collected entry of CCTouches into its key setting. Entries no
// run has collected leave their settings as they are; toucheBidon is never
// touched.
void AppliquerCCTouches(const AssistantClavier& a, Reglages& r);

// The key setting that entry receives (0..LastTouche).
std::uint16_t& ReglageDeLEntree(Reglages& r, int entree);

}  // namespace quadrillo
