// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store seen as keys holding named, typed values: the
// Windows registry on Windows, an INI file of our own elsewhere. Value names
// are compared without regard to case. A read gives nothing when the value is
// missing, has another type or cannot be read; the caller then keeps its
// default. No operation throws.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quadrillo {

inline constexpr const char* CleQuadrillo = "Software\\Quadrillo";
inline constexpr const char* CleTouches = "Software\\Quadrillo\\Touches";

class MagasinReglages {
 public:
  virtual ~MagasinReglages() = default;

  // Whether there is a store at all: only its absence is a first use.
  virtual bool Existe() { return CleExiste(CleQuadrillo); }
  virtual bool CleExiste(const std::string& cle) = 0;
  // Creates the key when missing; false when the store refuses.
  virtual bool CreerCle(const std::string& cle) = 0;
  virtual bool ValeurExiste(const std::string& cle, const std::string& nom) = 0;

  virtual std::optional<std::int32_t> LireEntier(const std::string& cle, const std::string& nom) = 0;
  virtual std::optional<bool> LireBooleen(const std::string& cle, const std::string& nom) = 0;
  virtual std::optional<std::string> LireChaine(const std::string& cle, const std::string& nom) = 0;

  // Writes into an existing key; false when the store refuses.
  virtual bool EcrireEntier(const std::string& cle, const std::string& nom, std::int32_t valeur) = 0;
  virtual bool EcrireBooleen(const std::string& cle, const std::string& nom, bool valeur) = 0;
  virtual bool EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) = 0;

  // Begins an operation that writes back what it reads: a file shared by
  // running copies is locked and read afresh, so that the operation sees
  // what another copy wrote and no copy writes in between. False when the
  // lock could not be taken: the reads still answer, but the operation's
  // writes are given up at Valider.
  virtual bool Debuter() { return true; }
  // Ends an operation, or a run of plain writes: a file-backed store takes
  // the lock (when Debuter did not), puts the values written since, and only
  // those, into the file as it is now, and writes the file only when one of
  // them changed; then lets other copies in. False when the writes were
  // given up (the lock or the write refused); they are not kept.
  virtual bool Valider() { return true; }

  // Called when writes are given up because another running copy kept the
  // store locked past the wait, so that the player can be told.
  std::function<void()> SurVerrouOccupe;
};

}  // namespace quadrillo
