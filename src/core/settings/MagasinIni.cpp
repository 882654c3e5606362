// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MagasinIni.h"

#include "disk/FichierSur.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace quadrillo {
namespace {

bool MemeNom(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::string Echapper(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      default: r += c;
    }
  }
  return r + "\"";
}

// Reads a quoted string; false when it is not one.
bool Desechapper(std::string_view s, std::string& out) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  out.clear();
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '\\') {
      if (i + 2 >= s.size()) return false;
      char n = s[++i];
      if (n == 'n') out += '\n';
      else if (n == 'r') out += '\r';
      else if (n == '\\' || n == '"') out += n;
      else return false;
    } else if (c == '"') {
      return false;
    } else {
      out += c;
    }
  }
  return true;
}

std::string_view Rogner(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}


// The value as the file holds it: dword:0000002a or a quoted string.
std::string Format(const std::variant<std::uint32_t, std::string>& v) {
  if (const auto* n = std::get_if<std::uint32_t>(&v)) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(*n));
    return std::string("dword:") + hex;
  }
  return Echapper(std::get<std::string>(v));
}

std::optional<std::variant<std::uint32_t, std::string>> LireValeur(std::string_view brut) {
  if (brut.substr(0, 6) == "dword:") {
    auto hex = brut.substr(6);
    std::uint32_t n = 0;
    auto [fin, err] = std::from_chars(hex.data(), hex.data() + hex.size(), n, 16);
    if (err != std::errc() || fin != hex.data() + hex.size() || hex.empty() || hex.size() > 8) return std::nullopt;
    return n;
  }
  std::string s;
  if (!Desechapper(brut, s)) return std::nullopt;
  return s;
}

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

}  // namespace

MagasinIni::MagasinIni(std::filesystem::path fichier)
    : fichier_(std::move(fichier)), verrou_(std::filesystem::path(fichier_) += ".lock") {}

void MagasinIni::Charger() {
  if (!charge_) Recharger();
}

// The file as it is now, with the writes of this copy not yet in it.
void MagasinIni::Recharger() {
  charge_ = true;
  present_ = false;
  illisible_ = false;
  lignes_.clear();
  std::error_code ec;
  const auto etat = std::filesystem::status(fichier_, ec);
  if (etat.type() != std::filesystem::file_type::not_found) {
    std::string texte;
    // A folder we cannot look into is as good as an unreadable file.
    if (ec || LireFichierEntier(fichier_, texte)) {
      illisible_ = true;
      sections_.clear();
      return;
    }
    present_ = true;
    LireTexte(texte);
  }
  // The index must be the lines' before a change is put into them.
  Indexer();
  for (const auto& c : changements_) Appliquer(c);
}

void MagasinIni::LireTexte(const std::string& texte) {
  charge_ = true;
  present_ = true;
  lignes_.clear();
  size_t debut = 0;
  while (debut < texte.size()) {
    const size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) {
      lignes_.push_back(texte.substr(debut));
      break;
    }
    lignes_.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  Indexer();
}

void MagasinIni::Indexer() {
  sections_.clear();
  Section* courante = nullptr;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    std::string_view l = lignes_[i];
    if (i == 0 && l.substr(0, MarqueUtf8.size()) == MarqueUtf8) l.remove_prefix(MarqueUtf8.size());
    l = Rogner(l);
    if (l.empty()) continue;
    if (l.front() == '[') {
      if (l.back() != ']' || l.size() < 3) {
        courante = nullptr;  // values under a damaged header belong nowhere
        continue;
      }
      std::string nom(l.substr(1, l.size() - 2));
      courante = TrouverSection(nom);
      if (!courante) courante = &sections_.emplace_back(Section{nom, 0, {}});
      courante->fin = i + 1;
      continue;
    }
    if (!courante) continue;
    courante->fin = i + 1;
    const auto egal = l.find('=');
    if (l.front() == ';' || l.front() == '#' || egal == std::string_view::npos || egal == 0) continue;
    std::string nom(Rogner(l.substr(0, egal)));
    auto v = LireValeur(Rogner(l.substr(egal + 1)));
    auto it = std::find_if(courante->entrees.begin(), courante->entrees.end(),
                           [&](const Entree& e) { return MemeNom(e.nom, nom); });
    if (it == courante->entrees.end()) {
      courante->entrees.push_back({nom, std::move(v), i});
    } else {
      it->ligne = i;
      if (v) it->valeur = std::move(v);
    }
  }
}

