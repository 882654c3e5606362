// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/GenerateurProblemes.h"

#include <bit>
#include <cstdio>
#include <numeric>
#include <random>
#include <system_error>

#include "board/Geometrie.h"

namespace quadrillo {

namespace {

// The engine's raw output only: the standard distributions and shuffles
// differ between libraries, and a seed must give the same problem everywhere.
using Hasard = std::mt19937_64;

int Tirage(Hasard& hasard, int nb) { return static_cast<int>(hasard() % static_cast<std::uint64_t>(nb)); }

template <class T, size_t N>
void Melanger(std::array<T, N>& t, Hasard& hasard, size_t nb = N) {
  for (size_t i = nb; i > 1; --i) std::swap(t[i - 1], t[static_cast<size_t>(Tirage(hasard, static_cast<int>(i)))]);
}

std::uint16_t Libres(const ValeursGrille& g, int n) {
  std::uint16_t pris = 0;
  for (auto lister : {LesCasesDeLaLigneDUneCase, LesCasesDeLaColonneDUneCase, LesCasesDuSecteurDUneCase}) {
    ListeCases unite;
    lister(n, unite);
    for (int k : unite)
      if (g[static_cast<size_t>(k)]) pris |= static_cast<std::uint16_t>(1u << (g[static_cast<size_t>(k)] - 1));
  }
  return static_cast<std::uint16_t>(0x1FF & ~pris);
}

// Fills the empty cells in a random order of digits, fewest choices first.
bool Remplir(ValeursGrille& g, Hasard& hasard) {
  int meilleure = -1, nbMin = 10;
  for (int n = 0; n < 81; ++n) {
    if (g[static_cast<size_t>(n)]) continue;
    const int nb = std::popcount(Libres(g, n));
    if (nb < nbMin) {
      nbMin = nb;
      meilleure = n;
    }
  }
  if (meilleure < 0) return true;
  std::array<std::uint8_t, 9> chiffres{};
  int nb = 0;
  for (std::uint16_t m = Libres(g, meilleure); m; m &= static_cast<std::uint16_t>(m - 1))
    chiffres[static_cast<size_t>(nb++)] = static_cast<std::uint8_t>(std::countr_zero(m) + 1);
  Melanger(chiffres, hasard, static_cast<size_t>(nb));
  for (int i = 0; i < nb; ++i) {
    g[static_cast<size_t>(meilleure)] = chiffres[static_cast<size_t>(i)];
    if (Remplir(g, hasard)) return true;
  }
  g[static_cast<size_t>(meilleure)] = 0;
  return false;
}

bool Arrete(const ArretGeneration& arret) {
  return (arret.annule && arret.annule->load(std::memory_order_relaxed)) ||
         std::chrono::steady_clock::now() >= arret.limite;
}

// One try: a full grid emptied as far as the level allows; false when stopped.
bool Essai(const DefinitionNiveau& niveau, Hasard& hasard, const ArretGeneration& arret, ValeursGrille& g) {
  g = {};
  Remplir(g, hasard);
  // Cell n goes with its mirror 80 - n; the centre cell 40 goes alone.
  std::array<int, 41> paires{};
  std::iota(paires.begin(), paires.end(), 0);
  Melanger(paires, hasard);
  for (int n : paires) {
    if (Arrete(arret)) return false;
    const ValeursGrille avant = g;
    g[static_cast<size_t>(n)] = 0;
    g[static_cast<size_t>(80 - n)] = 0;
    if (CompterSolutions(g) != 1 || !FinitAvecLesAides(g, niveau, true)) g = avant;
  }
  return true;
}

}  // namespace

ProblemeGenere GenererProbleme(const DefinitionNiveau& niveau, std::uint64_t graine, const ArretGeneration& arret,
                               std::span<const DefinitionNiveau> niveaux) {
  // The level goes into the seed: one seed at three levels gives three
  // problems with solutions of their own, not one grid emptied further.
  // std::seed_seq's mixing is laid down by the standard, as the engine is.
  std::seed_seq semence{static_cast<std::uint32_t>(graine), static_cast<std::uint32_t>(graine >> 32),
                        static_cast<std::uint32_t>(niveau.ordre)};
  Hasard hasard(semence);
  ProblemeGenere r;
  while (Essai(niveau, hasard, arret, r.grille)) {
    // Emptied within its level, a problem may still need less than it.
    r.note = NoterProbleme(r.grille, niveaux);
    if (r.note.niveau && *r.note.niveau == niveau) return r;
  }
  r.issue = arret.annule && arret.annule->load() ? ProblemeGenere::Issue::Annule : ProblemeGenere::Issue::HorsDelai;
  r.grille = {};
  r.note = {};
  return r;
}

ValeursGrille ProblemeAuHasard(const DefinitionNiveau& niveau, std::uint64_t graine,
                               std::span<const DefinitionNiveau> niveaux) {
  return GenererProbleme(niveau, graine, {}, niveaux).grille;
}

std::string NomProposeHasard(const DefinitionNiveau& niveau, int annee, int mois, int jour,
                             const std::filesystem::path& dossier) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", annee, mois, jour);
  const std::string base = std::string("Hasard-") + niveau.nom + "-" + date + "-";
  for (int k = 1;; ++k) {
    const std::string nom = base + std::to_string(k);
    std::error_code ec;
    if (!std::filesystem::exists(dossier / (nom + ".sdq"), ec)) return nom;
  }
}

}  // namespace quadrillo
