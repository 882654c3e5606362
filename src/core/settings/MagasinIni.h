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
// The file is read once, when first asked, and again, to write or at
// Debuter, only when it changed since (its size, date or file number);
// names are looked up by their folded form and a write brings the index up
// to date line by line, so that a store of any size costs one pass to read
// and a write about what writing its bytes costs.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "disk/EmpreinteFichier.h"
#include "disk/VerrouFichier.h"
#include "settings/MagasinReglages.h"

namespace quadrillo {

class MagasinIni : public MagasinReglages {
 public:
  // attenteVerrou: how long a write waits for another copy's lock.
  explicit MagasinIni(std::filesystem::path fichier,
                      std::chrono::milliseconds attenteVerrou = std::chrono::seconds(2));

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
    std::optional<Valeur> valeur;  // the last readable one
    size_t ligne = 0;              // the last line of that name: where a write goes
  };
  struct Section {
    std::string nom;
    size_t fin = 0;  // where a new value goes: after the section's last line
    std::unordered_map<std::string, Entree> entrees;  // by folded name
  };
  // A write not yet in the file; nom empty for a key created.
  struct Changement {
    std::string cle, nom;
    Valeur valeur;
  };

  void Charger();
  void Relire();
  void LireTexte(const std::string& texte);
  void Indexer();
  bool Fusionner();
  bool Inserer(const std::vector<std::vector<const Changement*>>& ajouts);
  void AjouterSection(const std::string& nom, const std::vector<const Changement*>& valeurs);
  const std::string& Texte();
  const Section* TrouverSection(const std::string& cle) const;
  bool SectionConnue(const std::string& cle) const;
  const Valeur* Trouver(const std::string& cle, const std::string& nom);
  const std::string& CleRepliee(std::string_view cle) const;
  const std::string& NomReplie(std::string_view nom) const;
  const std::string& CleChangement(std::string_view cle, std::string_view nom) const;
  void Noter(const std::string& cle, const std::string& nom, Valeur v);
  bool Poser(const std::string& cle, const std::string& nom, Valeur v);
  void Abandonner();
  bool PrendreVerrou();

  std::filesystem::path fichier_;
  std::chrono::milliseconds attente_;
  VerrouFichier verrou_;
  std::vector<std::string> lignes_;  // the file as read, each line with its own end
  std::string texte_;                // the text written last, while texteAJour_
  std::vector<size_t> debuts_;       // where each line starts in it
  std::vector<size_t> retouches_;    // lines rewritten since, at their own length
  bool texteAJour_ = false;
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> indexSections_;  // by folded name
  std::vector<Changement> changements_;                    // in the order first written
  std::unordered_map<std::string, size_t> indexChangements_;  // by folded key and name
  mutable std::string pliCle_, pliNom_, pliChangement_;  // the folded forms of the last lookup
  std::optional<EmpreinteFichier> empreinte_;  // the file as read or written last
  bool charge_ = false;
  bool present_ = false;
  bool illisible_ = false;
  bool sansVerrou_ = false;  // the operation began without the lock
  bool refus_ = false;       // a write was refused since the last Valider
};

}  // namespace quadrillo