void MagasinIni::Appliquer(const Changement& c) {
  if (!TrouverSection(c.cle)) {
    if (!lignes_.empty() && !Rogner(lignes_.back()).empty()) lignes_.emplace_back();
    lignes_.push_back('[' + c.cle + ']');
    Indexer();
  }
  if (c.nom.empty()) return;
  Section* s = TrouverSection(c.cle);
  std::string ligne = c.nom + '=' + Format(c.valeur);
  auto it = std::find_if(s->entrees.begin(), s->entrees.end(), [&](const Entree& e) { return MemeNom(e.nom, c.nom); });
  if (it != s->entrees.end())
    lignes_[it->ligne] = std::move(ligne);
  else
    lignes_.insert(lignes_.begin() + static_cast<std::ptrdiff_t>(s->fin), std::move(ligne));
  Indexer();
}

std::string MagasinIni::Texte() const {
  std::string t;
  for (const auto& l : lignes_) {
    t += l;
    t += '\n';
  }
  return t;
}

MagasinIni::Section* MagasinIni::TrouverSection(const std::string& cle) {
  for (auto& s : sections_)
    if (MemeNom(s.nom, cle)) return &s;
  return nullptr;
}

const MagasinIni::Valeur* MagasinIni::Trouver(const std::string& cle, const std::string& nom) {
  Charger();
  Section* s = TrouverSection(cle);
  if (!s) return nullptr;
  for (const auto& e : s->entrees)
    if (MemeNom(e.nom, nom)) return e.valeur ? &*e.valeur : nullptr;
  return nullptr;
}

bool MagasinIni::Existe() {
  Charger();
  // Whatever the file holds, it is someone's settings: never a first use.
  return present_ || illisible_ || !sections_.empty();
}

bool MagasinIni::CleExiste(const std::string& cle) {
  Charger();
  return illisible_ || TrouverSection(cle) != nullptr;
}

bool MagasinIni::CreerCle(const std::string& cle) {
  Charger();
  if (illisible_) return false;
  if (!TrouverSection(cle)) {
    changements_.push_back({cle, {}, std::uint32_t{0}});
    Appliquer(changements_.back());
  }
  return true;
}

bool MagasinIni::ValeurExiste(const std::string& cle, const std::string& nom) { return Trouver(cle, nom) != nullptr; }

std::optional<std::int32_t> MagasinIni::LireEntier(const std::string& cle, const std::string& nom) {
  const Valeur* v = Trouver(cle, nom);
  if (!v) return std::nullopt;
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
  if (illisible_ || !TrouverSection(cle)) return false;
  changements_.push_back({cle, nom, std::move(v)});
  Appliquer(changements_.back());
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
  if (fichier.has_parent_path()) std::filesystem::create_directories(fichier.parent_path(), ec);
}

}  // namespace

bool MagasinIni::Debuter() {
  // Without the lock (a folder that refuses it) the operation still reads
  // what is there; its write will ask for the lock again.
  if (std::filesystem::exists(fichier_.parent_path()) || !fichier_.has_parent_path()) verrou_.Prendre();
  Recharger();
  return true;
}

bool MagasinIni::Valider() {
  if (changements_.empty()) {
    verrou_.Rendre();
    return true;
  }
  CreerDossier(fichier_);
  if (!verrou_.Prendre()) return false;  // the writes wait for the next operation
  // Another copy may have written since this one read: its values stay.
  Recharger();
  bool reussi = !illisible_ && !EcrireFichierSur(fichier_, Texte());
  if (reussi) changements_.clear();
  verrou_.Rendre();
  return reussi;
}

}  // namespace quadrillo
