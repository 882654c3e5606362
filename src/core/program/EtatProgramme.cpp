// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/EtatProgramme.h"

#include <system_error>

namespace quadrillo {

namespace fs = std::filesystem;

fs::path DossierSudokus(const fs::path& documents) { return documents / "Sudokus"; }
fs::path DossierProblemes(const fs::path& documents) { return DossierSudokus(documents) / "Problemes"; }

void PreparerDossiers(const fs::path& documents, const fs::path& programme) {
  std::error_code ec;
  const fs::path problemes = DossierProblemes(documents);
  if (!fs::is_directory(problemes, ec)) fs::create_directories(problemes, ec);
  const fs::path fic = problemes / "fic.txt";
  if (fs::exists(fic, ec) || ec) return;
  fs::copy_file(programme / "Images" / "fic.txt", fic, fs::copy_options::skip_existing, ec);
  // The shipped problems come once, with fic.txt: one the player deleted
  // does not come back at the next start.
  for (const fs::directory_entry& livre : fs::directory_iterator(programme / "Problemes", ec)) {
    std::error_code ecCopie;
    if (livre.path().extension() == ".sdq")
      fs::copy_file(livre.path(), problemes / livre.path().filename(), fs::copy_options::skip_existing, ecCopie);
  }
}

}  // namespace quadrillo
