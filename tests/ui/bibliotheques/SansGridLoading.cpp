// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in that exports something, but not gridLoading.
#if defined(_WIN32)
#define EXPORTE __declspec(dllexport)
#else
#define EXPORTE __attribute__((visibility("default")))
#endif

extern "C" EXPORTE int gridLoadingAbsente() { return 0; }
