// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StockageReglages.h"

#include "settings/FichiersRecents.h"

#include <limits>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

namespace quadrillo {
namespace {

// One stored value: its name and where it lives in Reglages.
struct ValeurStockee {
  std::string nom;
  std::variant<TCouleur*, int*, bool*, std::string*, std::uint16_t*> champ;
  bool estMRU = false;
};

// The values of "Software\Quadrillo" in the order they are first written.
std::vector<ValeurStockee> ValeursPrincipales(Reglages& r) {
  std::vector<ValeurStockee> v{
      {"CheminDefaut", &r.CheminProblemes},
      {"CouleurGrand", &r.CouleurGrand},
      {"CouleurPetit", &r.CouleurPetit},
      {"CouleurFixe", &r.CouleurFixe},
      {"CouleurSurbrillance", &r.CouleurSurbrillance},
      {"CouleurTuple1", &r.CouleurTuple1},
      {"CouleurNonTuple", &r.CouleurNonTuple},
      {"CouleurTuple2", &r.CouleurTuple2},
      {"CouleurTuple3", &r.CouleurTuple3},
      {"CouleurTuple4", &r.CouleurTuple4},
      {"CouleurHorsJeu", &r.CouleurHorsJeu},
      {"DimCase", &r.DimCase},
      {"TailleHorizontaleForm", &r.TailleHorizontaleForm},
      {"TailleVerticaleForm", &r.TailleVerticaleForm},
      {"DimBord", &r.dimBord},
      {"DimBordRight", &r.dimBordRight},
      {"DimEtroit", &r.dimEtroit},
      {"DimLarge", &r.dimLarge},
      {"NomPoliceGrand", &r.PoliceGrandCaracteres},
      {"NomPolicePetit", &r.PolicePetitCaracteres},
      {"TaillePolicepetit", &r.TailPolicePetit},
      {"TaillePoliceGrand", &r.TailPoliceGrand},
      {"BoldPetit", &r.BoldPetit},
      {"BoldGrand", &r.BoldGrand},
      {"SizeXPetitChiffre", &r.SizeXPetitChiffre},
      {"SizeYPetitChiffre", &r.SizeYPetitChiffre},
      {"SizeXGrandChiffre", &r.SizeXGrandChiffre},
      {"SizeYGrandChiffre", &r.SizeYGrandChiffre},
  };
  for (int d = 1; d <= 9; ++d) v.push_back({"PosXChiffre" + std::to_string(d), &r.PosXChiffre[d]});
  for (int d = 1; d <= 9; ++d) v.push_back({"PosYChiffre" + std::to_string(d), &r.PosYChiffre[d]});
  v.push_back({"CntrXPetitChiffreG", &r.CntrXPetitChiffreG});
  v.push_back({"CntrXPetitChiffreM", &r.CntrXPetitChiffreM});
  v.push_back({"CntrXPetitChiffreD", &r.CntrXPetitChiffreD});
  for (int i = 0; i < 4; ++i) v.push_back({"PosXPetitCurs" + std::to_string(i), &r.PosXPetitCurs[i]});
  for (int i = 0; i < 3; ++i) v.push_back({"PosYPetitCurs" + std::to_string(i), &r.PosYPetitCurs[i]});
  v.insert(v.end(), {
                        {"PosXGrandChiffre", &r.PosXGrandChiffre},
                        {"PosYGrandChiffre", &r.PosYGrandChiffre},
                        {"CntrXGrandChiffre", &r.CntrXGrandChiffre},
                        {"PosXGrandCurs0", &r.PosXGrandCurs0},
                        {"PosXGrandCurs1", &r.PosXGrandCurs1},
                        {"PosYGrandCurs", &r.PosYGrandCurs},
                        {"HauteurGrandCurs", &r.HauteurGrandCurs},
                        {"HauteurPetitCurs", &r.HauteurPetitCurs},
                    });
  for (int i = 0; i < NbMRU; ++i) v.push_back({"MRU" + std::to_string(i), &r.MRU[i], true});
  v.insert(v.end(), {
                        {"VerifSequentiels", &r.VerifSequentiels},
                        {"AffLettresChiffres", &r.AfficherlettresChiffres},
                        {"EspaceLettreGrille", &r.EspaceLettreAvecGrille},
                        {"PrtLargeurTotale", &r.PrtLargeurTotale},
                        {"PrtTraitEpais", &r.PrtTraitEpais},
                        {"PrtTraitFin", &r.PrtTraitFin},
                        {"PrtLargeurCase", &r.PrtLargeurCase},
                        {"PrtPolice", &r.PrtPolice},
                        {"PrtFont_Taille_Pb", &r.PrtFont_Taille_Pb},
                        {"PrtFont_Taille_Petit", &r.PrtFont_Taille_Petit},
                        {"PrtFont_Taille_Grand", &r.PrtFont_Taille_Grand},
                        {"PrtMargeHaute", &r.PrtMargeHaute},
                        {"PrtTop_Nom_Pb", &r.PrtTop_Nom_Pb},
                    });
  return v;
}

std::vector<ValeurStockee> ValeursTouches(Reglages& r) {
  std::vector<ValeurStockee> v{
      {"Touchebksp", &r.touchebksp},   {"Touchetab", &r.touchetab},     {"Toucheflgch", &r.toucheflgch},
      {"Toucheflht", &r.toucheflht},   {"Touchefldr", &r.touchefldr},   {"Toucheflbas", &r.toucheflbas},
      {"Touchesuppr", &r.touchesuppr}, {"Touche0", &r.touche0},         {"Touche1", &r.touche1},
      {"Touche2", &r.touche2},         {"Touche3", &r.touche3},         {"Touche4", &r.touche4},
      {"Touche5", &r.touche5},         {"Touche6", &r.touche6},         {"Touche7", &r.touche7},
      {"Touche8", &r.touche8},         {"Touche9", &r.touche9},
  };
  for (int i = 0; i < 10; ++i) v.push_back({"Touchepad" + std::to_string(i), &r.touchepad[i]});
  v.insert(v.end(), {
                        {"Touchepluspad", &r.TouchePlusPad},
                        {"Touchemoinspad", &r.ToucheMoinsPad},
                        {"Toucheslashpad", &r.ToucheSlashPad},
                        {"ToucheSupprPad", &r.ToucheSupprPad},
                        {"Toucheplus", &r.TouchePlus},
                        {"ToucheSlash", &r.ToucheSlash},
                        {"ToucheX", &r.toucheX},
                        {"ToucheN_Tuples", &r.ToucheN_Tuples},
                        {"ToucheSurbrillance", &r.ToucheSurbrillance},
                        {"ToucheBidon", &r.toucheBidon},
                    });
  return v;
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
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
          // A key code that no 16-bit code can hold is damage, not a key.
          if (auto n = m.LireEntier(cle, v.nom); n && *n >= 0 && *n <= std::numeric_limits<std::uint16_t>::max())
            *p = static_cast<std::uint16_t>(*n);
        } else {
          if (auto n = m.LireEntier(cle, v.nom)) *p = static_cast<T>(*n);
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
