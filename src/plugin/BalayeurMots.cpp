// SPDX-License-Identifier: GPL-3.0-or-later
#include "BalayeurMots.h"
#include "Deroulage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace glaneur {

namespace {

constexpr std::uint64_t uns = 0x0101010101010101u;
constexpr std::uint64_t hauts = 0x8080808080808080u;

std::uint64_t Diffuser(char c) { return uns * static_cast<unsigned char>(c); }

std::uint64_t Mot(const char* p)
{
    std::uint64_t m;
    std::memcpy(&m, p, sizeof m);
    return m;
}

// Some high bit set where a byte of `mot` equals that of `motif`, and only
// if one does: the usual has-zero-byte test, whose borrow may also mark a
// byte just above a true one (a start tried for nothing, never one missed).
std::uint64_t Contient(std::uint64_t mot, std::uint64_t motif)
{
    const std::uint64_t x = mot ^ motif;
    return (x - uns) & ~x & hauts;
}

// The rank, from the word's lowest address, of the start that a set high bit
// stands for.
std::size_t Rang(std::uint64_t bits)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(bits)) / 8;
}

// Some bit set in each byte's lower seven where that byte of x is zero, and
// the byte's high bit too: the has-zero-byte test before its final mask, so
// that several tests share one.
std::uint64_t Nuls(std::uint64_t x) { return (x - uns) & ~x; }

// Bytes that markup and prose are full of: no class is made for them.
constexpr std::string_view courants = " \t\r\n<>/\"'=-_.,:;!?#&%()0123456789etaoinsrhldcum";
// The window reads class bytes up to three words behind the one ahead.
constexpr std::size_t porteeMax = 24;
constexpr std::size_t classesMax = 4;
// Words sent to the byte checks for nothing before a flood is looked for.
constexpr std::size_t vainsAvantInondation = 64;
// The counts of first-and-last tests a loop is made for; 5 to 7 take the
// loop for 8, filled with tests that never fire.
constexpr std::size_t bordsInstancies[] = {0, 1, 2, 3, 4, 8};

bool Rare(char c) { return courants.find(c) == std::string_view::npos; }

// The bytes b of a class are those where (b | ignores) == valeur.
struct Classe {
    unsigned char ignores = 0;
    unsigned char valeur = 0;
    int largeur = 0;  // how many bytes it holds
};

std::uint16_t Cle(Classe k) { return static_cast<std::uint16_t>(k.ignores << 8 | k.valeur); }

bool Dans(Classe k, char c)
{
    return static_cast<unsigned char>(static_cast<unsigned char>(c) | k.ignores) == k.valeur;
}

// The classes a byte belongs to: itself, the letter in either case, the
// capitals (with @ [ \\ ] ^ _).
std::size_t ClassesDe(char c, Classe (&k)[3])
{
    const auto b = static_cast<unsigned char>(c);
    std::size_t n = 0;
    k[n++] = {0, b, 1};
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))
        k[n++] = {0x20, static_cast<unsigned char>(b | 0x20), 2};
    if (b >= 0x40 && b <= 0x5F)
        k[n++] = {0x1F, 0x5F, 32};
    return n;
}

}  // namespace

void MotifsMots::Ajouter(std::string_view marqueur, std::uint32_t bit)
{
    marqueurs_[nombre_] = marqueur;
    premier_[nombre_] = Diffuser(marqueur.front());
    milieu_[nombre_] = Diffuser(marqueur[marqueur.size() / 2]);
    dernier_[nombre_] = Diffuser(marqueur.back());
    decalageMilieu_[nombre_] = marqueur.size() / 2;
    decalage_[nombre_] = marqueur.size() - 1;
    paire_[nombre_][0] = 0;
    paire_[nombre_][1] = marqueur.size() - 1;
    bit_[nombre_++] = bit;
    plusLong_ = std::max(plusLong_, marqueur.size());
    planifie_ = false;
}

