// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four operations that copy the settings to and from the store.

#include <string>

#include "settings/MagasinReglages.h"
#include "settings/Reglages.h"

namespace quadrillo {

// Puts every setting to its default; when the store has no "Software\Quadrillo"
// key yet, writes it (83 values) and the key codes (37 values). True on first use.
bool CreerRegistre(Reglages& r, MagasinReglages& m);

// Reads every stored value that exists and has the right type; the others keep
// what they hold. Reads the store as CreerRegistre found it, without the lock.
void ChargerRegistre(Reglages& r, MagasinReglages& m);

// Writes every setting back but the recent files, which the recent-file
// update keeps (another running copy may have added to them). Only the
// values that differ from the store's reach it. False when the store gave
// the writes up.
bool MiseAJourRegistre(const Reglages& r, MagasinReglages& m);

// Writes the last folder and the non-empty recent-file entries only; false
// when the store gave the writes up.
bool MiseAJourRegistreMRU(const Reglages& r, MagasinReglages& m);

// Puts fichier at the top of the recent files as the store holds them now,
// in one operation of the store: two running copies that open files at the
// same time lose none. r.MRU becomes that list; it and CheminProblemes are
// written as MiseAJourRegistreMRU does. False when the store gave the writes
// up (r.MRU is then changed all the same).
bool AjouterFichierRecent(Reglages& r, MagasinReglages& m, const std::string& fichier);

}  // namespace quadrillo
