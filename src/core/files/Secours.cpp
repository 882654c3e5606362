// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Secours.h"

#include "files/FichierProbleme.h"
#include "program/TextesFichiers.h"

namespace quadrillo {

namespace {

constexpr std::string_view ChampBase = "base=";
constexpr std::string_view ChampFichier = "fichier=";
constexpr std::string_view ChampCorrection = "correction=";
constexpr std::string_view ChampCommentaire = "commentaire:";

bool SurUneLigne(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

std::optional<std::string_view> Champ(std::string_view ligne, std::string_view nom) {
  if (ligne.substr(0, nom.size()) != nom) return std::nullopt;
  return ligne.substr(nom.size());
}

}  // namespace

std::string TexteDeSecours(const Partie& partie) {
  const EtatProgramme& e = partie.etat;
  const bool noms = SurUneLigne(e.NomFichierDeBase) && SurUneLigne(e.NomFichierATraiter);
  std::string s = TexteGrille(partie.tabCase);
  s += EnteteSecours;
  s += FinDeLigne;
  s += std::string(ChampBase) + (noms ? e.NomFichierDeBase : "") + FinDeLigne;
  s += std::string(ChampFichier) + (noms ? e.NomFichierATraiter : "") + FinDeLigne;
  s += std::string(ChampCorrection) + (e.CorrectionDemandee ? "1" : "0") + FinDeLigne;
  s += std::string(ChampCommentaire) + FinDeLigne;
  s += e.MemoireMemo;
  return s;
}

std::optional<Secours> LireSecours(std::string_view texte) {
  const auto lignes = DecouperLignes(texte);
  if (lignes.size() < 86 || lignes[81] != EnteteSecours) return std::nullopt;
  Secours s;
  for (std::size_t n = 0; n < 81; ++n) s.cases[n] = LireLigneCase(lignes[n]);
  const auto base = Champ(lignes[82], ChampBase);
  const auto fichier = Champ(lignes[83], ChampFichier);
  const auto correction = Champ(lignes[84], ChampCorrection);
  if (!base || !fichier || !correction || (*correction != "0" && *correction != "1") ||
      lignes[85] != ChampCommentaire)
    return std::nullopt;
  s.NomFichierDeBase = *base;
  s.NomFichierATraiter = *fichier;
  s.CorrectionDemandee = *correction == "1";
  for (std::size_t k = 86; k < lignes.size(); ++k) {
    s.MemoireMemo += lignes[k];
    s.MemoireMemo += FinDeLigne;
  }
  return s;
}

void RestaurerSecours(Partie& partie, const Secours& secours) {
  partie.CaseActive().Set_Cursor(false);
  for (std::size_t n = 0; n < 81; ++n) {
    TCase& c = *partie.tabCase[n];
    c.SetIgnorer(secours.cases[n].ignorer);
    c.SetFixe(secours.cases[n].fixe);
    c.SetAfficher(secours.cases[n].afficher);
    c.fonctionAfficher();
  }
  EtatProgramme& e = partie.etat;
  e.NomFichierDeBase = secours.NomFichierDeBase;
  e.NomFichierATraiter = secours.NomFichierATraiter;
  e.NomProbleme = secours.NomFichierDeBase.empty() ? std::string() : ExtractNomProbleme(secours.NomFichierDeBase);
  e.CorrectionDemandee = secours.CorrectionDemandee;
  e.MemoireMemo = secours.MemoireMemo;
  PlacerCurseurSurPremiereCaseNonFixe(partie);
  e.ProblemeModifie = true;
}

}  // namespace quadrillo