void MotifsMots::Planifier()
{
    // Each class a rare byte near a marker's start belongs to, with the
    // markers holding such a byte.
    constexpr std::size_t classesConnues = 64;
    Classe connues[classesConnues];
    std::uint32_t porteurs[classesConnues] = {};
    std::size_t nbConnues = 0;
    for (std::size_t a = 0; a < nombre_; ++a)
        for (std::size_t j = 0; j < marqueurs_[a].size() && j <= porteeMax; ++j) {
            Classe k[3];
            const std::size_t n = Rare(marqueurs_[a][j]) ? ClassesDe(marqueurs_[a][j], k) : 0;
            for (std::size_t c = 0; c < n; ++c) {
                if (std::find(bannies_, bannies_ + nbBannies_, Cle(k[c])) != bannies_ + nbBannies_)
                    continue;
                std::size_t e = 0;
                while (e < nbConnues && (connues[e].ignores != k[c].ignores || connues[e].valeur != k[c].valeur))
                    ++e;
                if (e == nbConnues && nbConnues == classesConnues)
                    continue;
                if (e == nbConnues)
                    connues[nbConnues++] = k[c];
                porteurs[e] |= 1u << a;
            }
        }
    // Greedy cover: the class of most markers left, the narrowest on a tie.
    nbClasses_ = nbBords_ = portee_ = 0;
    std::uint32_t restants = (1u << nombre_) - 1;
    while (nbClasses_ < classesMax) {
        std::size_t meilleure = nbConnues;
        int combien = 0;
        for (std::size_t e = 0; e < nbConnues; ++e) {
            const int couverts = std::popcount(porteurs[e] & restants);
            const bool plusEtroite =
                couverts == combien && couverts > 0 && connues[e].largeur < connues[meilleure].largeur;
            if (couverts > combien || plusEtroite) {
                meilleure = e;
                combien = couverts;
            }
        }
        if (combien == 0)
            break;
        const Classe k = connues[meilleure];
        ignores_[nbClasses_] = Diffuser(static_cast<char>(k.ignores));
        valeurs_[nbClasses_++] = Diffuser(static_cast<char>(k.valeur));
        for (std::uint32_t r = porteurs[meilleure] & restants; r != 0; r &= r - 1) {
            const auto a = static_cast<std::size_t>(std::countr_zero(r));
            std::size_t j = 0;
            while (!Rare(marqueurs_[a][j]) || !Dans(k, marqueurs_[a][j]))
                ++j;
            decalageAncre_[a] = j;
            ancre_[a] = Diffuser(marqueurs_[a][j]);
            portee_ = std::max(portee_, j);
        }
        restants &= ~porteurs[meilleure];
    }
    // The others by two of their bytes, the first and the last until a
    // flood of those.
    sansClasse_ = restants;
    for (std::uint32_t r = restants; r != 0; r &= r - 1) {
        const auto a = static_cast<std::size_t>(std::countr_zero(r));
        const std::size_t d1 = paire_[a][0];
        const std::size_t d2 = paire_[a][1];
        const std::uint64_t b1 = Diffuser(marqueurs_[a][d1]);
        const std::uint64_t b2 = Diffuser(marqueurs_[a][d2]);
        decalageAncre_[a] = d1;
        ancre_[a] = b1;
        std::size_t t = 0;
        while (t < nbBords_ && (bordDebut_[t] != d1 || bordPremier_[t] != b1 || bordDecalage_[t] != d2
                                || bordDernier_[t] != b2))
            ++t;
        if (t == nbBords_) {
            bordDebut_[t] = d1;
            bordPremier_[t] = b1;
            bordDecalage_[t] = d2;
            bordDernier_[t] = b2;
            ++nbBords_;
        }
        bordDe_[a] = t;
    }
    // Tests that never fire fill the loop for eight.
    if (nbBords_ > 4)
        for (; nbBords_ < maximum; ++nbBords_) {
            bordDebut_[nbBords_] = 0;
            bordPremier_[nbBords_] = 0;
            bordDernier_[nbBords_] = uns;
            bordDecalage_[nbBords_] = 0;
        }
    planifie_ = true;
}

