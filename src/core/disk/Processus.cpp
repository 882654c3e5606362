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
#include <fstream>
#include <string>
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

bool CopieDuProgrammeVivante(std::uint32_t numero) { return ProcessusVivant(numero); }

#else

std::uint32_t NumeroDeProcessus() { return static_cast<std::uint32_t>(getpid()); }

bool ProcessusVivant(std::uint32_t numero) {
  if (numero == 0 || numero > static_cast<std::uint32_t>(INT32_MAX)) return false;
  return kill(static_cast<pid_t>(numero), 0) == 0 || errno != ESRCH;
}

namespace {

// The executable's name as the kernel keeps it (its first 15 bytes); empty
// when it cannot be read.
std::string NomDuProgramme(const std::string& processus) {
  std::ifstream in("/proc/" + processus + "/comm");
  std::string nom;
  std::getline(in, nom);
  return nom;
}

}  // namespace

bool CopieDuProgrammeVivante(std::uint32_t numero) {
  if (!ProcessusVivant(numero)) return false;
  static const std::string moi = NomDuProgramme("self");
  if (moi.empty()) return true;  // no /proc here: nothing more can be told
  const std::string nom = NomDuProgramme(std::to_string(numero));
  // A process that ended meanwhile leaves no name: it is no copy either.
  return nom == moi || (nom.empty() && ProcessusVivant(numero));
}

#endif

}  // namespace quadrillo
