#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program folder of a multi-configuration tree, as Visual Studio makes it
# on Windows: configures $1 (default build/multiconfig) with Ninja Multi-Config,
# builds the program alone in Release, and checks that bin/Release/ holds the
# pictures, the guide, the site table and the plug-in beside the executable,
# and that the program started from there (offscreen) finds its folder.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${1:-$racine/build/multiconfig}"

if ! command -v ninja >/dev/null 2>&1; then
  echo "SKIPPED: multi-configuration program folder (ninja missing)"
  exit 0
fi

# shellcheck source=scripts/brouillon-verification.sh
source "$racine/scripts/brouillon-verification.sh"

cmake -S "$racine" -B "$construction" -G "Ninja Multi-Config" -DQUADRILLO_BUILD_TESTS=OFF >/dev/null
cmake --build "$construction" --config Release --target quadrillo

dossier="$construction/bin/Release"
for f in quadrillo libGlaneur.so quadrillo.ini Images/fic.txt Images/Quadrillo.png Images/copyleft.png \
         aide/Mode_d_emploi_sudoku.html; do
  [ -f "$dossier/$f" ] || echec "$f is not in $dossier"
done
while IFS= read -r -d '' f; do
  rel="${f#"$racine/resources/"}"
  cmp -s "$f" "$dossier/$rel" || echec "$rel in $dossier differs from resources/$rel"
done < <(find "$racine/resources/Images" "$racine/resources/aide" -type f \( -name '*.png' -o -name '*.html' -o -name '*.txt' \) -print0)
grep -q "libGlaneur.so" "$dossier/quadrillo.ini" || echec "the site table in $dossier does not name libGlaneur.so"

# The first start copies fic.txt from the program's Images folder into the
# problems folder: the program found the folder beside it.
maison="$brouillon/maison"
mkdir -p "$maison"
HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_RUNTIME_DIR="$maison" QT_QPA_PLATFORM=offscreen \
  "$dossier/quadrillo" >"$brouillon/sortie.txt" 2>&1 &
programme=$!
for _ in $(seq 1 100); do
  [ -f "$maison/Documents/Sudokus/Problemes/fic.txt" ] && break
  kill -0 "$programme" 2>/dev/null || { cat "$brouillon/sortie.txt" >&2; echec "$dossier/quadrillo stopped at start"; }
  sleep 0.1
done
kill "$programme" 2>/dev/null || true
wait "$programme" 2>/dev/null || true
programme=""
[ -f "$maison/Documents/Sudokus/Problemes/fic.txt" ] ||
  echec "$dossier/quadrillo did not set up the problems folder from its program folder"
echo "Multi-configuration program folder checks passed ($dossier)."
