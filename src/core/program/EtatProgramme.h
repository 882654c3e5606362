// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide state of a running Quadrillo, apart from the settings and
// the widgets: the current problem's names and the flags the commands share.

#include <filesystem>
#include <string>

namespace quadrillo {

struct EtatProgramme {
  std::filesystem::path DossierApplication;
  std::filesystem::path DossierDocuments;
  std::string LigneCommande;
  std::string NomFichierDeBase;
  std::string NomFichierATraiter;
  std::string NomProbleme;
  std::string MemoireMemo;
  bool ProblemeModifie = false;
  bool PremierAffichage = true;
  bool PremiereCreation = true;
  bool CorrectionDemandee = false;
  bool FermetureDemandee = false;
  bool Exclamation = false;
  bool GererPlus = false;
  bool GererMoins = false;
  bool GererNTuples = false;
  int CaseActive = 0;

  void Set_Modifie() { ProblemeModifie = true; }
};

// The folders the program works in, under the documents folder.
std::filesystem::path DossierSudokus(const std::filesystem::path& documents);
std::filesystem::path DossierProblemes(const std::filesystem::path& documents);

// Creates "Sudokus" and "Sudokus/Problemes" when missing and copies the
// program's "Images/fic.txt" there unless a copy exists; with it, the first
// time, the problems of the program's "Problemes" folder. Reports nothing: a
// folder that cannot be made is met later by the file commands.
void PreparerDossiers(const std::filesystem::path& documents, const std::filesystem::path& programme);

}  // namespace quadrillo