template <std::size_t NC, std::size_t NB, bool Loin, bool Debut0>
std::size_t MotifsMots::SauterAvec(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8],
                                   bool& inonde) const
{
    // The tests in registers: fixed counts let the loop unroll.
    std::array<std::uint64_t, NC> ignores{};
    std::array<std::uint64_t, NC> valeurs{};
    std::array<std::uint64_t, NB> premiers{};
    std::array<std::uint64_t, NB> derniers{};
    std::array<std::size_t, NB> debuts{};
    std::array<std::size_t, NB> decalages{};
    std::copy_n(ignores_, NC, ignores.begin());
    std::copy_n(valeurs_, NC, valeurs.begin());
    std::copy_n(bordPremier_, NB, premiers.begin());
    std::copy_n(bordDernier_, NB, derniers.begin());
    std::copy_n(bordDebut_, NB, debuts.begin());
    std::copy_n(bordDecalage_, NB, decalages.begin());
    const auto classes = [&](std::uint64_t mot) {
        std::uint64_t r = 0;
        GLANEUR_DEROULER
        for (std::size_t c = 0; c < NC; ++c)
            r |= Nuls((mot | ignores[c]) ^ valeurs[c]);
        return r;
    };
    // The class bytes of the starts [i, i + 8) lie in [i, i + portee + 8):
    // the word read ahead and the one (or three) read before it cover them.
    const std::size_t portee = portee_;
    std::uint64_t avant1 = 0;
    std::uint64_t avant2 = 0;
    std::uint64_t avant3 = 0;
    if constexpr (NC > 0) {
        avant1 = classes(Mot(p + i + (portee > 8 ? portee - 8 : 0)));
        if constexpr (Loin) {
            avant2 = classes(Mot(p + i + (portee > 16 ? portee - 16 : 0)));
            avant3 = classes(Mot(p + i + (portee > 24 ? portee - 24 : 0)));
        }
    }
    // What the tests found for the starts [s, s + 8), the window moved on.
    const auto pas = [&](std::size_t s) {
        std::uint64_t un = 0;
        if constexpr (NC > 0) {
            const std::uint64_t devant = classes(Mot(p + s + portee));
            un = devant | avant1;
            if constexpr (Loin) {
                un |= avant2 | avant3;
                avant3 = avant2;
                avant2 = avant1;
            }
            avant1 = devant;
        }
        if constexpr (NB > 0) {
            // Tests that all read from the start share its word: fewer loads
            // and base registers in the loop.
            [[maybe_unused]] const std::uint64_t tete = Debut0 ? Mot(p + s) : 0;
            GLANEUR_DEROULER
            for (std::size_t t = 0; t < NB; ++t) {
                const std::uint64_t premier = Debut0 ? tete : Mot(p + s + debuts[t]);
                un |= Nuls((premier ^ premiers[t]) | (Mot(p + s + decalages[t]) ^ derniers[t]));
            }
        }
        return un & hauts;
    };
    // A class byte at most starts, with no marker there, is a flood the
    // classes cannot skip: the caller then plans without that class.
    const std::size_t depart = i;
    std::size_t vains = 0;
    const auto inondation = [&](std::size_t s) {
        ++vains;
        return NC > 0 && surveiller_ && vains >= vainsAvantInondation && s - depart < vains * 32;
    };
    // Two words a step: one branch for both when neither fires.
    for (; fin - i >= 16; i += 16) {
        const std::uint64_t un = pas(i);
        const std::uint64_t deux = pas(i + 8);
        if ((un | deux) == 0)
            continue;
        if (un != 0) {
            if (Retenir(p + i, candidats))
                return i;
            if (inondation(i))
                return inonde = true, i + 8;
        }
        if (deux != 0) {
            if (Retenir(p + i + 8, candidats))
                return i + 8;
            if (inondation(i + 8))
                return inonde = true, i + 16;
        }
    }
    if (i < fin && pas(i) != 0 && Retenir(p + i, candidats))
        return i;
    return fin;
}

bool MotifsMots::Retenir(const char* mot, std::uint32_t (&candidats)[8]) const
{
    std::uint64_t parMotif[maximum];
    std::uint64_t tous = 0;
    for (std::size_t a = 0; a < nombre_; ++a) {
        std::uint64_t m = Contient(Mot(mot + decalageAncre_[a]), ancre_[a]);
        if (m != 0)
            m &= Contient(Mot(mot), premier_[a]) & Contient(Mot(mot + decalage_[a]), dernier_[a])
                 & Contient(Mot(mot + decalageMilieu_[a]), milieu_[a]);
        parMotif[a] = m;
        tous |= m;
    }
    if (tous == 0)
        return false;
    std::fill(std::begin(candidats), std::end(candidats), 0u);
    for (std::size_t a = 0; a < nombre_; ++a)
        for (std::uint64_t m = parMotif[a]; m != 0;) {
            const std::size_t b = Rang(m);
            candidats[b] |= bit_[a];
            m &= ~(std::uint64_t{0x80} << (8 * (std::endian::native == std::endian::little ? b : 7 - b)));
        }
    return true;
}

