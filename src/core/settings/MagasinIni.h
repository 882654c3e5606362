#pragma once
// Settings store in a per-user text file, for platforms without a registry.
// Sections are the registry key paths; values keep the registry's types:
//   [Software\Quadrillo]
//   CouleurGrand=dword:00008000
//   CheminDefaut="/home/ana/Sudokus"
// A damaged line is skipped; a file that cannot be read leaves every default
// in force and is never overwritten. Writes reach the disk in Valider, safely:
// a failed write leaves the old file whole.

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "settings/MagasinReglages.h"

namespace quadrillo {

class MagasinIni : public MagasinReglages {
 public:
  explicit MagasinIni(std::filesystem::path fichier);

  bool CleExiste(const std::string& cle) override;
  bool CreerCle(const std::string& cle) override;
  bool ValeurExiste(const std::string& cle, const std::string& nom) override;
  std::optional<std::int32_t> LireEntier(const std::string& cle, const std::string& nom) override;
  std::optional<bool> LireBooleen(const std::string& cle, const std::string& nom) override;
  std::optional<std::string> LireChaine(const std::string& cle, const std::string& nom) override;
  bool EcrireEntier(const std::string& cle, const std::string& nom, std::int32_t valeur) override;
  bool EcrireBooleen(const std::string& cle, const std::string& nom, bool valeur) override;
  bool EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) override;
  bool Valider() override;

  // The text form of the store, and its reading; exposed for tests.
  std::string Texte() const;
  void LireTexte(const std::string& texte);

 private:
  using Valeur = std::variant<std::uint32_t, std::string>;
  struct Entree {
    std::string nom;
    Valeur valeur;
  };
  struct Section {
    std::string nom;
    std::vector<Entree> entrees;
  };

  void Charger();
  Section* TrouverSection(const std::string& cle);
  const Valeur* Trouver(const std::string& cle, const std::string& nom);
  bool Poser(const std::string& cle, const std::string& nom, Valeur v);

  std::filesystem::path fichier_;
  std::vector<Section> sections_;
  bool charge_ = false;
  bool illisible_ = false;
  bool modifie_ = false;
};

}  // namespace quadrillo
