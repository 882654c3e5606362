// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CommandesFichiers.h"

#include <algorithm>
#include <exception>
#include <new>
#include <system_error>

#include "disk/CheminTexte.h"
#include "files/FormatGrille.h"
#include "files/Instantanes.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

constexpr size_t NbLignesCases = 81;

// A bare file name has an empty parent_path(), which cannot be listed as a folder; "." names the
// same place.
fs::path Dossier(const fs::path& dossier) { return dossier.empty() ? fs::path(".") : dossier; }

// What a caught exception means to the player: no memory, or a name the
// platform cannot convert.
ErreurES ErreurDException(const std::exception& e) {
  // Filesystem exceptions derive from std::system_error, so their own code is kept by the next
  // test; anything left is taken for a failed conversion.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return ErreurDe(std::make_error_code(std::errc::not_enough_memory));
  if (const auto* s = dynamic_cast<const std::system_error*>(&e)) return ErreurDe(s->code());
  return ErreurDe(std::make_error_code(std::errc::illegal_byte_sequence));
}

}  // namespace

std::string TexteAvecCommentaire(std::string_view fichier, std::string_view commentaire) {
  const auto lignes = DecouperLignes(fichier);
  std::string texte;
  // Runs to 81 whatever the file holds: a short file is padded with empty lines, and the old
  // comment, from the 82nd line on, is dropped.
  for (size_t n = 0; n < NbLignesCases; ++n) {
    if (n < lignes.size()) texte += lignes[n];
    texte += FinDeLigne;
  }
  // A comment read back ends with the empty line its last write added: drop
  // trailing empty lines, or every rewrite would make the comment one longer.
  while (commentaire == "\r\n" || commentaire.ends_with("\r\n\r\n")) commentaire.remove_suffix(2);
  texte += commentaire;
  // With the trimming above, "abc" followed by two CR LF loses one and regains it here, so writing
  // back what was read gives the same bytes.
  texte += FinDeLigne;
  return texte;
}

ErreurES EcrireCommentaire(const fs::path& probleme, std::string_view commentaire, OperationsFichier& operations) {
  std::string octets;
  if (auto erreur = LireFichierEntier(probleme, octets)) return erreur;
  try {
    // The full new text is built in memory before the write starts, so running out of memory here
    // leaves the file alone.
    return EcrireFichierSur(probleme, TexteAvecCommentaire(octets, commentaire), operations);
  } catch (const std::exception& e) {
    return ErreurDException(e);
  }
}

ErreurES CopierFichier(const fs::path& de, const fs::path& vers) {
  std::string octets;
  if (auto erreur = LireFichierEntier(de, octets)) return erreur;
  return EcrireFichierSur(vers, octets);
}

bool MemeFichier(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool meme = fs::equivalent(a, b, ec);
  return !ec && meme;
}

std::string AvecExtensionParDefaut(const std::string& chemin, const std::string& extension) {
  // Only the file name is searched: a dot in a folder's name does not stop the extension from
  // being added.
  if (NomDeFichier(chemin).find('.') != std::string::npos) return chemin;
  return chemin + extension;
}

std::optional<int> NumeroInstantane(const std::string& nomFichier, const std::string& NomProbleme) {
  if (!EstNomInstantane(nomFichier, NomProbleme)) return std::nullopt;
  // Skips the problem's name and one separator: for "pb_3.sdqi" and "pb" the index is 3, the
  // character '3', and the result 3.
  const char c = nomFichier[NomProbleme.size() + 1];
  if (c < '1' || c > '9') return std::nullopt;
  return c - '0';
}

std::vector<Renumerotation> PlanRenumerotation(std::vector<int> numeros) {
  std::sort(numeros.begin(), numeros.end());
  // Duplicates must go, or the second of two equal numbers would get a target of its own.
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  std::vector<Renumerotation> plan;
  int j = 1;
  for (const int k : numeros) {
    if (k < 1 || k > MaxInstantanes) continue;
    // For {5, 2, 2, 12}: 2 goes to 1, 5 goes to 2, and 12 is skipped without using up a number. As
    // the numbers are distinct and ascending, j never passes k, and each target is either unused
    // or already vacated by an earlier rename of the plan.
    if (j < k) plan.push_back({k, j});
    ++j;
  }
  return plan;
}

namespace {

std::vector<int> NumerosPresents(const fs::path& dossier, const std::string& NomProbleme) {
  std::vector<int> numeros;
  for (const fs::path& p : FichiersInstantanes(Dossier(dossier), NomProbleme))
    if (const auto n = NumeroInstantane(TexteDeChemin(p.filename()), NomProbleme)) numeros.push_back(*n);
  return numeros;
}

fs::path CheminInstantane(const fs::path& dossier, const std::string& NomProbleme, int n) {
  return Dossier(dossier) / CheminDeTexte(NomInstantane(NomProbleme, n));
}

bool Existe(const fs::path& p) {
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling link still counts as taken.
  const fs::file_status s = fs::symlink_status(p, ec);
  // No file can bear a name the system finds too long: the write will say so.
  if (ec == std::errc::filename_too_long) return false;
  // A status that cannot be read counts as taken: never risk a file.
  return ec ? s.type() != fs::file_type::not_found : fs::exists(s);
}

}  // namespace

