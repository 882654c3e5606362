// SPDX-License-Identifier: GPL-3.0-or-later
// Loops over the markers of a pass have a fixed count: unrolled, their
// constants stay in registers.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define GLANEUR_DEROULER _Pragma("GCC unroll 8")
#else
#define GLANEUR_DEROULER
#endif
