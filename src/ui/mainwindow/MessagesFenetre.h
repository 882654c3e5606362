// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's message texts, each written once for every command that
// shows it.

#include <QString>

namespace quadrillo {

inline const QString messFichierNonTrouve = QStringLiteral("Fichier non trouvé");
inline const QString messMaxInstantanes = QStringLiteral("Nombre maxi d'instantanés atteint");
inline const QString messNonEnregistre = QStringLiteral("Le problème n'a pas été enregistré");
// "Redémarrer depuis" or "Supprimer un instantané" with nothing to list.
inline const QString messAucunInstantane = QStringLiteral("Ce problème n'a pas encore d'instantané.");
inline const QString messPasDeScanner = QStringLiteral("Page inconnue --> pas de scanner pour ce site");
inline const QString messLibNonTrouvee = QStringLiteral("Fichier Library non trouvée");
inline const QString messGridLoadingAbsente = QStringLiteral("gridLoading non trouvée dans le fichier Library");
// The buttons that keep a problem whose solution count is not one.
inline const QString messEnregistrerQuandMeme = QStringLiteral("Enregistrer quand même");
inline const QString messGarderLaGrille = QStringLiteral("Garder la grille");
// A write of the settings the store gave up, the lock aside.
inline const QString messPreferencesNonEnregistrees = QStringLiteral(
      "Les préférences n'ont pas pu être enregistrées : elles ne valent que jusqu'à la fermeture du programme.");
inline const QString messGrilleVide = QStringLiteral("La grille est vide : abandon");

}  // namespace quadrillo
