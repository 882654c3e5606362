// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Secours.h"

#include <charconv>

#include "files/FichierProbleme.h"
#include "program/TextesFichiers.h"

namespace quadrillo {

namespace {

// Turns a game into the text of its recovery copy and back. TexteDeSecours writes the cell lines,
// the header, the named fields in a fixed order, then the comment as raw bytes behind its length.
// LireSecours walks the same order with a Lecteur, whose position moves along the text, and gives
// a Secours back only when the whole text fits. RestaurerSecours then puts that Secours into a
// Partie. Writer and reader share these field names, so a change of order or a new field has to be
// made on both sides.
constexpr std::string_view ChampBase = "base=";
constexpr std::string_view ChampFichier = "fichier=";
constexpr std::string_view ChampCorrection = "correction=";
constexpr std::string_view ChampHasard = "hasard=";
constexpr std::string_view ChampCommentaire = "commentaire=";

bool SurUneLigne(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

// Reads the text line by line from the front. Every line of a copy ends with
// CR LF: a lone CR or LF is damage, as is a last line without its end.
class Lecteur {
 public:
  explicit Lecteur(std::string_view texte) : texte_(texte) {}

  std::optional<std::string_view> Ligne() {
    const std::size_t fin = texte_.find_first_of("\r\n", pos_);
    // substr stops at the end of the text, so a CR as the very last byte gives one character,
    // differs from CR LF and is refused without reading past the end.
    if (fin == std::string_view::npos || texte_.substr(fin, 2) != FinDeLigne) return std::nullopt;
    const std::string_view ligne = texte_.substr(pos_, fin - pos_);
    pos_ = fin + 2;
    return ligne;
  }
  std::optional<std::string_view> Champ(std::string_view nom) {
    const auto ligne = Ligne();
    // A line with another name has already been consumed here, which is why ChampFacultatif has to
    // put pos_ back.
    if (!ligne || ligne->substr(0, nom.size()) != nom) return std::nullopt;
    return ligne->substr(nom.size());
  }
  // The field when the next line is one; otherwise nothing, and nothing read.
  std::optional<std::string_view> ChampFacultatif(std::string_view nom) {
    const std::size_t avant = pos_;
    if (auto valeur = Champ(nom)) return valeur;
    pos_ = avant;
    return std::nullopt;
  }
  std::optional<std::string_view> Octets(std::size_t n) {
    // Compared with what is left rather than as pos_ + n, which a huge length read from the text
    // could overflow. pos_ never passes the end, so the subtraction cannot wrap.
    if (texte_.size() - pos_ < n) return std::nullopt;
    const std::string_view octets = texte_.substr(pos_, n);
    pos_ += n;
    return octets;
  }
  std::string_view Reste() const { return texte_.substr(pos_); }

 private:
  // A view: the text must outlive the reader and the views it hands out.
  std::string_view texte_;
  std::size_t pos_ = 0;
};

std::optional<std::size_t> Longueur(std::string_view chiffres) {
  std::size_t n = 0;
  const char* fin = chiffres.data() + chiffres.size();
  const auto [p, ec] = std::from_chars(chiffres.data(), fin, n);
  // from_chars stops at the first character that is not a digit, so "12x" is caught by p != fin; a
  // number too large for size_t is caught by ec.
  if (chiffres.empty() || ec != std::errc() || p != fin) return std::nullopt;
  return n;
}

}  // namespace

std::string TexteDeSecours(const Partie& partie, std::string_view hasard) {
  const EtatProgramme& e = partie.etat;
  // The two names stand or fall together: a line break in either one leaves both fields empty.
  const bool noms = SurUneLigne(e.NomFichierDeBase) && SurUneLigne(e.NomFichierATraiter);
  std::string s = TexteGrille(partie.tabCase);
  s += EnteteSecours;
  s += FinDeLigne;
  s += std::string(ChampBase) + (noms ? e.NomFichierDeBase : "") + FinDeLigne;
  s += std::string(ChampFichier) + (noms ? e.NomFichierATraiter : "") + FinDeLigne;
  s += std::string(ChampCorrection) + (e.CorrectionDemandee ? "1" : "0") + FinDeLigne;
  if (!hasard.empty() && SurUneLigne(std::string(hasard))) s += std::string(ChampHasard) + std::string(hasard) + FinDeLigne;
  // The length lets the comment hold line breaks, or even the end line's own text. The four bytes
  // "a", CR, LF, "b" are announced as "commentaire=4", and no line break is added after them.
  s += std::string(ChampCommentaire) + std::to_string(e.MemoireMemo.size()) + FinDeLigne;
  s += e.MemoireMemo;
  s += FinSecours;
  s += FinDeLigne;
  return s;
}

std::optional<Secours> LireSecours(std::string_view texte) {
  Lecteur lecteur(texte);
  Secours s;
  for (auto& contenu : s.cases) {
    const auto ligne = lecteur.Ligne();
    if (!ligne) return std::nullopt;
    contenu = LireLigneCase(*ligne);
  }
  if (lecteur.Ligne() != EnteteSecours) return std::nullopt;
  const auto base = lecteur.Champ(ChampBase);
  const auto fichier = lecteur.Champ(ChampFichier);
  const auto correction = lecteur.Champ(ChampCorrection);
  const auto hasard = lecteur.ChampFacultatif(ChampHasard);
  const auto longueur = lecteur.Champ(ChampCommentaire);
  if (!base || !fichier || !correction || (*correction != "0" && *correction != "1") || !longueur)
    return std::nullopt;
  const auto n = Longueur(*longueur);
  const auto commentaire = n ? lecteur.Octets(*n) : std::nullopt;
  // The order of the tests matters: Octets has moved past the comment, Ligne then takes the end
  // line, and Reste must find nothing behind it.
  if (!commentaire || lecteur.Ligne() != FinSecours || !lecteur.Reste().empty()) return std::nullopt;
  s.NomFichierDeBase = *base;
  s.NomFichierATraiter = *fichier;
  s.CorrectionDemandee = *correction == "1";
  if (hasard) s.hasard = *hasard;
  s.MemoireMemo = *commentaire;
  return s;
}

void RestaurerSecours(Partie& partie, const Secours& secours) {
  PoserGrille(partie, secours.cases);
  EtatProgramme& e = partie.etat;
  e.NomFichierDeBase = secours.NomFichierDeBase;
  e.NomFichierATraiter = secours.NomFichierATraiter;
  // The problem's name is not in the copy; it is worked out again from the file name.
  e.NomProbleme = secours.NomFichierDeBase.empty() ? std::string() : ExtractNomProbleme(secours.NomFichierDeBase);
  e.CorrectionDemandee = secours.CorrectionDemandee;
  e.MemoireMemo = secours.MemoireMemo;
  e.ProblemeModifie = true;
}

}  // namespace quadrillo
