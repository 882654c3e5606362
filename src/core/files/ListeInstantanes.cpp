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

// The cells of a grid file as the game would read them.
std::optional<CasesGrille> LireCases(const fs::path& fichier) {
  std::string octets;
  if (LireFichierEntier(fichier, octets)) return std::nullopt;
  const auto lignes = DecouperLignes(octets);
  CasesGrille cases;
  // A file of fewer than 81 lines leaves its remaining cells as CasesGrille starts them, and lines
  // past the 81st are ignored.
  for (std::size_t k = 0; k < cases.size() && k < lignes.size(); ++k) cases[k] = LireLigneCase(lignes[k]);
  return cases;
}

// A cell showing "5" counts; one showing "57" or nothing does not.
int CasesRemplies(const fs::path& fichier) {
  const auto cases = LireCases(fichier);
  if (!cases) return 0;
  return static_cast<int>(std::count_if(cases->begin(), cases->end(),
                                        [](const ContenuCase& c) { return c.afficher.size() == 1; }));
}

// Each cell's given digit, empty where the cell is not a given.
std::optional<std::array<std::string, 81>> Donnees(const fs::path& fichier) {
  // The player's own values are left out, so two files of one problem compare equal however far
  // each game has got.
  const auto cases = LireCases(fichier);
  if (!cases) return std::nullopt;
  std::array<std::string, 81> donnees;
  for (std::size_t k = 0; k < cases->size(); ++k)
    if ((*cases)[k].fixe) donnees[k] = (*cases)[k].afficher;
  return donnees;
}

}  // namespace

std::vector<InstantaneListe> ListerInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  std::vector<std::pair<std::string, fs::path>> fichiers;
  for (const fs::path& f : FichiersInstantanes(dossier, NomProbleme)) fichiers.emplace_back(TexteDeChemin(f.filename()), f);
  std::sort(fichiers.begin(), fichiers.end());
  // Cut after the sort and before the loop, so that at most nine files are opened and parsed.
  if (fichiers.size() > static_cast<std::size_t>(MaxInstantanes)) fichiers.resize(MaxInstantanes);
  std::vector<InstantaneListe> liste;
  for (const auto& [nom, fichier] : fichiers) {
    InstantaneListe i;
    // Each name passed EstNomInstantane, so it ends with the extension: "pb_3.sdqi" has 9
    // characters, less 5 leaves "pb_3".
    i.nom = nom.substr(0, nom.size() - std::string_view(ExtInstantane).size());
    i.numero = NumeroInstantane(nom, NomProbleme);
    std::error_code ec;
    const auto date = fs::last_write_time(fichier, ec);
    if (!ec) {
      // The epoch of file_clock depends on the platform; the system clock counts from 1970.
      const auto utc = std::chrono::file_clock::to_sys(date);
      i.date = std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count();
    }
    i.remplies = CasesRemplies(fichier);
    liste.push_back(std::move(i));
  }
  return liste;
}

// Only numbered entries enter dernier, so its numero can be dereferenced. Numbers 2, none, 7, 3
// give 7; an empty list gives nothing.
std::optional<InstantaneListe> DernierInstantane(const std::vector<InstantaneListe>& liste) {
  std::optional<InstantaneListe> dernier;
  for (const InstantaneListe& i : liste)
    if (i.numero && (!dernier || *i.numero > *dernier->numero)) dernier = i;
  return dernier;
}

std::optional<InstantaneListe> InstantaneAReprendre(const fs::path& dossier, const std::vector<InstantaneListe>& liste,
                                                    const fs::path& probleme) {
  const auto attendues = Donnees(probleme);
  if (!attendues) return std::nullopt;
  std::vector<InstantaneListe> duProbleme;
  for (const InstantaneListe& i : liste) {
    // ListerInstantanes took the extension off nom, so it is put back to reach the file.
    const auto fichier = CheminSiValide(i.nom + ExtInstantane);
    // The number is tested first, which spares opening stray files. An unreadable snapshot yields
    // nullopt, which never equals attendues, known to hold a value here.
    if (i.numero && fichier && Donnees(dossier / *fichier) == attendues) duProbleme.push_back(i);
  }
  return DernierInstantane(duProbleme);
}

}  // namespace quadrillo
