// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StockageReglages.h"

#include "settings/FichiersRecents.h"

#include <array>
#include <limits>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

namespace quadrillo {
namespace {

// One stored value: its name, where it lives in Reglages and what bounds it.
struct ValeurStockee {
  std::string nom;
  std::variant<TCouleur*, int*, bool*, std::string*, std::uint16_t*> champ;
  bool estMRU = false;
  BorneReglage borne = BorneReglage::Libre;
};

// One value per element of a list, from element premier on.
template <class T, std::size_t N>
void AjouterListe(std::vector<ValeurStockee>& v, const std::string& base, std::array<T, N>& liste, std::size_t premier,
                  BorneReglage borne, bool estMRU = false) {
  for (std::size_t i = premier; i < N; ++i) v.push_back({base + std::to_string(i), &liste[i], estMRU, borne});
}

// The sizes are checked as a set once the store is read (BornesTailles.h).
#define QUADRILLO_VALEUR(type, champ, defaut, valeur, nom, borne) v.push_back({nom, &r.champ, false, borne});
#define QUADRILLO_VALEURS(type, champ, defaut, valeur, base, premier, borne) \
  AjouterListe(v, base, r.champ, premier, borne);
#define QUADRILLO_TAILLE(type, champ, defaut, valeur, nom, groupe, borne) v.push_back({nom, &r.champ});
#define QUADRILLO_TAILLES(type, champ, defaut, valeur, base, premier, groupe, borne) \
  AjouterListe(v, base, r.champ, premier, BorneReglage::Libre);
#define QUADRILLO_GARDE(type, champ, nom) v.push_back({nom, &r.champ});
#define QUADRILLO_GARDES(type, champ, base) AjouterListe(v, base, r.champ, 0, BorneReglage::Libre, true);

// The values of "Software\Quadrillo" in the order they are first written.
std::vector<ValeurStockee> ValeursPrincipales(Reglages& r) {
  std::vector<ValeurStockee> v;
  QUADRILLO_REGLAGES_PRINCIPAUX(QUADRILLO_VALEUR, QUADRILLO_VALEURS, QUADRILLO_TAILLE, QUADRILLO_TAILLES,
                                QUADRILLO_GARDE, QUADRILLO_GARDES)
  return v;
}

std::vector<ValeurStockee> ValeursTouches(Reglages& r) {
  std::vector<ValeurStockee> v;
  QUADRILLO_REGLAGES_TOUCHES(QUADRILLO_VALEUR, QUADRILLO_VALEURS)
  return v;
}

#undef QUADRILLO_VALEUR
#undef QUADRILLO_VALEURS
#undef QUADRILLO_TAILLE
#undef QUADRILLO_TAILLES
#undef QUADRILLO_GARDE
#undef QUADRILLO_GARDES

// Whether a number read from the store lies within the row's bound.
bool DansLaBorne(std::int32_t n, BorneReglage borne) {
  switch (borne) {
    case BorneReglage::Couleur: return n >= 0 && n <= 0xFFFFFF;
    case BorneReglage::Touche: return n >= 0 && n <= std::numeric_limits<std::uint16_t>::max();
    case BorneReglage::Libre: break;
  }
  return true;
}

void Ecrire(MagasinReglages& m, const std::string& cle, const ValeurStockee& v) {
  std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool>) {
          m.EcrireBooleen(cle, v.nom, *p);
        } else if constexpr (std::is_same_v<T, std::string>) {
          m.EcrireChaine(cle, v.nom, *p);
        } else {
          // Colours are stored as the DWORD's bit pattern, like the registry does.
          m.EcrireEntier(cle, v.nom, static_cast<std::int32_t>(*p));
        }
      },
      v.champ);
}

void Lire(MagasinReglages& m, const std::string& cle, const ValeurStockee& v) {
  std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool>) {
          if (auto b = m.LireBooleen(cle, v.nom)) *p = *b;
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (auto s = m.LireChaine(cle, v.nom)) *p = *s;
        } else {
          // A colour with bits above blue, or a key code that no 16-bit code
          // can hold, is damage, not a setting.
          if (auto n = m.LireEntier(cle, v.nom); n && DansLaBorne(*n, v.borne)) *p = static_cast<T>(*n);
        }
      },
      v.champ);
}

void EcrireTouches(Reglages& r, MagasinReglages& m) {
  for (const auto& v : ValeursTouches(r)) Ecrire(m, CleTouches, v);
}

}  // namespace

bool CreerRegistre(Reglages& r, MagasinReglages& m) {
  r.RemettreDefauts();
  // Read as it is, without the lock: only the first use writes. A store
  // that is there but damaged is someone's settings all the same: what it
  // holds is never replaced by defaults.
  if (m.CleExiste(CleQuadrillo) || m.Existe()) {
    m.Valider();
    return false;
  }
  if (m.CreerCle(CleQuadrillo)) {
    for (const auto& v : ValeursPrincipales(r)) {
      if (v.estMRU)
        m.EcrireChaine(CleQuadrillo, v.nom, "");
      else
        Ecrire(m, CleQuadrillo, v);
    }
  }
  if (m.CreerCle(CleTouches)) EcrireTouches(r, m);
  m.Valider();
  return true;
}

void ChargerRegistre(Reglages& r, MagasinReglages& m) {
  // The store as CreerRegistre read it: start-up reads it once.
  if (m.CleExiste(CleQuadrillo))
    for (const auto& v : ValeursPrincipales(r)) Lire(m, CleQuadrillo, v);
  if (m.CleExiste(CleTouches))
    for (const auto& v : ValeursTouches(r)) Lire(m, CleTouches, v);
}

bool MiseAJourRegistre(const Reglages& r, MagasinReglages& m) {
  Reglages rw = r;  // the value table points into a Reglages it may write to
  // Plain writes: the lock is taken once, to put them all into the file.
  // The key is made again when a damaged store lost it.
  if (m.CreerCle(CleQuadrillo)) {
    for (const auto& v : ValeursPrincipales(rw)) {
      // The recent files are the recent-file update's: written from here,
      // an old copy of the list would undo what another running copy added.
      if (v.estMRU) continue;
      Ecrire(m, CleQuadrillo, v);
    }
  }
  if (m.CreerCle(CleTouches)) EcrireTouches(rw, m);
  return m.Valider();
}

namespace {

void EcrireMRU(const Reglages& r, MagasinReglages& m) {
  if (!m.CreerCle(CleQuadrillo)) return;
  m.EcrireChaine(CleQuadrillo, "CheminDefaut", r.CheminProblemes);
  for (int i = 0; i < NbMRU; ++i)
    if (!r.MRU[i].empty()) m.EcrireChaine(CleQuadrillo, "MRU" + std::to_string(i), r.MRU[i]);
}

}  // namespace

bool MiseAJourRegistreMRU(const Reglages& r, MagasinReglages& m) {
  EcrireMRU(r, m);
  return m.Valider();
}

bool AjouterFichierRecent(Reglages& r, MagasinReglages& m, const std::string& fichier) {
  // The list is read and written under one lock; without it the store gives
  // the writes up, and the list is only this copy's.
  m.Debuter();
  for (int i = 0; i < NbMRU; ++i)
    if (auto s = m.LireChaine(CleQuadrillo, "MRU" + std::to_string(i))) r.MRU[i] = *s;
  PlacerEnTeteMRU(r.MRU, fichier);
  EcrireMRU(r, m);
  return m.Valider();
}

}  // namespace quadrillo
