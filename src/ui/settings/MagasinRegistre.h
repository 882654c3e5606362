// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current user's registry, through QSettings' native format. Integers and
// booleans are written as DWORD values so that existing stores stay readable.

#include <string>
#include <utility>

#include "settings/MagasinReglages.h"

namespace quadrillo {

class MagasinRegistre : public MagasinReglages {
 public:
  // The keys are found under racine: the current user's hive, or a key of
  // it that stands for one (the tests' own).
  explicit MagasinRegistre(std::string racine = "HKEY_CURRENT_USER") : racine_(std::move(racine)) {}

  bool CleExiste(const std::string& cle) override;
  bool CreerCle(const std::string& cle) override;
  bool ValeurExiste(const std::string& cle, const std::string& nom) override;
  std::optional<std::int32_t> LireEntier(const std::string& cle, const std::string& nom) override;
  std::optional<bool> LireBooleen(const std::string& cle, const std::string& nom) override;
  std::optional<std::string> LireChaine(const std::string& cle, const std::string& nom) override;
  bool EcrireEntier(const std::string& cle, const std::string& nom, std::int32_t valeur) override;
  bool EcrireBooleen(const std::string& cle, const std::string& nom, bool valeur) override;
  bool EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) override;

 private:
  std::string racine_;
};

}  // namespace quadrillo
