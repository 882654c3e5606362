// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/Processus.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace quadrillo {

#ifdef _WIN32

std::uint32_t NumeroDeProcessus() { return static_cast<std::uint32_t>(GetCurrentProcessId()); }

bool ProcessusVivant(std::uint32_t numero) {
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(numero));
  if (!h) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool vivant = !GetExitCodeProcess(h, &code) || code == STILL_ACTIVE;
  CloseHandle(h);
  return vivant;
}

#else

std::uint32_t NumeroDeProcessus() { return static_cast<std::uint32_t>(getpid()); }

bool ProcessusVivant(std::uint32_t numero) {
  if (numero == 0 || numero > static_cast<std::uint32_t>(INT32_MAX)) return false;
  return kill(static_cast<pid_t>(numero), 0) == 0 || errno != ESRCH;
}

#endif

}  // namespace quadrillo
