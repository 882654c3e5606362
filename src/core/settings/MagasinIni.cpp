#include "settings/MagasinIni.h"

#include "files/FichierSur.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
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

}  // namespace

MagasinIni::MagasinIni(std::filesystem::path fichier) : fichier_(std::move(fichier)) {}

void MagasinIni::Charger() {
  if (charge_) return;
  charge_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(fichier_, ec)) {
    // A folder we cannot look into is as good as an unreadable file.
    illisible_ = static_cast<bool>(ec);
    return;
  }
  std::ifstream in(fichier_, std::ios::binary);
  if (!std::filesystem::is_regular_file(fichier_, ec) || !in) {
    illisible_ = true;
    return;
  }
  std::ostringstream tout;
  if (in.peek() != std::ifstream::traits_type::eof()) tout << in.rdbuf();
  if (in.bad() || !tout) {
    illisible_ = true;
    return;
  }
  LireTexte(tout.str());
}

void MagasinIni::LireTexte(const std::string& texte) {
  charge_ = true;
  sections_.clear();
  Section* courante = nullptr;
  std::istringstream lignes(texte);
  std::string brute;
  while (std::getline(lignes, brute)) {
    std::string_view l = Rogner(brute);
    if (l.empty() || l.front() == ';' || l.front() == '#') continue;
    if (l.front() == '[') {
      if (l.back() != ']' || l.size() < 3) {
        courante = nullptr;  // values under a damaged header belong nowhere
        continue;
      }
      std::string nom(l.substr(1, l.size() - 2));
      courante = TrouverSection(nom);
      if (!courante) courante = &sections_.emplace_back(Section{nom, {}});
      continue;
    }
    auto egal = l.find('=');
    if (!courante || egal == std::string_view::npos || egal == 0) continue;
    std::string nom(Rogner(l.substr(0, egal)));
    std::string_view brut = Rogner(l.substr(egal + 1));
    Valeur v;
    if (brut.substr(0, 6) == "dword:") {
      auto hex = brut.substr(6);
      std::uint32_t n = 0;
      auto [fin, err] = std::from_chars(hex.data(), hex.data() + hex.size(), n, 16);
      if (err != std::errc() || fin != hex.data() + hex.size() || hex.empty() || hex.size() > 8) continue;
      v = n;
    } else {
      std::string s;
      if (!Desechapper(brut, s)) continue;
      v = std::move(s);
    }
    auto it = std::find_if(courante->entrees.begin(), courante->entrees.end(),
                           [&](const Entree& e) { return MemeNom(e.nom, nom); });
    if (it != courante->entrees.end())
      it->valeur = std::move(v);
    else
      courante->entrees.push_back({nom, std::move(v)});
  }
}

std::string MagasinIni::Texte() const {
  std::string t;
  for (const auto& s : sections_) {
    if (!t.empty()) t += '\n';
    t += '[' + s.nom + "]\n";
    for (const auto& e : s.entrees) {
      t += e.nom + '=';
      if (const auto* n = std::get_if<std::uint32_t>(&e.valeur)) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(*n));
        t += std::string("dword:") + hex;
      } else {
        t += Echapper(std::get<std::string>(e.valeur));
      }
      t += '\n';
    }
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
    if (MemeNom(e.nom, nom)) return &e.valeur;
  return nullptr;
}

bool MagasinIni::CleExiste(const std::string& cle) {
  Charger();
  // An unreadable store is someone's settings: never treat it as a first use.
  return illisible_ || TrouverSection(cle) != nullptr;
}

bool MagasinIni::CreerCle(const std::string& cle) {
  Charger();
  if (illisible_) return false;
  if (!TrouverSection(cle)) {
    sections_.push_back(Section{cle, {}});
    modifie_ = true;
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
  if (illisible_) return false;
  Section* s = TrouverSection(cle);
  if (!s) return false;
  modifie_ = true;
  for (auto& e : s->entrees) {
    if (MemeNom(e.nom, nom)) {
      e.valeur = std::move(v);
      return true;
    }
  }
  s->entrees.push_back({nom, std::move(v)});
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

bool MagasinIni::Valider() {
  if (!modifie_) return true;
  if (illisible_) return false;
  std::error_code ec;
  if (fichier_.has_parent_path()) std::filesystem::create_directories(fichier_.parent_path(), ec);
  if (EcrireFichierSur(fichier_, Texte())) return false;
  modifie_ = false;
  return true;
}

}  // namespace quadrillo
