// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TIniFetching.h"

#include <algorithm>

namespace quadrillo {

namespace {

// ASCII only and free of the locale, so accented bytes pass through unchanged.
char Minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string EnMinuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), Minuscule);
  return s;
}

// Spaces and control characters go from both ends, as the table's own
// editors may leave them.
std::string Rogner(const std::string& s) {
  // The cast matters: where char is signed, bytes from 0x80 up would be negative and be trimmed as
  // blanks.
  auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t debut = 0, fin = s.size();
  while (debut < fin && blanc(s[debut])) ++debut;
  while (fin > debut && blanc(s[fin - 1])) --fin;
  return s.substr(debut, fin - debut);
}

}  // namespace

TIniFetching::TIniFetching(const std::filesystem::path& NameOfFile, int NbFields,
                           const std::vector<std::string>& Champs) {
  setFields(NameOfFile, NbFields, Champs);
}

void TIniFetching::setFields(const std::filesystem::path& NameOfFile, int NbFields,
                             const std::vector<std::string>& Champs) {
  // Closes first: with FileOpen still true, the next FetchNext would go on reading the old file.
  Fermer();
  iniName = NameOfFile;
  FileSet = !NameOfFile.empty();
  // Never more fields than names: NbFields 5 with 3 names gives 3, and a negative count gives 0.
  FieldsCount = std::clamp(NbFields, 0, static_cast<int>(Champs.size()));
  FieldsList.clear();
  // Names are lowered but not trimmed, while names read from the file are both, so a name given
  // here with outer spaces never matches. The names must also differ: the search stops at the
  // first equal one, and a second would never be filled.
  for (int i = 0; i < FieldsCount; ++i) FieldsList.push_back(EnMinuscules(Champs[static_cast<size_t>(i)]));
  ValuesList.assign(static_cast<size_t>(FieldsCount), std::string());
  // A record of no field would be complete at every line: no reading then.
  FieldsSet = FieldsCount > 0;
}

void TIniFetching::Fermer() {
  if (iniFile.is_open()) iniFile.close();
  iniFile.clear();
  FileOpen = false;
}

bool TIniFetching::FinDeFichier() {
  // peek looks at the next character without consuming it, so the end is seen before getline is
  // tried.
  return !iniFile.good() || iniFile.peek() == std::ifstream::traits_type::eof();
}

bool TIniFetching::FetchNext() {
  if (!FieldsSet || !FileSet) throw ErreurIni(messChampsNonDefinis);
  if (!FileOpen) {
    std::error_code ec;
    // The error_code form keeps a file system failure from throwing its own exception type; it
    // ends as ErreurIni too.
    if (!std::filesystem::is_regular_file(iniName, ec)) throw ErreurIni(messFichierIniNonTrouve);
    // Binary mode may leave the '\r' of a CRLF line in place; it is removed after getline.
    iniFile.open(iniName, std::ios::binary);
    if (!iniFile.is_open()) throw ErreurIni(messFichierIniNonTrouve);
    FileOpen = true;
  }
  for (auto& v : ValuesList) v.clear();
  // The end falls between two records: the values are already cleared, and closing makes a further
  // call start again at the first record.
  if (FinDeFichier()) {
    Fermer();
    return false;
  }
  // Kept apart from the values because an empty value counts as given: "name=" completes its
  // field.
  std::vector<bool> vus(FieldsList.size(), false);
  size_t restants = FieldsList.size();
  std::string ligne;
  while (restants > 0) {
    if (FinDeFichier()) return false;
    std::getline(iniFile, ligne);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne.find('[') != std::string::npos) continue;
    // The first "=" separates, so "a=b=c" gives the field "a" the value "b=c".
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) {
      Fermer();
      throw ErreurIni(messSigneEgalAbsent);
    }
    const std::string nom = EnMinuscules(Rogner(ligne.substr(0, egal)));
    const auto it = std::find(FieldsList.begin(), FieldsList.end(), nom);
    if (it == FieldsList.end()) {
      Fermer();
      throw ErreurIni(messChampInconnu);
    }
    const auto i = static_cast<size_t>(it - FieldsList.begin());
    if (vus[i]) {
      Fermer();
      throw ErreurIni(messChampEnDouble);
    }
    vus[i] = true;
    --restants;
    ValuesList[i] = Rogner(ligne.substr(egal + 1));
  }
  return true;
}

std::string TIniFetching::GetValueByName(const std::string& FieldName) const {
  const auto it = std::find(FieldsList.begin(), FieldsList.end(), EnMinuscules(FieldName));
  if (it == FieldsList.end()) return {};
  return ValuesList[static_cast<size_t>(it - FieldsList.begin())];
}

}  // namespace quadrillo
