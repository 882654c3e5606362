// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FichierProbleme.h"

#include <system_error>

#include "disk/CheminTexte.h"
#include "files/CommandesFichiers.h"
#include "settings/FichiersRecents.h"
#include "files/FormatGrille.h"
#include "files/Instantanes.h"
#include "settings/StockageReglages.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

// The message becomes the only content of the result: recentsNonEnregistres keeps its default of
// false, and Reussi() turns false as soon as erreur is set.
ResultatFichier Echec(ErreurES erreur) {
  ResultatFichier r;
  r.erreur = std::move(erreur);
  return r;
}

// The path of the file to work on; a name the platform cannot convert is
// reported like any other file error.
std::optional<fs::path> CheminATraiter(const Partie& partie, ResultatFichier& echec) {
  try {
    return CheminDeTexte(partie.etat.NomFichierATraiter);
  } catch (const std::system_error& e) {
    // Caught ahead of std::exception, its base class, so that the code of the failure reaches the
    // caller.
    echec = Echec(ErreurDe(e.code()));
  } catch (const std::exception&) {
    echec = Echec(ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence)));
  }
  return std::nullopt;
}

}  // namespace

bool MettreAJourFichiersRecents(Partie& partie, MagasinReglages& magasin) {
  return AjouterFichierRecent(partie.reglages, magasin, partie.etat.NomFichierATraiter);
}

namespace {

ResultatFichier Lire(Partie& partie, MagasinReglages& magasin) {
  ResultatFichier resultat;
  // On failure CheminATraiter has already put the error into resultat, which is then returned as
  // it stands.
  const auto chemin = CheminATraiter(partie, resultat);
  if (!chemin) return resultat;
  std::string octets;
  if (auto erreur = LireFichierEntier(*chemin, octets)) return Echec(std::move(erreur));

  const bool probleme = ExtensionDe(*chemin) == ExtProbleme;
  // The lines are views into octets, so octets must stay alive and unchanged until the comment has
  // been copied out below.
  const auto lignes = DecouperLignes(octets);
  CasesGrille cases;
  // Cells without a line keep their default, empty and not a given: a file of three lines fills
  // cells 0 to 2 and clears the 78 others.
  for (size_t n = 0; n < cases.size() && n < lignes.size(); ++n) cases[n] = LireLigneCase(lignes[n]);
  PoserGrille(partie, cases);
  EtatProgramme& etat = partie.etat;
  if (probleme) {
    etat.MemoireMemo.clear();
    // Index 81 is the first line after the cells, so a file of 84 lines gives three comment lines.
    // Each gets CR LF again, whatever ended it in the file.
    for (size_t k = partie.tabCase.size(); k < lignes.size(); ++k) {
      etat.MemoireMemo += lignes[k];
      etat.MemoireMemo += FinDeLigne;
    }
  }
  etat.ProblemeModifie = false;
  // Set before the recent files are updated, because that step also writes CheminProblemes to the
  // store.
  partie.reglages.CheminProblemes = DossierDe(*chemin);
  // A store that gives up does not undo the reading: Reussi() stays true and only this flag tells
  // the caller.
  if (probleme) resultat.recentsNonEnregistres = !MettreAJourFichiersRecents(partie, magasin);
  return resultat;
}

ResultatFichier Ecrire(Partie& partie, MagasinReglages& magasin, OperationsFichier& operations,
                       std::string_view commentaire, bool creer = false) {
  ResultatFichier resultat;
  const auto chemin = CheminATraiter(partie, resultat);
  if (!chemin) return resultat;
  const std::string grille = TexteGrille(partie.tabCase);
  const std::string octets = commentaire.empty() ? grille : TexteAvecCommentaire(grille, commentaire);
  // With creer the name must be new, and a file already there comes back as file_exists; without
  // it the file is replaced. Nothing in partie has changed yet, so a failure can simply return.
  if (auto erreur = creer ? CreerFichierSur(*chemin, octets, operations) : EcrireFichierSur(*chemin, octets, operations))
    return Echec(std::move(erreur));

  partie.etat.ProblemeModifie = false;
  partie.etat.CorrectionDemandee = false;
  PlacerCurseurSurPremiereCaseNonFixe(partie);
  if (ExtensionDe(*chemin) == ExtProbleme)
    resultat.recentsNonEnregistres = !MettreAJourFichiersRecents(partie, magasin);
  return resultat;
}

}  // namespace

ResultatFichier OuvrirFichier(Partie& partie, MagasinReglages& magasin) {
  try {
    return Lire(partie, magasin);
  } catch (const std::bad_alloc&) {
    return Echec(ErreurDe(std::make_error_code(std::errc::not_enough_memory)));
  }
}

ResultatFichier EnregistrerFichier(Partie& partie, MagasinReglages& magasin, OperationsFichier& operations,
                                   std::string_view commentaire) {
  try {
    return Ecrire(partie, magasin, operations, commentaire);
  } catch (const std::bad_alloc&) {
    return Echec(ErreurDe(std::make_error_code(std::errc::not_enough_memory)));
  }
}

ResultatInstantane EnregistrerInstantane(Partie& partie, MagasinReglages& magasin, const fs::path& dossier,
                                         OperationsFichier& operations) {
  ResultatInstantane r;
  EtatProgramme& etat = partie.etat;
  // Ecrire takes its target from NomFichierATraiter, so each attempt has to overwrite that name;
  // the old one is kept here to be put back.
  const std::string avant = etat.NomFichierATraiter;
  try {
    // Another copy saving the same problem may take the number chosen: the
    // name is created, never replaced, and the next free number tried.
    for (int essai = 0; essai < MaxInstantanes; ++essai) {
      // Asked again on each pass, since the folder may have changed: if 4 was free but another
      // copy creates it first, Ecrire returns file_exists and the next pass can find 5.
      const auto numero = NumeroNouvelInstantane(dossier, etat.NomProbleme);
      if (!numero) {
        r.plein = true;
        break;
      }
      etat.NomFichierATraiter = TexteDeChemin(dossier / CheminDeTexte(NomInstantane(etat.NomProbleme, *numero)));
      // Only the base part of r is assigned, so plein and numero are left alone. The comment is
      // empty: a snapshot holds the cell lines and nothing more.
      static_cast<ResultatFichier&>(r) = Ecrire(partie, magasin, operations, {}, true);
      r.numero = *numero;
      // Success and every other error end the loop. If all attempts collide, file_exists stays in
      // r as the error to report.
      if (r.erreur.code != std::errc::file_exists) break;
    }
  } catch (const std::bad_alloc&) {
    r.erreur = ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  } catch (const std::system_error& e) {
    r.erreur = ErreurDe(e.code());  // a name the platform cannot convert
  } catch (const std::exception&) {
    r.erreur = ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence));
  }
  // plein needs its own test: when no number is free on the first pass, erreur is still empty and
  // Reussi() would be true.
  if (r.plein || !r.Reussi()) etat.NomFichierATraiter = avant;
  return r;
}

}  // namespace quadrillo
