// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MagasinIni.h"

#include "disk/EmpreinteFichier.h"
#include "disk/FichierSur.h"
#include "settings/FormatIni.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace quadrillo {
namespace {

// The end of a line as the file has it: CR LF, LF, CR or none (the last).
std::string_view FinDe(std::string_view ligne) {
  if (ligne.size() >= 2 && ligne.substr(ligne.size() - 2) == "\r\n") return ligne.substr(ligne.size() - 2);
  if (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) return ligne.substr(ligne.size() - 1);
  return {};
}

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

}  // namespace

// The lock's path is built from fichier_, already moved into place, so fichier_ must stay declared
// before verrou_. The file itself is read at first use.
MagasinIni::MagasinIni(std::filesystem::path fichier, std::chrono::milliseconds attenteVerrou)
    : fichier_(std::move(fichier)),
      attente_(attenteVerrou),
      verrou_(std::filesystem::path(fichier_) += ".lock") {}

void MagasinIni::Charger() {
  if (!charge_) Relire();
}

// The file as it is now; the writes of this copy not yet in it stay apart.
// A file that is still the one read or written last is not read again.
void MagasinIni::Relire() {
  const std::optional<EmpreinteFichier> empreinte = EmpreinteDe(fichier_);
  if (charge_ && empreinte && empreinte_ && *empreinte == *empreinte_) return;
  empreinte_ = empreinte;
  charge_ = true;
  present_ = false;
  illisible_ = false;
  lignes_.clear();
  std::error_code ec;
  const auto etat = std::filesystem::status(fichier_, ec);
  std::string texte;
  if (etat.type() != std::filesystem::file_type::not_found) {
    // A folder we cannot look into is as good as an unreadable file.
    if (ec || LireFichierEntier(fichier_, texte)) {
      illisible_ = true;
      empreinte_.reset();
      texte.clear();
    } else {
      present_ = true;
    }
  }
  LireTexte(texte);
}

void MagasinIni::LireTexte(const std::string& texte) {
  lignes_.clear();
  texteAJour_ = false;
  // CR LF, LF or CR alone end a line alike: the file may come from any
  // editor, and our own values never hold a bare CR or LF. Each line keeps
  // its own end, so that a line not written stays byte for byte.
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find_first_of("\r\n", debut);
    if (fin == std::string::npos) {
      lignes_.push_back(texte.substr(debut));
      break;
    }
    fin += texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1;
    lignes_.push_back(texte.substr(debut, fin - debut));
    debut = fin;
  }
  Indexer();
}

void MagasinIni::Indexer() {
  sections_.clear();
  indexSections_.clear();
  constexpr size_t Aucune = static_cast<size_t>(-1);
  size_t courante = Aucune;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    std::string_view l = lignes_[i];
    if (i == 0 && l.substr(0, MarqueUtf8.size()) == MarqueUtf8) l.remove_prefix(MarqueUtf8.size());
    l = Rogner(l);
    // Blank lines do not move the section's end, so new values go above the blank lines that
    // separate it from the next header.
    if (l.empty()) continue;
    if (l.front() == '[') {
      if (l.back() != ']' || l.size() < 3) {
        courante = Aucune;  // values under a damaged header belong nowhere
        continue;
      }
      const std::string_view nom = l.substr(1, l.size() - 2);
      // A header met again, in whatever case, continues the first section, and its end moves to
      // the later place.
      const auto [it, neuve] = indexSections_.try_emplace(Replier(nom), sections_.size());
      if (neuve) sections_.push_back(Section{std::string(nom), 0, {}});
      courante = it->second;
      sections_[courante].fin = i + 1;
      continue;
    }
    if (courante == Aucune) continue;
    Section& s = sections_[courante];
    // Comments and damaged lines count in the section's extent, so additions go after them.
    s.fin = i + 1;
    const auto egal = l.find('=');
    if (l.front() == ';' || l.front() == '#' || egal == std::string_view::npos || egal == 0) continue;
    Entree& e = s.entrees[Replier(Rogner(l.substr(0, egal)))];
    e.ligne = i;
    // A line whose value cannot be read still has its entry: a write then replaces that line
    // rather than adding a second one of the same name.
    if (auto v = LireValeur(Rogner(l.substr(egal + 1)))) e.valeur = std::move(v);
  }
}

