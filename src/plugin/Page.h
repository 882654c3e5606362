// SPDX-License-Identifier: GPL-3.0-or-later
// The page being scanned, with a memory of what each marker's searches found.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace glaneur {

class Page {
public:
    explicit Page(std::string_view texte) : texte_(texte) {}

    std::string_view Texte() const { return texte_; }
    std::size_t Taille() const { return texte_.size(); }

    // Markers the scan needs at about the same place (at most 8): a search for
    // one of them also looks for the others still unanswered there, in the
    // same pass. A marker belongs to one group; a later group does not move it.
    void Grouper(std::initializer_list<std::string_view> marqueurs);

    // Same answer as INSTR(debut, Texte(), marqueur). What each pass learns is
    // kept, so that a scan moving forward reads the page about once for all
    // the markers of a group, even when some are missing.
    std::int32_t Chercher(std::int32_t debut, std::string_view marqueur);

    // CaractereA and Extraire on the page.
    char A(std::int32_t pos) const;
    std::string_view Extraire(std::int32_t de, std::int32_t a) const;

private:
    // What is known of a marker: no occurrence starts in [vide, borne), and at
    // borne there is one (Occurrence), none from vide on (Aucune), or the
    // unread rest (Partiel).
    enum class Etat { Inconnu, Occurrence, Aucune, Partiel };
    struct Souvenir {
        std::string_view marqueur;
        int groupe = 0;
        Etat etat = Etat::Inconnu;
        std::int32_t vide = 0;
        std::int32_t borne = 0;
    };

    Souvenir* Trouver(std::string_view marqueur, int groupe);
    // The answer when known; otherwise 0 with `depart` set where a pass must
    // start to give it.
    static bool Connu(const Souvenir& s, std::int32_t debut, std::int32_t& reponse, std::int32_t& depart);
    void Apprendre(Souvenir& s, std::int32_t depart, std::int32_t trouve, std::int32_t lu) const;

    std::string_view texte_;
    std::array<Souvenir, 24> souvenirs_{};
    std::size_t nombre_ = 0;
    int groupes_ = 0;
};

}  // namespace glaneur
