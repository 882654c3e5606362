#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the pictures of the user guide (resources/aide/images) from the real
# program, run under a virtual display and driven with xdotool as a player
# would: keys, clicks, menus through Alt and the arrow keys.
#
#   scripts/captures_guide.sh [build folder]      (default: build/tests)
#
# A window that does not open is skipped with a note and keeps its old
# picture. Needs Xvfb, xdotool and ImageMagick (scripts/dependances.sh --essais installs
# them). The scratch HOME keeps the player's own settings and problems out of it.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="$(cd "${1:-$racine/build/tests}" && pwd)"
programme="$construction/bin/quadrillo"
sortie="$racine/resources/aide/images"
ecran="${QUADRILLO_ECRAN:-:93}"
[ -x "$programme" ] || { echo "No program at $programme: build it first." >&2; exit 1; }
mkdir -p "$sortie"

travail="$(mktemp -d)"
export HOME="$travail/maison"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$travail/run"
export DISPLAY="$ecran" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
problemes="$HOME/Documents/Sudokus/Problemes"

Xvfb "$ecran" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$travail/xvfb.log" 2>&1 &
xvfb=$!
pid=""
finir() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
}
trap finir EXIT
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

pause() { sleep "${1:-0.6}"; }

# The id of the visible top-level window whose title matches, waited for.
attendre() {  # regex [tenths of a second]
  local id
  for _ in $(seq "${2:-50}"); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

demarrer() {  # arguments of the program
  "$programme" "$@" >>"$travail/programme.log" 2>&1 &
  pid=$!
  pause 1.5
  # A game ended by `arreter` left its recovery copy: it is offered back.
  if attendre '^Partie non enregistrée$' 10 >/dev/null; then
    [ -n "${secours_pris:-}" ] || { photo_dialogue '^Partie non enregistrée$' secours.png; secours_pris=1; }
    xdotool key Escape  # "Non": the copy goes
    pause
  fi
}

arreter() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  pause 0.3
}

# The main window with whatever menu is open over it.
photo_fenetre() {  # name
  local id
  id="$(attendre '^(Quadrillo|Sudoku : .*)$')"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x$((HEIGHT))+${X}+${Y}" +repage "$sortie/$1"
  echo "  $1"
}

# A message box or a dialog, by its title.
photo_dialogue() {  # title-regex name
  local id
  id="$(attendre "$1")" || {
    echo "  ($2: no window \"$1\"; shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|'))" >&2
    return 0
  }
  pause 0.3
  import -window "$id" "$sortie/$2"
  echo "  $2"
}

# NOTE: without a window manager nobody gives the keyboard to a window: the
# main window is given it before each key sequence, or Qt never sees it active.
focaliser() {
  local id
  id="$(attendre '^(Quadrillo|Sudoku : .*)$')"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  pause 0.2
}

# Opens the menu bar's menu number `menu` (counting the enabled ones from
# "Fichier") and goes down `item` items; Return chooses it unless told not to.
menu() {  # menu item [sub-item|-] [nochoose]
  focaliser
  xdotool key alt
  pause 0.3
  for _ in $(seq "$1"); do xdotool key Right; done
  xdotool key Down
  for _ in $(seq "$2"); do xdotool key Down; done
  if [ "${3:--}" != "-" ]; then
    xdotool key Right
    for _ in $(seq "$3"); do xdotool key Down; done
  fi
  [ "${4:-}" = "ouvert" ] || xdotool key Return
  pause
}
fermer_menu() { xdotool key Escape Escape Escape; pause 0.3; }

# A cell of the grid by row and column (0 to 8), clicked near its top left
# so that the cursor goes before its digits.
case_xy() {
  local r=$1 c=$2 id
  id="$(attendre '^(Quadrillo|Sudoku : .*)$')"
  pos() { echo $((3 + $1 * 54 + ($1 > 2 ? 3 : 0) + ($1 > 5 ? 3 : 0))); }
  xdotool mousemove --window "$id" $((31 + $(pos "$c") + 8)) $((32 + $(pos "$r") + 8)) click 1
  pause 0.2
}
taper() { focaliser; for t in "$@"; do xdotool key "$t"; pause 0.1; done; }