// Puts every change into the lines in one pass: a value the file holds is
// rewritten on its line, a new one goes after its section's last line, a new
// section at the end. The index follows: a rewritten value changes its entry
// only, lines put in move the entries after them, and the file is never
// indexed again. True when a line changed: a value equal to the file's costs
// no write.
bool MagasinIni::Fusionner() {
  bool change = false;
  std::vector<std::vector<const Changement*>> ajouts(sections_.size());
  std::vector<std::pair<std::string, std::vector<const Changement*>>> nouvelles;
  std::unordered_map<std::string, size_t> indexNouvelles;
  for (const auto& c : changements_) {
    const std::string& cle = CleRepliee(c.cle);
    const auto is = indexSections_.find(cle);
    if (is == indexSections_.end()) {
      const auto [it, neuve] = indexNouvelles.try_emplace(cle, nouvelles.size());
      if (neuve) nouvelles.push_back({c.cle, {}});
      if (!c.nom.empty()) nouvelles[it->second].second.push_back(&c);
      change = true;
      continue;
    }
    if (c.nom.empty()) continue;
    Section& s = sections_[is->second];
    const auto ie = s.entrees.find(NomReplie(c.nom));
    if (ie == s.entrees.end()) {
      ajouts[is->second].push_back(&c);
      change = true;
    } else if (ie->second.valeur != c.valeur) {
      std::string& l = lignes_[ie->second.ligne];
      std::string nouvelle = c.nom + '=' + Format(c.valeur) + std::string(FinDe(l));
      if (nouvelle.size() == l.size())
        retouches_.push_back(ie->second.ligne);
      else
        texteAJour_ = false;
      l = std::move(nouvelle);
      ie->second.valeur = c.valeur;
      change = true;
    }
  }
  if (Inserer(ajouts)) change = true;
  for (auto& [nom, valeurs] : nouvelles) AjouterSection(nom, valeurs);
  return change;
}

bool MagasinIni::Inserer(const std::vector<std::vector<const Changement*>>& ajouts) {
  std::vector<std::pair<size_t, size_t>> points;  // where each section's new values go, and the section
  for (size_t k = 0; k < ajouts.size(); ++k)
    if (!ajouts[k].empty()) points.emplace_back(sections_[k].fin, k);
  if (points.empty()) return false;
  texteAJour_ = false;
  std::sort(points.begin(), points.end());
  // A line at or after a point moves down by what every point up to it put in.
  std::vector<size_t> positions, cumul;
  size_t total = 0;
  for (const auto& [position, k] : points) {
    positions.push_back(position);
    cumul.push_back(total += ajouts[k].size());
  }
  const auto decalage = [&](size_t ligne) -> size_t {
    const auto n = std::upper_bound(positions.begin(), positions.end(), ligne) - positions.begin();
    return n == 0 ? 0 : cumul[static_cast<size_t>(n - 1)];
  };
  for (Section& s : sections_) {
    if (s.fin < positions.front()) continue;  // nothing above it moved
    for (auto& [nom, e] : s.entrees) e.ligne += decalage(e.ligne);
    s.fin += decalage(s.fin);
  }
  std::vector<std::string> lignes;
  lignes.reserve(lignes_.size() + total);
  auto p = points.begin();
  for (size_t i = 0; i <= lignes_.size(); ++i) {
    for (; p != points.end() && p->first == i; ++p) {
      Section& s = sections_[p->second];
      for (const Changement* c : ajouts[p->second]) {
        Entree& e = s.entrees[Replier(c->nom)];
        e.ligne = lignes.size();
        e.valeur = c->valeur;
        lignes.push_back(c->nom + '=' + Format(c->valeur));
      }
    }
    if (i < lignes_.size()) lignes.push_back(std::move(lignes_[i]));
  }
  lignes_ = std::move(lignes);
  return true;
}

void MagasinIni::AjouterSection(const std::string& nom, const std::vector<const Changement*>& valeurs) {
  texteAJour_ = false;
  if (!lignes_.empty() && !Rogner(lignes_.back()).empty()) lignes_.emplace_back();
  lignes_.push_back('[' + nom + ']');
  const auto [it, neuve] = indexSections_.try_emplace(Replier(nom), sections_.size());
  if (neuve) sections_.push_back(Section{nom, 0, {}});
  Section& s = sections_[it->second];
  for (const Changement* c : valeurs) {
    Entree& e = s.entrees[Replier(c->nom)];
    e.ligne = lignes_.size();
    e.valeur = c->valeur;
    lignes_.push_back(c->nom + '=' + Format(c->valeur));
  }
  s.fin = lignes_.size();
}

