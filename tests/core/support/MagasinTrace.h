// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings store in memory that keeps every value and the order of the
// writes, for the routines that write to the store as a side effect.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "settings/MagasinReglages.h"

namespace quadrillo::test {

class MagasinTrace : public MagasinReglages {
 public:
  using Valeur = std::variant<std::int32_t, bool, std::string>;

  // With the main key, as after the first start.
  MagasinTrace() { cles[CleQuadrillo]; }

  bool CleExiste(const std::string& cle) override { return cles.count(cle) > 0; }
  bool CreerCle(const std::string& cle) override {
    cles[cle];
    return true;
  }
  bool ValeurExiste(const std::string& cle, const std::string& nom) override {
    return CleExiste(cle) && cles[cle].count(nom) > 0;
  }
  std::optional<std::int32_t> LireEntier(const std::string& c, const std::string& n) override {
    return Lire<std::int32_t>(c, n);
  }
  std::optional<bool> LireBooleen(const std::string& c, const std::string& n) override { return Lire<bool>(c, n); }
  std::optional<std::string> LireChaine(const std::string& c, const std::string& n) override {
    return Lire<std::string>(c, n);
  }
  bool EcrireEntier(const std::string& c, const std::string& n, std::int32_t v) override { return Ecrire(c, n, v); }
  bool EcrireBooleen(const std::string& c, const std::string& n, bool v) override { return Ecrire(c, n, v); }
  bool EcrireChaine(const std::string& c, const std::string& n, const std::string& v) override {
    return Ecrire(c, n, v);
  }
  bool Valider() override {
    ++validations;
    return !refuse;
  }

  std::string Chaine(const std::string& nom) {
    auto v = Lire<std::string>(CleQuadrillo, nom);
    return v ? *v : "<absent>";
  }

  std::map<std::string, std::map<std::string, Valeur>> cles;
  std::vector<std::string> ecritures;  // value names, in the order written
  int validations = 0;
  bool refuse = false;  // every Valider answers that the writes were given up

 private:
  template <typename T>
  std::optional<T> Lire(const std::string& cle, const std::string& nom) {
    if (!ValeurExiste(cle, nom)) return std::nullopt;
    if (auto* v = std::get_if<T>(&cles[cle][nom])) return *v;
    return std::nullopt;
  }
  bool Ecrire(const std::string& cle, const std::string& nom, Valeur v) {
    if (!CleExiste(cle)) return false;
    cles[cle][nom] = std::move(v);
    ecritures.push_back(nom);
    return true;
  }
};

}  // namespace quadrillo::test