ErreurES RenumeroterInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  try {
    // The renames must run in the plan's order, since a later one may need the name an earlier one
    // frees. Those done before a failure stay done.
    for (const Renumerotation& r : PlanRenumerotation(NumerosPresents(dossier, NomProbleme))) {
      const fs::path de = CheminInstantane(dossier, NomProbleme, r.de);
      const fs::path vers = CheminInstantane(dossier, NomProbleme, r.vers);
      // Needed because a rename on POSIX systems silently replaces an existing target.
      if (Existe(vers)) return ErreurDe(std::make_error_code(std::errc::file_exists));
      std::error_code ec;
      fs::rename(de, vers, ec);
      if (ec) return ErreurDe(ec);
    }
    return {};
  } catch (const std::exception& e) {
    return ErreurDException(e);
  }
}

std::optional<int> NumeroNouvelInstantane(const fs::path& dossier, const std::string& NomProbleme) {
  try {
    const int compte = CompterInstantanes(Dossier(dossier), NomProbleme);
    // Gaps are not filled: with 1 and 3 present the count is 2, 3 is taken, and the answer is 4.
    for (int n = compte + 1; n <= MaxInstantanes; ++n)
      if (!Existe(CheminInstantane(dossier, NomProbleme, n))) return n;
  } catch (const std::exception&) {
    // A name the platform cannot convert: no snapshot can be named.
  }
  return std::nullopt;
}

ErreurES SupprimerInstantanes(const fs::path& dossier, const std::string& NomProbleme,
                              const std::vector<std::string>& noms) {
  try {
    for (const std::string& nom : noms) {
      const std::string fichier = nom + ExtInstantane;
      if (!EstNomInstantane(fichier, NomProbleme)) continue;
      std::error_code ec;
      fs::remove(Dossier(dossier) / CheminDeTexte(fichier), ec);
    }
  } catch (const std::exception&) {
    // A name the platform cannot convert names no file of ours.
  }
  // Runs even when a deletion failed or a name could not be converted; a file that stayed is then
  // numbered with the others.
  return RenumeroterInstantanes(dossier, NomProbleme);
}

void SupprimerTousLesInstantanes(const fs::path& dossier, const std::string& NomProbleme) {
  for (const fs::path& p : FichiersInstantanes(Dossier(dossier), NomProbleme)) {
    std::error_code ec;
    fs::remove(p, ec);
  }
}

std::vector<Copie> CopiesDeRenommage(const fs::path& ancien, const std::string& ancienNom,
                                     const std::vector<fs::path>& instantanes, const fs::path& nouveau,
                                     const std::string& nouveauNom) {
  // The problem file must stay first: RenommerProbleme tells it from the snapshots by that
  // position.
  std::vector<Copie> copies{{ancien, nouveau}};
  const fs::path dossier = nouveau.parent_path();
  for (const fs::path& p : instantanes) {
    const std::string nom = TexteDeChemin(p.filename());
    if (!EstNomInstantane(nom, ancienNom)) continue;
    // Only the front of the name changes: "old_3.sdqi" renamed to "new" keeps "_3.sdqi" and
    // becomes "new_3.sdqi".
    copies.push_back({p, dossier / CheminDeTexte(nouveauNom + nom.substr(ancienNom.size()))});
  }
  return copies;
}

ErreurES RenommerProbleme(const fs::path& ancien, const std::string& ancienNom, const fs::path& nouveau,
                          const std::string& nouveauNom, bool supprimerAnciens) {
  try {
    const auto copies =
          CopiesDeRenommage(ancien, ancienNom, FichiersInstantanes(Dossier(ancien.parent_path()), ancienNom), nouveau,
                            nouveauNom);
    // Points into copies, which is const and outlives it, so the addresses stay valid.
    std::vector<const Copie*> faites;
    bool toutCopie = true;
    for (const Copie& c : copies) {
      // Skipped before it can enter faites, the only list the deletion below works from.
      if (MemeFichier(c.de, c.vers)) continue;
      if (auto erreur = CopierFichier(c.de, c.vers)) {
        // The address identifies the problem file, whose failure ends everything before any
        // snapshot is copied. A snapshot's failure only clears toutCopie, and the remaining ones
        // are still tried.
        if (&c == &copies.front()) return erreur;
        toutCopie = false;
        continue;
      }
      faites.push_back(&c);
    }
    // Deleting waits until every copy is finished, so a failure halfway leaves the whole old set
    // in place.
    if (supprimerAnciens && toutCopie) {
      for (const Copie* c : faites) {
        std::error_code ec;
        fs::remove(c->de, ec);
      }
    }
    return {};
  } catch (const std::exception& e) {
    return ErreurDException(e);
  }
}

}  // namespace quadrillo
