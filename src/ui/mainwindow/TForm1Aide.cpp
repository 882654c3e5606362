// SPDX-License-Identifier: GPL-3.0-or-later
// The "Aide" menu's About box and user guide.

#include <QDir>
#include <QFileInfo>

#include "ConfigProgramme.h"
#include "dialogs/TForm2.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

QString TForm1::DossierModeEmploi() const {
  // cleanPath folds doubled slashes and "." or ".." steps, so the folder reads the same in the
  // address and in the message.
  return QDir::cleanPath(DeChemin(services_.dossierProgramme) + QStringLiteral("/aide"));
}

QUrl TForm1::AdresseModeEmploi() const {
  const QString adresse = QStringLiteral(QUADRILLO_ADRESSE_AIDE);
  if (!adresse.isEmpty()) return QUrl(adresse);
  // fromLocalFile makes a file: URL; handed to QUrl as plain text, a Windows drive letter would be
  // taken for a scheme.
  return QUrl::fromLocalFile(DossierModeEmploi() + QStringLiteral("/Mode_d_emploi_sudoku.html"));
}

void TForm1::MenuAproposClick() {
  TForm2 Form2(this);
  Form2.SetDossierImages(DeChemin(partie_.etat.DossierApplication / "Images") + QLatin1Char('/'));
  // TForm2 serves several dialogs, and Tag picks this one before Executer runs it.
  Form2.Tag = APropos;
  services_.dialogues->Executer(Form2);
}

void TForm1::MenuModeEmploiClick() {
  // The callback works out the shipped guide's folder only when run, and names it even if the
  // address was the build's own.
  services_.dialogues->OuvrirAdresse(AdresseModeEmploi(), [this] {
    services_.dialogues->Message(QStringLiteral("Si défaut d'Internet : Vous pouvez trouver le Mode d'emploi\r\n"
                                                "dans le répertoire ") +
                                 QDir::toNativeSeparators(DossierModeEmploi()));
  });
}

}  // namespace quadrillo
