// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store seen as keys holding named, typed values: the
// Windows registry on Windows, an INI file of our own elsewhere. Value names
// are compared without regard to case. A read gives nothing when the value is
// missing, has another type or cannot be read; the caller then keeps its
// default. No operation throws.

#include <cstdint>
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

  // Begins one settings operation: a file shared by running copies is locked
  // and read afresh, so that the operation sees what another copy wrote.
  virtual bool Debuter() { return true; }
  // Ends it: a file-backed store writes the values written since, and only
  // those, into the file as it is now, then lets other copies in.
  virtual bool Valider() { return true; }
};

}  // namespace quadrillo
