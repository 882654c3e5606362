#pragma once
// The four operations that copy the settings to and from the store.

#include "settings/MagasinReglages.h"
#include "settings/Reglages.h"

namespace quadrillo {

// Puts every setting to its default; when the store has no "Software\Quadrillo"
// key yet, writes it (83 values) and the key codes (37 values). True on first use.
bool CreerRegistre(Reglages& r, MagasinReglages& m);

// Reads every stored value that exists and has the right type; the others keep
// what they hold.
void ChargerRegistre(Reglages& r, MagasinReglages& m);

// Writes every setting back; an empty recent-file entry leaves the stored one.
void MiseAJourRegistre(const Reglages& r, MagasinReglages& m);

// Writes the last folder and the non-empty recent-file entries only.
void MiseAJourRegistreMRU(const Reglages& r, MagasinReglages& m);

}  // namespace quadrillo
