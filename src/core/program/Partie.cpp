// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Partie.h"

namespace quadrillo {

EnvironnementCase Partie::Environnement() {
  // Each cell keeps ties to this Partie, the callback through this, so it must stay in place while
  // they live.
  return EnvironnementCase{&reglages, &curseur, journal, [this] { etat.Set_Modifie(); }};
}

TCase& Partie::CreerCase(int n, std::unique_ptr<ImageCase> image) {
  auto& place = tabCase[static_cast<size_t>(n)];
  // The old cell is destroyed before the new one is built.
  place.reset();
  place = std::make_unique<TCase>(std::move(image), n, Environnement());
  return *place;
}

void Partie::LibererCases() {
  for (auto& c : tabCase) c.reset();
}

}  // namespace quadrillo