const std::string& MagasinIni::Texte() {
  // Lines rewritten at their own length are put into the text written last
  // where they stand: a big store's text is not built again for a value.
  if (texteAJour_) {
    for (const size_t l : retouches_) texte_.replace(debuts_[l], lignes_[l].size(), lignes_[l]);
    retouches_.clear();
    return texte_;
  }
  texte_.clear();
  debuts_.clear();
  debuts_.reserve(lignes_.size());
  for (const auto& l : lignes_) {
    debuts_.push_back(texte_.size());
    texte_ += l;
    const char fin = l.empty() ? '\0' : l.back();
    if (fin != '\n' && fin != '\r') texte_ += '\n';  // a new line, or the last one
  }
  retouches_.clear();
  texteAJour_ = true;
  return texte_;
}

// Names are looked up folded, in buffers kept from one lookup to the next:
// the program writes and reads about 120 values at a time.
const std::string& MagasinIni::CleRepliee(std::string_view cle) const {
  pliCle_.clear();
  AjouterReplie(cle, pliCle_);
  return pliCle_;
}

const std::string& MagasinIni::NomReplie(std::string_view nom) const {
  pliNom_.clear();
  AjouterReplie(nom, pliNom_);
  return pliNom_;
}

const std::string& MagasinIni::CleChangement(std::string_view cle, std::string_view nom) const {
  pliChangement_.clear();
  AjouterReplie(cle, pliChangement_);
  pliChangement_ += '\n';
  AjouterReplie(nom, pliChangement_);
  return pliChangement_;
}

const MagasinIni::Section* MagasinIni::TrouverSection(const std::string& cle) const {
  const auto it = indexSections_.find(CleRepliee(cle));
  return it == indexSections_.end() ? nullptr : &sections_[it->second];
}

bool MagasinIni::SectionConnue(const std::string& cle) const {
  // A key made by CreerCle counts at once, before it reaches the file.
  return TrouverSection(cle) || indexChangements_.count(CleChangement(cle, {})) > 0;
}

const MagasinIni::Valeur* MagasinIni::Trouver(const std::string& cle, const std::string& nom) {
  Charger();
  // This copy's own writes first, even before they reach the file.
  if (const auto c = indexChangements_.find(CleChangement(cle, nom)); c != indexChangements_.end())
    return &changements_[c->second].valeur;
  const Section* s = TrouverSection(cle);
  if (!s) return nullptr;
  const auto e = s->entrees.find(NomReplie(nom));
  if (e == s->entrees.end() || !e->second.valeur) return nullptr;
  return &*e->second.valeur;
}

void MagasinIni::Noter(const std::string& cle, const std::string& nom, Valeur v) {
  const std::string& k = CleChangement(cle, nom);
  if (const auto it = indexChangements_.find(k); it != indexChangements_.end()) {
    // The last value, where the first went.
    Changement& c = changements_[it->second];
    c.cle = cle;
    c.nom = nom;
    c.valeur = std::move(v);
    return;
  }
  indexChangements_.emplace(k, changements_.size());
  changements_.push_back({cle, nom, std::move(v)});
}

void MagasinIni::Abandonner() {
  // The index holds positions in this list, so both are emptied together.
  changements_.clear();
  indexChangements_.clear();
}

bool MagasinIni::Existe() {
  Charger();
  // Whatever the file holds, it is someone's settings: never a first use.
  return present_ || illisible_ || !sections_.empty() || !changements_.empty();
}

bool MagasinIni::CleExiste(const std::string& cle) {
  Charger();
  // With an unreadable file every key is said to exist, since its absence cannot be known.
  return illisible_ || SectionConnue(cle);
}

bool MagasinIni::CreerCle(const std::string& cle) {
  Charger();
  if (illisible_) {
    refus_ = true;
    return false;
  }
  if (!SectionConnue(cle)) Noter(cle, {}, std::uint32_t{0});
  return true;
}

