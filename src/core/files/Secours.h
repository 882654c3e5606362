// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery copy of a game in progress, kept while the problem is modified
// so that a crash or a power cut costs a few seconds of play at most. It is a
// snapshot's 81 cell lines, then a line "[Quadrillo secours]" and what the
// grid belongs to: the problem's file names, whether a correction was under
// way, the random problem it was drawn as (when it was), and the comment in
// memory, given with its length in bytes. A last line
// "[Fin du secours]" closes it, so that a copy cut short anywhere is seen.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "program/Partie.h"
#include "files/FormatGrille.h"

namespace quadrillo {

inline constexpr std::string_view EnteteSecours = "[Quadrillo secours]";
inline constexpr std::string_view FinSecours = "[Fin du secours]";

struct Secours {
  CasesGrille cases{};
  std::string NomFichierDeBase;
  std::string NomFichierATraiter;
  bool CorrectionDemandee = false;
  // The random problem on the grid as the window words it (its level and
  // date), which names the problem at its first save; empty: none.
  std::string hasard;
  std::string MemoireMemo;
};

// The copy of the grid and names as they stand. A name holding a line break
// cannot be written on one line: the copy then names no file, and the game
// comes back as a new problem rather than under a wrong name.
std::string TexteDeSecours(const Partie& partie, std::string_view hasard = {});

// The copy read back; nothing for a text that is not a whole copy, which the
// caller sets aside: missing lines, no header, an unknown field, a line break
// other than CR LF, a comment of another length, no end line or bytes after
// it. Copies written before the length and the end line are refused too: a
// whole one cannot be told from one cut inside its comment.
std::optional<Secours> LireSecours(std::string_view texte);

// Puts the copy back: the cells redrawn, the names and the comment, the
// problem counted as modified, the cursor on the first cell that is not a
// given. The cells must exist.
void RestaurerSecours(Partie& partie, const Secours& secours);

}  // namespace quadrillo
