// SPDX-License-Identifier: GPL-3.0-or-later
// "Jeu" > "Techniques" and "Jeu" > "Indice": the core finds, shows and does;
// the window only passes the press on and says what comes back.

#include <QMenu>

#include "mainwindow/TForm1.h"
#include "techniques/AideTechnique.h"

namespace quadrillo {

namespace {

// The name with "&" before its first letter or figure that no item above took.
QString AvecSaLettre(const QString& nom, QString& prises) {
  for (int i = 0; i < nom.size(); ++i) {
    const QChar c = nom[i].toLower();
    if (!c.isLetterOrNumber() || prises.contains(c)) continue;
    prises += c;
    return nom.left(i) + '&' + nom.mid(i);
  }
  return nom;
}

}  // namespace

void TForm1::ArticlesTechniques(TForm1& f, QMenu* menu) {
  const auto table = TableDesTechniques();
  QString prises;
  for (int k = 0; k < static_cast<int>(table.size()); ++k) {
    // The levels are kept apart, easiest first.
    if (k > 0 && table[k].niveau != table[k - 1].niveau) menu->addSeparator();
    QAction* a = menu->addAction(AvecSaLettre(QString::fromUtf8(table[k].nom), prises));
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
