/*
 * Reduces a path to its bare file name, and strips spaces and tabs from a text.
 */
#include "mainwindow/TextesFichiers.h"

#include <algorithm>

namespace quadrillo {

std::string ExtractNomProbleme(const std::string& chemin) {
  const auto sep = chemin.find_last_of("/\\");
  std::string nom = sep == std::string::npos ? chemin : chemin.substr(sep + 1);
  // Only the last dot cuts: "dir/a.b.txt" gives "a.b".
  const auto point = nom.rfind('.');
  if (point != std::string::npos) nom.erase(point);
  return nom;
}

std::string SupprEspaces(const std::string& texte) {
  std::string r = texte;
  r.erase(std::remove_if(r.begin(), r.end(), [](char c) { return c == ' ' || c == '\t'; }), r.end());
  return r;
}

}  // namespace quadrillo
