// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace quadrillo::test {

// A fresh folder removed with everything in it at the end of the test.
struct DossierTemporaire {
  DossierTemporaire() {
    std::random_device rd;
    chemin = std::filesystem::temp_directory_path() / ("quadrillo-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(chemin);
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(chemin, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  std::filesystem::path chemin;
};

}  // namespace quadrillo::test
