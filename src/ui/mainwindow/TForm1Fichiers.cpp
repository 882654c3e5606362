// The "Fichier" and "Points de reprise" commands of the main window.

#include <QLabel>
#include <QMenu>

#include "files/FichierProbleme.h"
#include "mainwindow/TForm1.h"

namespace quadrillo {

void TForm1::ActiverMenusProbleme(bool actifs) {
  MenuEdition->menuAction()->setEnabled(actifs);
  MenuJeu->menuAction()->setEnabled(actifs);
  MenuReprise->menuAction()->setEnabled(actifs);
}


bool TForm1::OuvrirFichier() {
  const ResultatFichier r = quadrillo::OuvrirFichier(partie_, *services_.magasin);
  if (!r.Reussi()) {
    services_.dialogues->Message(QString::fromStdString(r.erreur.texte));
    return false;
  }
  if (r.activerMenus) ActiverMenusProbleme(true);
  if (r.titre) setWindowTitle(QString::fromStdString(*r.titre));
  if (r.nbInstantanes) CptSdqi->setText(QString::number(*r.nbInstantanes));
  if (r.fichiersRecentsChanges) AfficherMRU();
  return true;
}

bool TForm1::EnregistrerFichier() {
  const ResultatFichier r = quadrillo::EnregistrerFichier(partie_, *services_.magasin);
  if (!r.Reussi()) {
    services_.dialogues->Message(QString::fromStdString(r.erreur.texte));
    return false;
  }
  if (r.activerMenus) ActiverMenusProbleme(true);
  if (r.fichiersRecentsChanges) AfficherMRU();
  return true;
}

void TForm1::MenuNouveauClick() {}
void TForm1::MenuOuvrirClick() {}
void TForm1::MenuEnregistrerClick() {}
void TForm1::MenuCorrigerClick() {}
void TForm1::MenuEnregSousClick() {}
void TForm1::MenuCommentaireClick() {}
void TForm1::MenuMRUClick(int) {}
void TForm1::MenuCreerInstantaneClick() {}
void TForm1::MenuOuvrirInstantaneClick() {}
void TForm1::MenuSupprInstantaneClick() {}

}  // namespace quadrillo
