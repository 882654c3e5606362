// SPDX-License-Identifier: GPL-3.0-or-later
#include "Balayeur.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "BalayeurBlocs.h"
#include "BalayeurMots.h"
#include "BalayeurTables.h"

namespace glaneur {

namespace {

class Passe {
public:
    Passe(JeuInstructions jeu, std::string_view texte, std::span<const std::string_view> marqueurs,
          std::span<std::int32_t> trouve)
        : jeu_(jeu), p_(texte.data()), n_(texte.size()), marqueurs_(marqueurs), trouve_(trouve),
          restants_((1u << marqueurs.size()) - 1)
    {
        // Markers not met before the pass stops must read 0. `trouve` needs at least as many
        // places as there are markers; any beyond that are left untouched.
        std::fill_n(trouve_.begin(), marqueurs_.size(), 0);
    }

    std::int32_t Depuis(std::size_t i)
    {
        debut_ = i;
#if defined(GLANEUR_SSE2)
        if (MotifsTables::Disponible(jeu_))
            i = Tables(i);
        if (Fini())
            return trouve_[0];
        if (jeu_ != JeuInstructions::Ordinaire)
            i = Blocs(i);
        else
#endif
            i = Mots(i);
        if (!Fini())
            Octets(i, n_);
        return trouve_[0];
    }

private:
    // Bit 0 is the first marker, the only one that ends the pass; finding the others merely
    // removes them.
    bool Fini() const { return (restants_ & 1u) == 0; }