# A problem file: 81 lines, a given followed by "i".
ecrire_probleme() {  # name 81-digit grid
  local g="$2" i
  mkdir -p "$problemes"
  : >"$problemes/$1.sdq"
  for i in $(seq 0 80); do
    local d="${g:$i:1}"
    if [ "$d" = 0 ]; then printf '\r\n'; else printf '%si\r\n' "$d"; fi >>"$problemes/$1.sdq"
  done
}

echo "Pictures in $sortie:"

# 1. First start: the message that offers the keyboard wizard.
demarrer
attendre '^Quadrillo$' >/dev/null
photo_dialogue '^Quadrillo$' premier-demarrage.png
xdotool key Return
# The wizard opens by itself after the message; Escape leaves it, changing nothing.
if attendre '^Configuration du clavier$' 20 >/dev/null; then xdotool key Escape; pause; fi
arreter

# 2. An empty grid, then a few digits typed as the guide tells.
demarrer
photo_fenetre fenetre-principale.png
case_xy 0 0; taper 5
case_xy 0 1; taper 2 7
case_xy 0 2; taper 1 3 9 x 3
case_xy 1 0; taper 8 period
photo_fenetre saisie.png
arreter

# 3. A problem to train on, opened from the command line.
ecrire_probleme entrainement 200080300060070084030500209000105408000000000402706000301007040720040060004010003
ecrire_probleme facile 530070000600195000098000060800060003400803001700020006060000280000419005000080079
demarrer "$problemes/entrainement.sdq"
photo_fenetre probleme-ouvert.png
menu 2 0 - ouvert
photo_fenetre menu-jeu.png
fermer_menu
menu 2 0                 # Calculer les chiffres évidents
photo_fenetre evidents.png
menu 1 0 - ouvert        # the Edition menu offers to undo it
photo_fenetre menu-edition.png
fermer_menu
menu 2 2                 # Calculer les TVP
photo_fenetre tvp.png
menu 2 5 0               # n-tuples en lignes
photo_fenetre ntuples.png
menu 2 3 4               # highlight the 5
photo_fenetre surbrillance.png
focaliser; xdotool key ctrl+p; pause
photo_dialogue '^Sélectionner pls chiffres$' plusieurs-chiffres.png
xdotool key Escape; pause
menu 2 6                 # Vérifier fin de partie
photo_dialogue '^Quadrillo$' verifier.png
xdotool key Return; pause
menu 3 0                 # Prendre un cliché instantané
photo_dialogue '^Quadrillo$' cliche-pris.png
xdotool key Return; pause
menu 3 1                 # Redémarrer depuis un instantané
photo_dialogue "^Choix d'un instantané à ouvrir$" reprise.png
xdotool key Escape; pause
menu 0 6                 # Ajouter un commentaire
xdotool type --delay 30 "Grille du journal de lundi."
pause 0.3
photo_dialogue '^Page de requête$' commentaire.png
xdotool key Escape; pause
menu 4 4                 # À propos de Quadrillo
pause 0.5
photo_dialogue '^À propos de Quadrillo$' a-propos.png
xdotool key Escape; pause

# Windows that may be missing from a partial build; skipped when absent.
fenetre_facultative() {  # menu item sub-item title-regex picture
  menu "$1" "$2" "$3"
  if attendre "$4" 20 >/dev/null; then
    photo_dialogue "$4" "$5"
    xdotool key Escape; pause
  else
    echo "  ($5: no window \"$4\" yet, skipped)"
    fermer_menu
  fi
}
fenetre_facultative 0 2 0 '^(Imprimer|Impression|Print).*' impression.png
fenetre_facultative 4 2 - '^Page de paramétrage$' preferences.png
arreter

# 4. The easy problem: the obvious digits finish it.
demarrer "$problemes/facile.sdq"
menu 2 0
photo_dialogue '^Quadrillo$' gagne.png
xdotool key Return; pause
arreter

# 5. Import, on a problem not modified: the page-source file dialog.
demarrer
fenetre_facultative 1 3 - '^Ouvrir le fichier code source de la page$' import.png
# The keyboard wizard last.
menu 1 1
if attendre '^Configuration du clavier$' 20 >/dev/null; then
  photo_dialogue '^Configuration du clavier$' clavier.png
else
  echo "  (clavier.png: no keyboard wizard yet, skipped)"
fi
arreter
echo "Done."