bool MagasinIni::ValeurExiste(const std::string& cle, const std::string& nom) { return Trouver(cle, nom) != nullptr; }

std::optional<std::int32_t> MagasinIni::LireEntier(const std::string& cle, const std::string& nom) {
  const Valeur* v = Trouver(cle, nom);
  if (!v) return std::nullopt;
  // The same 32 bits read as signed: dword:ffffffff gives -1. A value stored as a string gives
  // nothing.
  if (const auto* n = std::get_if<std::uint32_t>(v)) return static_cast<std::int32_t>(*n);
  return std::nullopt;
}

std::optional<bool> MagasinIni::LireBooleen(const std::string& cle, const std::string& nom) {
  const Valeur* v = Trouver(cle, nom);
  if (!v) return std::nullopt;
  if (const auto* n = std::get_if<std::uint32_t>(v)) return *n != 0;
  return std::nullopt;
}

std::optional<std::string> MagasinIni::LireChaine(const std::string& cle, const std::string& nom) {
  const Valeur* v = Trouver(cle, nom);
  if (!v) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(v)) return *s;
  return std::nullopt;
}

bool MagasinIni::Poser(const std::string& cle, const std::string& nom, Valeur v) {
  Charger();
  refus_ = refus_ || illisible_;
  if (illisible_ || !SectionConnue(cle)) return false;
  Noter(cle, nom, std::move(v));
  return true;
}

bool MagasinIni::EcrireEntier(const std::string& cle, const std::string& nom, std::int32_t valeur) {
  return Poser(cle, nom, static_cast<std::uint32_t>(valeur));
}

bool MagasinIni::EcrireBooleen(const std::string& cle, const std::string& nom, bool valeur) {
  return Poser(cle, nom, std::uint32_t{valeur ? 1u : 0u});
}

bool MagasinIni::EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) {
  return Poser(cle, nom, valeur);
}

namespace {

void CreerDossier(const std::filesystem::path& fichier) {
  std::error_code ec;
  // A failure is not reported here. A bare file name has no folder to make.
  if (fichier.has_parent_path()) std::filesystem::create_directories(fichier.parent_path(), ec);
}

}  // namespace

// The store's folder is made only when the lock could not be: the usual
// write costs no look at it.
bool MagasinIni::PrendreVerrou() {
  if (verrou_.Prendre(attente_)) return true;
  if (verrou_.Occupe()) return false;
  CreerDossier(fichier_);
  return verrou_.Prendre(attente_);
}

bool MagasinIni::Debuter() {
  sansVerrou_ = !PrendreVerrou();
  if (sansVerrou_ && verrou_.Occupe() && SurVerrouOccupe) SurVerrouOccupe();
  // Without the lock the reads still answer from the file as it is; what
  // they lead to is not written.
  Relire();
  return !sansVerrou_;
}

bool MagasinIni::Valider() {
  // A write refused by a store that cannot be read never reached the disk,
  // though nothing is left to put there.
  const bool refuse = std::exchange(refus_, false);
  if (refuse) {
    sansVerrou_ = false;
    Abandonner();
    verrou_.Rendre();
    return false;
  }
  if (sansVerrou_) {
    sansVerrou_ = false;
    const bool rien = changements_.empty();
    Abandonner();
    verrou_.Rendre();
    return rien;
  }
  if (changements_.empty()) {
    verrou_.Rendre();
    return true;
  }
  if (!verrou_.Tenu()) {
    if (!PrendreVerrou()) {
      Abandonner();
      if (verrou_.Occupe() && SurVerrouOccupe) SurVerrouOccupe();
      return false;
    }
    // Another copy may have written since this one read: its values stay.
    Relire();
  }
  bool reussi = !illisible_;
  if (reussi && Fusionner()) {
    std::optional<EmpreinteFichier> ecrit;
    reussi = !EcrireFichierSur(fichier_, Texte(), ecrit);
    if (reussi) {
      present_ = true;
      // The lines and their index are the file's as written: a write of
      // another copy right after ours is not taken for ours.
      empreinte_ = ecrit;
    } else {
      empreinte_.reset();
      Relire();  // the lines are the file's again
    }
  }
  Abandonner();
  verrou_.Rendre();
  return reussi;
}

}  // namespace quadrillo
