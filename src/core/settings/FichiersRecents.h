// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent-file list: six full paths, entry 0 the most recent, an empty
// entry holding no file.

#include <array>
#include <string>

#include "settings/Reglages.h"

namespace quadrillo {

using ListeMRU = std::array<std::string, NbMRU>;

// Puts fichier at the top. A file already in the list (same text exactly)
// moves up without a duplicate; a new one pushes the last entry out.
void PlacerEnTeteMRU(ListeMRU& MRU, const std::string& fichier);

}  // namespace quadrillo
