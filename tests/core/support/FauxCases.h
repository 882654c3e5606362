// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test doubles for what a cell draws on and records into.

#include <memory>
#include <string>
#include <vector>

#include "board/TCase.h"

namespace quadrillo::test {

struct TraitDessine {
  int x0, y0, x1, y1;
  TCouleur couleur;
};
struct TexteDessine {
  int x, y;
  char caractere;
  Police police;
  TCouleur couleur;
};

// Keeps the drawing calls since the last fill.
class FausseImage : public ImageCase {
 public:
  void Remplir(TCouleur couleur) override {
    remplissages.push_back(couleur);
    textes.clear();
    traits.clear();
    lots.clear();
  }
  void Texte(int x, int y, char c, const Police& p, TCouleur couleur) override { textes.push_back({x, y, c, p, couleur}); }
  void Textes(std::span<const Glyphe> glyphes, const Police& p) override {
    lots.push_back(glyphes.size());
    ImageCase::Textes(glyphes, p);
  }
  void Ligne(int x0, int y0, int x1, int y1, TCouleur couleur) override { traits.push_back({x0, y0, x1, y1, couleur}); }

  std::vector<TCouleur> remplissages;
  std::vector<TexteDessine> textes;
  std::vector<size_t> lots;  // glyphs per Textes call
  std::vector<TraitDessine> traits;
};

struct EntreeEnregistree {
  TypeDefaire Typ;
  std::uint8_t Chif, LaCase;
  std::vector<CaseGardee> liste;
  bool operator==(const EntreeEnregistree&) const = default;
};

class JournalEnregistreur : public JournalModifs {
 public:
  void FillDefaire(TypeDefaire Typ, std::uint8_t Chif, std::uint8_t LaCase,
                   const std::vector<CaseGardee>& ListeCases) override {
    entrees.push_back({Typ, Chif, LaCase, ListeCases});
  }
  bool EnTrainDeDefaire() const override { return replay; }
  void SetEnTrainDeDefaire(bool v) override { replay = v; }

  std::vector<EntreeEnregistree> entrees;
  bool replay = false;
};

// A cell on a fake image with default settings, a recording journal and a
// modified flag.
struct CaseDeTest {
  explicit CaseDeTest(int numero = 20) {
    auto img = std::make_unique<FausseImage>();
    image = img.get();
    cellule = std::make_unique<TCase>(std::move(img), numero,
                                      EnvironnementCase{&reglages, &curseur, &journal, [this] { modifie = true; }});
  }
  TCase& operator*() { return *cellule; }
  TCase* operator->() { return cellule.get(); }
  // The cursor bar drawn last, if any.
  const TraitDessine* Barre() const { return image->traits.empty() ? nullptr : &image->traits.back(); }

  Reglages reglages;
  EtatCurseur curseur;
  JournalEnregistreur journal;
  bool modifie = false;
  FausseImage* image = nullptr;
  std::unique_ptr<TCase> cellule;
};

}  // namespace quadrillo::test
