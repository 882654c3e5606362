// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ListeInstantanes.h"

#include <algorithm>
#include <chrono>

#include "disk/CheminTexte.h"
#include "disk/FichierSur.h"
#include "files/CommandesFichiers.h"
#include "files/FormatGrille.h"
#include "files/Instantanes.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

int CasesRemplies(const fs::path& fichier) {
  std::string octets;
  if (LireFichierEntier(fichier, octets)) return 0;
  const auto lignes = DecouperLignes(octets);
  int n = 0;
  for (std::size_t k = 0; k < 81 && k < lignes.size(); ++k)
    if (LireLigneCase(lignes[k]).afficher.size() == 1) ++n;
  return n;
}

}  // namespace

std::vector<InstantaneListe> ListerInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  std::vector<std::pair<std::string, fs::path>> fichiers;
  for (const fs::path& f : FichiersInstantanes(dossier, NomProbleme)) fichiers.emplace_back(TexteDeChemin(f.filename()), f);
  std::sort(fichiers.begin(), fichiers.end());
  if (fichiers.size() > static_cast<std::size_t>(MaxInstantanes)) fichiers.resize(MaxInstantanes);
  std::vector<InstantaneListe> liste;
  for (const auto& [nom, fichier] : fichiers) {
    InstantaneListe i;
    i.nom = nom.substr(0, nom.size() - std::string_view(ExtInstantane).size());
    i.numero = NumeroInstantane(nom, NomProbleme);
    std::error_code ec;
    const auto date = fs::last_write_time(fichier, ec);
    if (!ec) {
      const auto utc = std::chrono::file_clock::to_sys(date);
      i.date = std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count();
    }
    i.remplies = CasesRemplies(fichier);
    liste.push_back(std::move(i));
  }
  return liste;
}

std::optional<InstantaneListe> DernierInstantane(const std::vector<InstantaneListe>& liste) {
  std::optional<InstantaneListe> dernier;
  for (const InstantaneListe& i : liste)
    if (i.numero && (!dernier || *i.numero > *dernier->numero)) dernier = i;
  return dernier;
}

}  // namespace quadrillo
