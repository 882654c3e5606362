// SPDX-License-Identifier: GPL-3.0-or-later
// "Jeu" > "Techniques" and "Jeu" > "Indice": the core finds, shows and does;
// the window only passes the press on and says what comes back.

#include <QMenu>

#include "mainwindow/TForm1.h"
#include "techniques/AideTechnique.h"

namespace quadrillo {

void TForm1::ArticlesTechniques(TForm1& f, QMenu* menu) {
  const auto table = TableDesTechniques();
  for (int k = 0; k < static_cast<int>(table.size()); ++k) {
    // The levels are kept apart, easiest first.
    if (k > 0 && table[k].niveau != table[k - 1].niveau) menu->addSeparator();
    QAction* a = menu->addAction(QString::fromUtf8(table[k].nom));
    a->setObjectName(QStringLiteral("MenuTechnique%1").arg(k));
    QObject::connect(a, &QAction::triggered, menu, [&f, k] { f.MenuTechniqueClick(k); });
    f.MenuTechnique.push_back(a);
  }
}

void TForm1::MenuTechniqueClick(int rang) {
  if (!partie_.CasesCreees()) return;
  Annoncer(LancerTechnique(partie_, TableDesTechniques()[static_cast<size_t>(rang)]));
}

void TForm1::MenuIndiceClick() {
  if (partie_.CasesCreees()) Annoncer(indice_.Suivant(partie_));
}

}  // namespace quadrillo
