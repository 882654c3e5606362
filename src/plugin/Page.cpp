// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"

#include <span>

#include "Balayeur.h"
#include "Texte.h"

namespace glaneur {

// Finds the marker's memory by its text, or creates it; an existing one keeps its group whatever
// `groupe` says. Group 0 gives a new marker a group of its own. Returns null once all slots are
// taken. Only a view is stored, so the marker's characters must outlive the page.
Page::Souvenir* Page::Trouver(std::string_view marqueur, int groupe)
{
    for (std::size_t i = 0; i < nombre_; ++i)
        if (souvenirs_[i].marqueur == marqueur)
            return &souvenirs_[i];
    if (nombre_ == souvenirs_.size())
        return nullptr;
    Souvenir& s = souvenirs_[nombre_++];
    s.marqueur = marqueur;
    s.groupe = groupe != 0 ? groupe : ++groupes_;
    return &s;
}

// Only registers the markers; nothing is read until Chercher. Empty ones are skipped because
// Balayer does not accept them.
void Page::Grouper(std::initializer_list<std::string_view> marqueurs)
{
    const int groupe = ++groupes_;
    for (const auto m : marqueurs)
        if (!m.empty())
            Trouver(m, groupe);
}

bool Page::Connu(const Souvenir& s, std::int32_t debut, std::int32_t& reponse, std::int32_t& depart)
{
    reponse = 0;
    depart = debut;
    // What was learnt says nothing about starts before `vide`.
    if (s.etat == Etat::Inconnu || debut < s.vide)
        return false;
    switch (s.etat) {
    case Etat::Aucune:
        return true;
    case Etat::Occurrence:
        // The occurrence at `borne` is the first one for any start in [vide, borne]. Past it
        // nothing is known, and the pass starts at `debut`.
        reponse = s.borne;
        return debut <= s.borne;
    case Etat::Partiel:
        // Nothing before the unread rest: the pass resumes there.
        if (debut <= s.borne)
            depart = s.borne;
        return false;
    case Etat::Inconnu:
        break;
    }
    return false;
}

void Page::Apprendre(Souvenir& s, std::int32_t depart, std::int32_t trouve, std::int32_t lu) const
{
    // The pass tried every start in [depart, lu).
    Etat etat = trouve != 0 ? Etat::Occurrence : lu > static_cast<std::int32_t>(Taille()) ? Etat::Aucune : Etat::Partiel;
    std::int32_t vide = depart;
    std::int32_t borne = trouve != 0 ? trouve : lu;
    // The new stretch touches or overlaps the known one, so they join: [1, 50) followed by a pass
    // from 50 to 80 gives [1, 80).
    if (s.etat == Etat::Partiel && s.vide <= depart && depart <= s.borne) {
        vide = s.vide;
    } else if (s.etat != Etat::Inconnu && depart < s.vide && trouve == 0 && lu >= s.vide) {
        // The pass ran into what an earlier one had read.
        if (s.etat == Etat::Aucune || s.borne >= lu) {
            // The older knowledge reaches further and is kept, only extended downwards: an
            // occurrence known at 90 with vide = 40, after an empty pass over [10, 45), becomes
            // vide = 10, borne = 90.
            etat = s.etat;
            borne = s.borne;
        }
    }
    s.etat = etat;
    s.vide = vide;
    s.borne = borne;
}

std::int32_t Page::Chercher(std::int32_t debut, std::string_view marqueur)
{
    if (marqueur.empty() || debut < 1 || static_cast<std::size_t>(debut) > Taille() + 1)
        return 0;
    Souvenir* cible = Trouver(marqueur, 0);
    // No slot left: a plain search gives the same answer, without remembering it.
    if (cible == nullptr)
        return INSTR(debut, texte_, marqueur);
    std::int32_t reponse = 0;
    std::int32_t depart = debut;
    if (Connu(*cible, debut, reponse, depart))
        return reponse;

    // The group's other markers not yet answered from there come along.
    std::array<std::string_view, balayageMax> marqueurs{marqueur};
    // The marker asked for must come first, since Balayer stops at the first one's occurrence.
    std::array<Souvenir*, balayageMax> lesquels{cible};
    std::size_t k = 1;
    for (std::size_t i = 0; i < nombre_ && k < balayageMax; ++i) {
        Souvenir& s = souvenirs_[i];
        std::int32_t r = 0;
        std::int32_t d = 0;
        if (&s != cible && s.groupe == cible->groupe && !Connu(s, depart, r, d)) {
            marqueurs[k] = s.marqueur;
            lesquels[k++] = &s;
        }
    }
    std::array<std::int32_t, balayageMax> trouves{};
    const std::int32_t trouve = Balayer(texte_, depart, std::span(marqueurs.data(), k), std::span(trouves.data(), k));
    // The start at `trouve` was tried for every marker, so the unread rest begins just after it.
    const std::int32_t lu = trouve != 0 ? trouve + 1 : static_cast<std::int32_t>(Taille()) + 1;
    for (std::size_t j = 0; j < k; ++j)
        Apprendre(*lesquels[j], depart, trouves[j], lu);
    return trouve;
}

char Page::A(std::int32_t pos) const { return CaractereA(texte_, pos); }

std::string_view Page::Extraire(std::int32_t de, std::int32_t a) const { return glaneur::Extraire(texte_, de, a); }

}  // namespace glaneur
