// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a small table of records made of "name = value" lines, such as the
// site table, one record after the other. A record gives every expected field
// exactly once, in any order; empty lines and lines holding "[" are skipped.
// Errors are thrown as ErreurIni carrying their fixed text.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quadrillo {

class ErreurIni : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* messChampsNonDefinis = "Fields are not set";
inline constexpr const char* messFichierIniNonTrouve = "File not found";
inline constexpr const char* messSigneEgalAbsent = "= sign not found";
inline constexpr const char* messChampEnDouble = "Field in double";
inline constexpr const char* messChampInconnu = "Unknown Field name";

class TIniFetching {
 public:
  // Create: a reader of the file for the first NbFields names of Champs. The
  // file is opened by the first FetchNext.
  TIniFetching(const std::filesystem::path& NameOfFile, int NbFields, const std::vector<std::string>& Champs);
  // destroy: closes the file when it is open.
  ~TIniFetching() = default;
  TIniFetching(const TIniFetching&) = delete;
  TIniFetching& operator=(const TIniFetching&) = delete;

  void setFields(const std::filesystem::path& NameOfFile, int NbFields, const std::vector<std::string>& Champs);

  // Reads the next record: true when one was completed, false at the end of
  // the file (an incomplete last record leaves what it gave in the values).
  // Throws ErreurIni; on "= sign not found", "Field in double" and "Unknown
  // Field name" the file has been closed, so the next call starts again.
  bool FetchNext();

  // The value of the field in the current record, the name compared without
  // regard to ASCII case; empty for a name that is not one of the fields.
  std::string GetValueByName(const std::string& FieldName) const;

  bool EstOuvert() const { return FileOpen; }

 private:
  void Fermer();
  bool FinDeFichier();

  std::vector<std::string> FieldsList;
  std::vector<std::string> ValuesList;
  bool FileSet = false;
  bool FieldsSet = false;
  bool FileOpen = false;
  std::ifstream iniFile;
  std::filesystem::path iniName;
  int FieldsCount = 0;
};

}  // namespace quadrillo
