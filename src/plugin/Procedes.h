// SPDX-License-Identifier: GPL-3.0-or-later
// The three site parsers and the dispatch on the site title. Each takes the
// page text, the caller's answer buffer and its last index, and writes the
// whole answer (see Reponse.h); none reads outside the page or keeps state.
#pragma once

#include <cstdint>
#include <string_view>

namespace glaneur {

inline constexpr std::string_view titreESudoku = "e-sudoku";
inline constexpr std::string_view titreLeSudokuLObs = "lesudokulobs";
inline constexpr std::string_view titreProgrammeTv = "programmetv";

inline constexpr std::string_view messTitreNonTrouve = "Titre du site non trouvé";
inline constexpr std::string_view messPageInconnueESudoku = "page web sudoku inconnue";
inline constexpr std::string_view messPageInconnue = "Page web sudoku inconnue";
inline constexpr std::string_view messCaseNonTrouvee = "case non trouvée";
inline constexpr std::string_view messGridGameNonTrouve = "tableau grid-Game non trouvé";

void PROCEDEESUDOKU(std::string_view CODESOURCE, unsigned char* REPONSE, std::int64_t lastIndex);
void PROCEDELESUDOKULOBS(std::string_view CODESOURCE, unsigned char* REPONSE, std::int64_t lastIndex);
void PROCEDEPROGRAMMETV(std::string_view CODESOURCE, unsigned char* REPONSE, std::int64_t lastIndex);

// Chooses the parser whose site title equals TITRE exactly; any other title
// gets the failure answer "Titre du site non trouvé".
void ChargerGrille(std::string_view CODESOURCE, std::string_view TITRE, unsigned char* REPONSE,
                   std::int64_t lastIndex);

}  // namespace glaneur
