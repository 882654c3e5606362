// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The little the file routines need to know about running programs: who we
// are, and whether the program that left a lock or a temporary file behind
// still runs.

#include <cstdint>

namespace quadrillo {

std::uint32_t NumeroDeProcessus();

// False only when the process is known to have ended; a process we cannot
// look at (another user's) counts as running.
bool ProcessusVivant(std::uint32_t numero);

// Whether that process runs and is a copy of this program, told by its
// executable's name where the system shows it (Linux); elsewhere, or when
// it cannot be told, any running process counts as one.
bool CopieDuProgrammeVivante(std::uint32_t numero);

}  // namespace quadrillo
