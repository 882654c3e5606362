// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/Importation.h"

#include <algorithm>
#include <cstring>

#include "import/TIniFetching.h"
#include "program/TextesFichiers.h"

namespace quadrillo {

namespace fs = std::filesystem;

namespace {

// Handles the steps between a saved web page and a grid with a proposed file name. ChercherSite
// matches the page against the site table, the library path is built and checked, and TexteGlaneur
// lays text out for the plug-in. DecoderReponse splits the fixed-size answer into cells and a
// title, which NomProposeDeTitre can turn into a file name. The functions share no changing state,
// and file errors come back as values for the caller to handle.
constexpr std::size_t DebutTitre = 162;
// With ".sdq" a name stays within the 255 bytes of the common file systems.
constexpr std::size_t LongueurMaxNom = 240;

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t LongueurUtf8(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  unsigned min = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000;
  else return 0;
  if (i + n > s.size()) return 0;
  // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3
  // A9 starts with 3, then gives 0xE9.
  unsigned v = c & (0x3Fu >> (n - 1));
  for (std::size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    v = (v << 6) | (d & 0x3F);
  }
  // Refuses values written longer than needed (E0 80 80 gives 0, below 0x800), surrogates, and
  // values past the last code point.
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  return n;
}

bool EstUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = LongueurUtf8(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool Interdit(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
}

}  // namespace

ErreurES EcrirePassage(const fs::path& fichier, const std::string& cheminPage) {
  return EcrireFichierSur(fichier, cheminPage + "\r\n");
}

ErreurES PremiereLignePassage(const fs::path& fichier, std::string& ligne) {
  std::string octets;
  if (ErreurES e = LireFichierEntier(fichier, octets)) return e;
  std::string_view premiere = octets;
  if (premiere.starts_with("\xEF\xBB\xBF")) premiere.remove_prefix(3);
  // Without a line break the whole text is the line; an empty file gives an empty line and no
  // error.
  ligne = premiere.substr(0, premiere.find_first_of("\r\n"));
  return {};
}

bool EstAnnulation(std::string_view ligne) {
  // A browser that writes it with the shell's echo may leave a blank behind.
  const auto debut = ligne.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return false;
  ligne.remove_prefix(debut);
  // A non-blank was found above, so the last one exists too. Only blanks at the ends are dropped;
  // the rest must equal the word exactly.
  ligne = ligne.substr(0, ligne.find_last_not_of(" \t") + 1);
  return ligne == MotAnnulation;
}

ErreurES LirePage(const fs::path& page, std::string& octets) { return LireFichierEntier(page, octets); }

std::optional<Site> ChercherSite(const fs::path& table, std::string_view page) {
  TIniFetching lecteur(table, 3, {"signature", "titre", "lib"});
  // The order of the table decides when several signatures occur in the page.
  while (lecteur.FetchNext()) {
    if (page.find(lecteur.GetValueByName("signature")) != std::string_view::npos)
      return Site{lecteur.GetValueByName("titre"), lecteur.GetValueByName("lib")};
  }
  return std::nullopt;
}

fs::path CheminBibliotheque(const fs::path& programme, const fs::path& lib) {
  return lib.has_parent_path() ? lib : programme / lib;
}

std::error_code VerifierBibliotheque(const fs::path& chemin) {
  std::error_code ec;
  const fs::file_status etat = fs::status(chemin, ec);
  // The type is tested before ec because a missing file may set ec as well; missing names and
  // folders thus share one answer.
  if (etat.type() == fs::file_type::not_found || fs::is_directory(etat))
    return std::make_error_code(std::errc::no_such_file_or_directory);
  if (ec) return ec;
  if (!fs::is_regular_file(etat)) return make_error_code(RefusLecture::PasUnFichierOrdinaire);
  return {};
}

// One word for the length, then enough zeroed words for the text and its NUL. For 8 bytes, 2 + 1
// words make 24 bytes: 8 of length, 8 of text, 8 zeros.
TexteGlaneur::TexteGlaneur(std::string_view texte) : stockage_(2 + texte.size() / 8, 0) {
  stockage_[0] = static_cast<std::int64_t>(texte.size());
  if (!texte.empty()) std::memcpy(stockage_.data() + 1, texte.data(), texte.size());
}

GrilleImportee DecoderReponse(const ReponseGlaneur& reponse) {
  GrilleImportee g;
  bool touteVide = true;
  for (int k = 0; k < 81; ++k) {
    // Cells occupy every other byte: cell 0 is at offset 0, cell 80 at offset 160, just before the
    // title's area.
    const auto c = static_cast<char>(reponse[static_cast<std::size_t>(2 * k)]);
    g.cases[static_cast<std::size_t>(k)] = c;
    if (c != '0') touteVide = false;
    if ((c < '0' || c > '9') && g.caseInvalide < 0) g.caseInvalide = k;
  }
  // Emptiness wins over an invalid cell: a first byte of 0 also sets caseInvalide to 0, yet the
  // state is Vide and the title stays empty.
  if (reponse[0] == 0 || touteVide) {
    g.etat = GrilleImportee::Etat::Vide;
    return g;
  }
  const auto debut = reponse.begin() + DebutTitre;
  // With no zero byte the search stops at the buffer's end, so a title has at most 400 - 162 = 238
  // bytes.
  const auto fin = std::find(debut, reponse.end(), 0);
  g.titre.assign(debut, fin);
  g.etat = g.caseInvalide >= 0 ? GrilleImportee::Etat::CaseInvalide : GrilleImportee::Etat::Grille;
  return g;
}

std::string NomProposeDeTitre(std::string_view titre) {
  const std::string sansEspaces = SupprEspaces(std::string(titre));
  // Judged on the whole title: one malformed sequence makes every byte above 0x7F be read as
  // Latin-1.
  const bool utf8 = EstUtf8(sansEspaces);
  std::string nom;
  for (std::size_t i = 0; i < sansEspaces.size();) {
    const auto c = static_cast<unsigned char>(sansEspaces[i]);
    std::string morceau;
    if (c < 0x80) {
      morceau = Interdit(c) ? "-" : std::string(1, static_cast<char>(c));
      i += 1;
    } else if (utf8) {
      const std::size_t n = LongueurUtf8(sansEspaces, i);
      // The title passed EstUtf8, so a byte does follow 0xC2 here.
      const bool c1 = c == 0xC2 && static_cast<unsigned char>(sansEspaces[i + 1]) < 0xA0;  // U+0080..U+009F
      morceau = c1 ? "-" : sansEspaces.substr(i, n);
      i += n;
    } else {
      // Not UTF-8: an older page in Latin-1.
      if (c < 0xA0) {
        morceau = "-";
      } else {
        // Latin-1 values equal their code points, so two UTF-8 bytes suffice: 0xE9 becomes C3 A9.
        morceau += static_cast<char>(0xC0 | (c >> 6));
        morceau += static_cast<char>(0x80 | (c & 0x3F));
      }
      i += 1;
    }
    // Tested by whole character, so the cut cannot split a sequence: at 239 bytes a two-byte
    // character ends the name there.
    if (nom.size() + morceau.size() > LongueurMaxNom) break;
    nom += morceau;
  }
  // Also true for an empty name, since no character other than a dot is found.
  if (nom.find_first_not_of('.') == std::string::npos) return {};
  // "a.b" becomes "a.b.sdq", while "ab" is returned without an extension.
  if (nom.find('.') != std::string::npos) nom += ".sdq";
  return nom;
}

}  // namespace quadrillo