    // Tries the still missing markers of `candidats` at 0-based start i, all
    // of them (another may start where the first one does); true once the
    // first marker is found.
    bool Essayer(std::size_t i, std::uint32_t candidats)
    {
        for (candidats &= restants_; candidats != 0; candidats &= candidats - 1) {
            const int j = std::countr_zero(candidats);
            const std::string_view m = marqueurs_[static_cast<std::size_t>(j)];
            if (m.size() <= n_ - i && std::memcmp(p_ + i, m.data(), m.size()) == 0) {
                trouve_[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(i) + 1;
                restants_ &= ~(1u << j);
            }
        }
        return Fini();
    }

    // Start by start over [i, fin), until the first marker is found.
    void Octets(std::size_t i, std::size_t fin)
    {
        for (; i < fin; ++i) {
            std::uint32_t candidats = 0;
            for (std::uint32_t r = restants_; r != 0; r &= r - 1) {
                const int j = std::countr_zero(r);
                const std::string_view m = marqueurs_[static_cast<std::size_t>(j)];
                if (m.front() == p_[i] && m.size() <= n_ - i && m.back() == p_[i + m.size() - 1])
                    candidats |= 1u << j;
            }
            if (candidats != 0 && Essayer(i, candidats))
                return;
        }
    }

    // Whole words while the bytes last; returns where the rest begins.
    std::size_t Mots(std::size_t i)
    {
        static_assert(MotifsMots::maximum >= balayageMax);
        while (!Fini()) {
            MotifsMots m;
            for (std::uint32_t r = restants_; r != 0; r &= r - 1) {
                const int j = std::countr_zero(r);
                m.Ajouter(marqueurs_[static_cast<std::size_t>(j)], 1u << j);
            }
            // A word reads up to 8 + PlusLong() - 1 bytes from its start.
            const std::size_t lus = 8 + m.PlusLong() - 1;
            if (n_ < lus || i > n_ - lus)
                return i;
            const std::size_t fin = i + (n_ - lus - i) / 8 * 8 + 8;
            const std::uint32_t avant = restants_;
            while (restants_ == avant) {
                std::uint32_t candidats[8];
                i = m.Sauter(p_, i, fin, candidats);
                if (i == fin)
                    return i;
                for (std::size_t b = 0; b < 8; ++b)
                    if (candidats[b] != 0 && Essayer(i + b, candidats[b]))
                        return i;
                i += 8;
            }
        }
        return i;
    }

#if defined(GLANEUR_SSE2)
    // Whole blocks while the bytes last; returns where the rest begins.
    std::size_t Blocs(std::size_t i)
    {
        while (!Fini()) {
            Motifs m;
            std::uint32_t bits[balayageMax];
            int ordre[balayageMax];
            int combien = 0;
            for (std::uint32_t r = restants_; r != 0; r &= r - 1)
                ordre[combien++] = std::countr_zero(r);
            // Markers with the same first byte side by side, for the filters.
            std::stable_sort(ordre, ordre + combien, [this](int x, int y) {
                return marqueurs_[static_cast<std::size_t>(x)].front() < marqueurs_[static_cast<std::size_t>(y)].front();
            });
            for (int o = 0; o < combien; ++o) {
                const int j = ordre[o];
                const std::string_view marqueur = marqueurs_[static_cast<std::size_t>(j)];
                m.premier[m.nombre] = marqueur.front();
                m.milieu[m.nombre] = marqueur[marqueur.size() / 2];
                m.decalageMilieu[m.nombre] = marqueur.size() / 2;
                m.dernier[m.nombre] = marqueur.back();
                m.decalage[m.nombre] = marqueur.size() - 1;
                m.plusLong = std::max(m.plusLong, marqueur.size());
                bits[m.nombre++] = 1u << j;
            }
            // A block reads up to 64 + plusLong - 1 bytes from its start.
            if (n_ < tailleBloc + m.plusLong - 1 || i > n_ - (tailleBloc + m.plusLong - 1))
                return i;
            const std::size_t fin = i + (n_ - (tailleBloc + m.plusLong - 1) - i) / tailleBloc * tailleBloc + tailleBloc;
            const std::uint32_t avant = restants_;
            while (restants_ == avant) {
                i = Sauter(i, fin, m);
                if (i == fin)
                    return i;
                std::uint64_t parMotif[balayageMax];
                std::uint64_t tous = 0;
                for (std::size_t a = 0; a < m.nombre; ++a) {
                    parMotif[a] = MasqueSse2(p_ + i, m, a);
                    tous |= parMotif[a];
                }
                for (; tous != 0; tous &= tous - 1) {
                    const int b = std::countr_zero(tous);
                    std::uint32_t candidats = 0;
                    for (std::size_t a = 0; a < m.nombre; ++a)
                        if ((parMotif[a] >> b) & 1u)
                            candidats |= bits[a];
                    if (Essayer(i + static_cast<std::size_t>(b), candidats))
                        return i;
                }
                i += tailleBloc;
            }
        }
        return i;
    }

    // Whole blocks of the table filter while the bytes and enough markers
    // last (below that, the block filters cost less); returns the start the
    // next filter must resume from. A block stands for the starts its windows
    // give, in order of their places, not of the starts.
    std::size_t Tables(std::size_t i)
    {
        // Measured: AVX-512's block filter stays cheaper up to five markers.
        const std::size_t assez = jeu_ == JeuInstructions::Avx512Vbmi ? 3 : jeu_ == JeuInstructions::Avx512 ? 6 : 4;
        std::size_t recul = 0;
        while (!Fini()) {
            if (static_cast<std::size_t>(std::popcount(restants_)) < assez)
                return std::max(debut_, i - recul);
            MotifsTables t(jeu_);
            std::uint32_t bits[balayageMax];
            for (std::uint32_t r = restants_; r != 0; r &= r - 1) {
                bits[t.Nombre()] = 1u << std::countr_zero(r);
                t.Ajouter(marqueurs_[static_cast<std::size_t>(std::countr_zero(r))]);
            }
            // The bytes before the first window that looks back the farthest.
            recul = t.Recul();
            if (i < recul) {
                Octets(i, std::min(recul, n_));
                i = recul;
                continue;
            }
            if (n_ < t.Lus() || i > n_ - t.Lus())
                return std::max(debut_, i - recul);
            const std::size_t fin = i + (n_ - t.Lus() - i) / tailleBloc * tailleBloc + tailleBloc;
            const std::uint32_t avant = restants_;
            while (restants_ == avant) {
                std::uint64_t parMotif[balayageMax];
                i = t.Sauter(p_, i, fin, parMotif);
                if (i == fin)
                    return std::max(debut_, i - recul);
                if (BlocTables(i, t, bits, parMotif))
                    return i;
                i += tailleBloc;
            }
        }
        return i;
    }

    // Tries the starts of the block at place i in order; true once the first
    // marker is found, at s0. Then the other markers' starts up to s0 whose
    // windows lie past the block are tried too.
    bool BlocTables(std::size_t i, const MotifsTables& t, const std::uint32_t (&bits)[balayageMax],
                    const std::uint64_t (&parMotif)[balayageMax])
    {
        // Start i - recul + b has bit b of the two words (recul < 64).
        const std::size_t recul = t.Recul();
        std::uint64_t bas[balayageMax];
        std::uint64_t haut[balayageMax];
        std::uint64_t tous[2] = {};
        for (std::size_t a = 0; a < t.Nombre(); ++a) {
            const std::size_t k = recul - t.Fenetre(a);
            bas[a] = parMotif[a] << k;
            haut[a] = k != 0 ? parMotif[a] >> (64 - k) : 0;
            tous[0] |= bas[a];
            tous[1] |= haut[a];
        }
        for (std::size_t w = 0; w < 2; ++w)
            for (std::uint64_t u = tous[w]; u != 0; u &= u - 1) {
                const auto b = static_cast<std::size_t>(std::countr_zero(u));
                const std::size_t debut = i - recul + 64 * w + b;
                std::uint32_t candidats = 0;
                for (std::size_t a = 0; a < t.Nombre(); ++a)
                    if (((w == 0 ? bas[a] : haut[a]) >> b) & 1u)
                        candidats |= bits[a];
                if (debut < debut_ || !Essayer(debut, candidats))
                    continue;
                for (std::size_t a = 0; a < t.Nombre(); ++a)
                    for (std::size_t d = std::max(debut_, i + tailleBloc - t.Fenetre(a)); d <= debut; ++d)
                        Essayer(d, bits[a]);
                return true;
            }
        return false;
    }

    std::size_t Sauter(std::size_t i, std::size_t fin, const Motifs& m) const
    {
        return SauterBlocs(jeu_, p_, i, fin, m);
    }
#endif

    [[maybe_unused]] JeuInstructions jeu_;  // unread where there is no block filter
    const char* p_;
    std::size_t n_;
    std::span<const std::string_view> marqueurs_;
    std::span<std::int32_t> trouve_;
    std::uint32_t restants_;
    std::size_t debut_ = 0;
};

}  // namespace

bool JeuDisponible(JeuInstructions jeu)
{
    switch (jeu) {
    case JeuInstructions::Ordinaire:
        return true;
#if defined(GLANEUR_SSE2)
    case JeuInstructions::Sse2:
        return true;
#endif
#if defined(GLANEUR_AVX2)
    case JeuInstructions::Ssse3:
        return MotifsTables::Disponible(jeu);
    case JeuInstructions::Avx2:
        return __builtin_cpu_supports("avx2");
    case JeuInstructions::Avx512:
        return __builtin_cpu_supports("avx512bw");
    case JeuInstructions::Avx512Vbmi:
        return MotifsTables::Disponible(jeu);
#endif
    default:
        return false;
    }
}

namespace {

// The best set the processor has, or the one GLANEUR_JEU names ("ordinaire",
// "sse2", "ssse3", "avx2", "avx512", "avx512vbmi") when it has that one: the benchmark measures each
// path of the built plug-in so. The program never sets it.
JeuInstructions JeuChoisi()
{
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)  // getenv: read once, never kept
#endif
    const char* demande = std::getenv("GLANEUR_JEU");
    const std::string_view nom = demande != nullptr ? demande : "";
    constexpr std::pair<std::string_view, JeuInstructions> noms[] = {{"ordinaire", JeuInstructions::Ordinaire},
                                                                     {"sse2", JeuInstructions::Sse2},
                                                                     {"ssse3", JeuInstructions::Ssse3},
                                                                     {"avx2", JeuInstructions::Avx2},
                                                                     {"avx512", JeuInstructions::Avx512},
                                                                     {"avx512vbmi", JeuInstructions::Avx512Vbmi}};
    for (const auto& [n, jeu] : noms)
        if (n == nom && JeuDisponible(jeu))
            return jeu;
    for (const JeuInstructions jeu :
         {JeuInstructions::Avx512Vbmi, JeuInstructions::Avx512, JeuInstructions::Avx2, JeuInstructions::Ssse3,
          JeuInstructions::Sse2})
        if (JeuDisponible(jeu))
            return jeu;
    return JeuInstructions::Ordinaire;
}

}  // namespace

std::int32_t Balayer(std::string_view texte, std::int32_t debut, std::span<const std::string_view> marqueurs,
                     std::span<std::int32_t> trouve)
{
    static const JeuInstructions jeu = JeuChoisi();
    return BalayerAvec(jeu, texte, debut, marqueurs, trouve);
}

// `jeu` must be a set JeuDisponible accepts, as it is not checked again here.
std::int32_t BalayerAvec(JeuInstructions jeu, std::string_view texte, std::int32_t debut,
                         std::span<const std::string_view> marqueurs, std::span<std::int32_t> trouve)
{
    // From 1-based to 0-based; a `debut` of 0 would wrap to a huge index. size + 1 gives an empty
    // rest, for which the answer is 0.
    const auto i = static_cast<std::size_t>(debut) - 1;
    if (marqueurs.size() == 1 && marqueurs.front().size() == 1) {
        // One byte alone: the C library's own pass.
        const void* t = i < texte.size() ? std::memchr(texte.data() + i, marqueurs.front().front(), texte.size() - i)
                                         : nullptr;
        trouve[0] = t == nullptr ? 0 : static_cast<std::int32_t>(static_cast<const char*>(t) - texte.data()) + 1;
        return trouve[0];
    }
    return Passe(jeu, texte, marqueurs, trouve).Depuis(i);
}

}  // namespace glaneur
