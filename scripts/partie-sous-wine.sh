#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the cross-built program under wine64 on a virtual display, through
# Qt's windows platform and from its installed folder: a first start (the
# window, the store made in the registry, the keyboard message), then a
# second start on a problem of the player's folder, a digit typed into its
# first cell, the game saved beside it and the program left. A fresh wine prefix
# each run; the screenshot of the first window, the logs and the registry
# as the program left it stay in BUILD/partie/.
#   scripts/partie-sous-wine.sh BUILD      (a build of the windows-croise preset)
set -euo pipefail
construction="$(cd "${1:?build folder of the windows-croise preset}" && pwd)"
sortie="$construction/partie"

for outil in Xvfb xdotool import; do
  if ! command -v "$outil" >/dev/null 2>&1; then
    echo "SKIPPED: the play-through under wine ($outil missing)"
    exit 0
  fi
done
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
[ -x "$wine" ] || { echo "SKIPPED: the play-through under wine (no wine64)"; exit 0; }

rm -rf "$sortie"
# Wine links the user's Documents to the home's.
mkdir -p "$sortie/maison/Documents"
cmake --install "$construction" --prefix "$sortie/Quadrillo" >"$sortie/installation.log"
# Wine's own prefix and home: the account's documents are not the machine's.
export HOME="$sortie/maison" WINEPREFIX="$sortie/wine" WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM WINEQT_QPA_PLATFORM

exec 3>"$sortie/ecran"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$sortie/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
pid=""
finir() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap finir EXIT
for _ in $(seq 100); do [ -s "$sortie/ecran" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$sortie/ecran")"
# Made on the display: the desktop process wineboot leaves running keeps the
# graphics driver it found.
"$wine" wineboot --init >"$sortie/wineboot.log" 2>&1

echec() {
  echo "Play-through under wine: $*" >&2
  import -window root "$sortie/echec.png" 2>/dev/null || true
  echo "  windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | paste -sd '|')" >&2
  echo "  (logs and screen in $sortie)" >&2
  exit 1
}

# The id of the visible window whose title matches, waited for up to $2 s.
attendre() {
  local id
  for _ in $(seq $((${2:-30} * 10))); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Without a window manager nobody gives the keyboard to a window.
touches() {  # title-regex key...
  local id
  id="$(attendre "$1")" || echec "no window \"$1\""
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
  xdotool key --delay 150 "$@"
}
fin() {
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; pid=""; return 0; }; sleep 0.1; done
  echec "the program did not end"
}
demarrer() {
  "$wine" "$sortie/Quadrillo/quadrillo.exe" "$@" >>"$sortie/programme.log" 2>&1 &
  pid=$!
}
valeurs() {  # key: the number of values it holds
  "$wine" reg query "HKEY_CURRENT_USER\\$1" 2>/dev/null | tr -d '\r' | grep -c '^ *[^ ].*  *REG_' || true
}

# 1. First start: the window, the store written with its defaults, the message
# that sends the player to the keyboard wizard.
demarrer
attendre '^Quadrillo$' 60 >/dev/null || echec "no window after the start"
sleep 2
import -window root "$sortie/premiere-fenetre.png"
[ "$(valeurs 'Software\Quadrillo')" = 84 ] || echec "the first start did not write 84 values under HKCU\\Software\\Quadrillo"
[ "$(valeurs 'Software\Quadrillo\Touches')" = 37 ] || echec "the first start did not write 37 key codes"
touches '^Quadrillo$' Return
if attendre '^Configuration du clavier$' 10 >/dev/null; then touches '^Configuration du clavier$' Escape; fi
touches '^Quadrillo$' ctrl+q
fin

# 2. A problem copied into the player's folder at the first start, whose
# first cell is open: 5 typed there (a key of the default table, which the
# wizard left as it was), then the game saved, which for a problem opened
# from its file is its snapshot 1 beside it.
problemes="$(find -L "$WINEPREFIX/drive_c/users" -path '*/Documents/Sudokus/Problemes' -type d | head -n 1)"
[ -n "$problemes" ] || echec "no Documents\\Sudokus\\Problemes in the wine user's folder"
probleme="$problemes/Hasard-Moyen-1.sdq"
partie="$problemes/Hasard-Moyen-1_1.sdqi"
[ -f "$probleme" ] || echec "the problems were not copied into $problemes"
[ -z "$(head -n 1 "$probleme" | tr -d '\r')" ] || echec "the first cell of $probleme is not open"
demarrer "$("$wine" winepath -w "$probleme" 2>/dev/null | tr -d '\r')"
touches '^Sudoku : Hasard-Moyen-1$' 5 ctrl+s
premiere() { [ -f "$partie" ] && head -n 1 "$partie" | tr -d '\r'; }
for _ in $(seq 100); do [ "$(premiere)" = 5 ] && break; sleep 0.1; done
[ "$(premiere)" = 5 ] || echec "the digit typed did not reach the saved game $partie"
import -window root "$sortie/probleme-enregistre.png"
touches '^Sudoku : Hasard-Moyen-1$' ctrl+q
fin

"$wine" reg export 'HKEY_CURRENT_USER\Software\Quadrillo' "$sortie/registre.reg" >/dev/null 2>&1 || true
"$wine" reg query 'HKEY_CURRENT_USER\Software\Quadrillo' /v MRU0 2>/dev/null | grep -q 'Hasard-Moyen-1' ||
  echec "the saved problem is not the first recent file in the registry"
echo "Play-through under wine: started, shown, 5 typed and saved into $partie, settings under HKCU\\Software\\Quadrillo; screenshot $sortie/premiere-fenetre.png"
