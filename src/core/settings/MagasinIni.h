// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings store in a per-user text file, for platforms without a registry.
// Sections are the registry key paths; values keep the registry's types:
//   [Software\Quadrillo]
//   CouleurGrand=dword:00008000
//   CheminDefaut="/home/ana/Sudokus"
// Two running copies share the file value by value, as they share the
// registry: a write takes a lock file beside the store, reads the file as it
// is now, changes only the lines of the values written and writes it back
// safely. Every other line, a hand edit or a damaged one, stays as it is. A
// byte-order mark is skipped; a damaged line is skipped, a damaged header
// with the values under it, until the next good header. A file that cannot
// be read leaves every default in force and is never overwritten.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "disk/VerrouFichier.h"
#include "settings/MagasinReglages.h"

namespace quadrillo {

class MagasinIni : public MagasinReglages {
 public:
  explicit MagasinIni(std::filesystem::path fichier);

  bool Existe() override;
  bool CleExiste(const std::string& cle) override;
  bool CreerCle(const std::string& cle) override;
  bool ValeurExiste(const std::string& cle, const std::string& nom) override;
  std::optional<std::int32_t> LireEntier(const std::string& cle, const std::string& nom) override;
  std::optional<bool> LireBooleen(const std::string& cle, const std::string& nom) override;
  std::optional<std::string> LireChaine(const std::string& cle, const std::string& nom) override;
  bool EcrireEntier(const std::string& cle, const std::string& nom, std::int32_t valeur) override;
  bool EcrireBooleen(const std::string& cle, const std::string& nom, bool valeur) override;
  bool EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) override;
  bool Debuter() override;
  bool Valider() override;

 private:
  using Valeur = std::variant<std::uint32_t, std::string>;
  struct Entree {
    std::string nom;
    std::optional<Valeur> valeur;  // the last readable one
    size_t ligne = 0;              // the last line of that name: where a write goes
  };
  struct Section {
    std::string nom;
    size_t fin = 0;  // where a new value goes: after the section's last line
    std::vector<Entree> entrees;
  };
  // A write not yet in the file; nom empty for a key created.
  struct Changement {
    std::string cle, nom;
    Valeur valeur;
  };

  std::string Texte() const;
  void LireTexte(const std::string& texte);
  void Charger();
  void Recharger();
  void Indexer();
  void Appliquer(const Changement& c);
  Section* TrouverSection(const std::string& cle);
  const Valeur* Trouver(const std::string& cle, const std::string& nom);
  bool Poser(const std::string& cle, const std::string& nom, Valeur v);

  std::filesystem::path fichier_;
  VerrouFichier verrou_;
  std::vector<std::string> lignes_;  // the file as read, without line ends
  std::vector<Section> sections_;
  std::vector<Changement> changements_;
  bool charge_ = false;
  bool present_ = false;
  bool illisible_ = false;
};

}  // namespace quadrillo