std::size_t MotifsMots::Sauter(const char* p, std::size_t i, std::size_t fin, std::uint32_t (&candidats)[8])
{
    // The caller comes back at fin after a last word of starts tried for
    // nothing: the window must not read from there.
    if (i >= fin)
        return fin;
    if (!planifie_)
        Planifier();
    using Passe =
        std::size_t (MotifsMots::*)(const char*, std::size_t, std::size_t, std::uint32_t(&)[8], bool&) const;
    // The loops instantiated: up to four classes, with or without a reach
    // past eight bytes, 0 to 4 or 8 first-and-last tests, whether these all
    // read from the start.
    constexpr std::size_t nbBords = std::size(bordsInstancies);
    static constexpr auto passes = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Passe, sizeof...(I)>{&MotifsMots::SauterAvec<I / (4 * nbBords), bordsInstancies[I / 4 % nbBords],
                                                                       I / 2 % 2 == 1, I % 2 == 1>...};
    }(std::make_index_sequence<(classesMax + 1) * nbBords * 4>{});
    for (;;) {
        const std::size_t b = nbBords_ <= 4 ? nbBords_ : nbBords - 1;
        const bool debut0 = std::all_of(bordDebut_, bordDebut_ + nbBords_, [](std::size_t d) { return d == 0; });
        const std::size_t choix = ((nbClasses_ * nbBords + b) * 2 + (portee_ > 8 ? 1 : 0)) * 2 + (debut0 ? 1 : 0);
        bool inonde = false;
        i = (this->*passes[choix])(p, i, fin, candidats, inonde);
        if (!inonde || i == fin)
            return i;
        Bannir(p + i);
    }
}

namespace {

// In how many of the eight words before `lu` the test fires.
template <typename Test>
int MotsTouches(const char* lu, Test&& test)
{
    int n = 0;
    for (std::size_t k = 1; k <= 8; ++k)
        n += test(lu - 8 * k) ? 1 : 0;
    return n;
}

}  // namespace

void MotifsMots::Bannir(const char* lu)
{
    // The classes firing in several of the eight words read last (all of
    // them after the pass's start: a flood is seen after many words).
    bool change = false;
    for (std::size_t c = 0; c < nbClasses_ && nbBannies_ < maximum; ++c) {
        const auto classe = [&](const char* m) { return Contient(Mot(m) | ignores_[c], valeurs_[c]) != 0; };
        if (MotsTouches(lu, classe) >= 2) {
            bannies_[nbBannies_++] = static_cast<std::uint16_t>((ignores_[c] & 0xFF) << 8 | (valeurs_[c] & 0xFF));
            change = true;
        }
    }
    for (std::uint32_t r = sansClasse_; r != 0; r &= r - 1)
        change = Repaire(static_cast<std::size_t>(std::countr_zero(r)), lu) || change;
    // Nothing to change: the markers' own bytes flood the page.
    surveiller_ = change;
    if (change)
        Planifier();
}

bool MotifsMots::Repaire(std::size_t a, const char* lu)
{
    const std::string_view m = marqueurs_[a];
    const auto touches = [&](std::size_t d1, std::size_t d2) {
        return MotsTouches(lu, [&](const char* mot) {
            const std::uint64_t x = (Mot(mot + d1) ^ Diffuser(m[d1])) | (Mot(mot + d2) ^ Diffuser(m[d2]));
            return (Nuls(x) & hauts) != 0;
        });
    };
    if (touches(paire_[a][0], paire_[a][1]) < 2)
        return false;
    // The two bytes that fire least over the same words.
    int moins = 9;
    std::size_t choix[2] = {paire_[a][0], paire_[a][1]};
    for (std::size_t d2 = m.size() - 1; d2 > 0; --d2)
        for (std::size_t d1 = 0; d1 < d2; ++d1)
            if (const int n = touches(d1, d2); n < moins) {
                moins = n;
                choix[0] = d1;
                choix[1] = d2;
            }
    const bool change = choix[0] != paire_[a][0] || choix[1] != paire_[a][1];
    paire_[a][0] = choix[0];
    paire_[a][1] = choix[1];
    return change;
}

}  // namespace glaneur
