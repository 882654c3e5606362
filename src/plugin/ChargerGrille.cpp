// SPDX-License-Identifier: GPL-3.0-or-later
#include "Procedes.h"
#include "Reponse.h"

namespace glaneur {

// Compares the title exactly with each known one and hands the page to that site's procedure. An
// unknown title still gets an answer: the failure message messTitreNonTrouve, written to REPONSE.
void ChargerGrille(std::string_view CODESOURCE, std::string_view TITRE, unsigned char* REPONSE,
                   std::int64_t lastIndex)
{
    if (TITRE == titreESudoku)
        PROCEDEESUDOKU(CODESOURCE, REPONSE, lastIndex);
    else if (TITRE == titreLeSudokuLObs)
        PROCEDELESUDOKULOBS(CODESOURCE, REPONSE, lastIndex);
    else if (TITRE == titreProgrammeTv)
        PROCEDEPROGRAMMETV(CODESOURCE, REPONSE, lastIndex);
    else
        Reponse(REPONSE, lastIndex).EcrireEchec(messTitreNonTrouve);
}

}  // namespace glaneur
