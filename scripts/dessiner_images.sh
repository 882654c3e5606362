#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's own pictures from their drawings in resources/icones:
# the About box's Quadrillo.png and copyleft.png (twice the size they are
# shown at, for dense screens), the window and desktop icons, and the Windows
# icon file. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icones="$racine/resources/icones"
images="$racine/resources/Images"

rendre() {  # drawing, side, output
  rsvg-convert -w "$2" -h "$2" -o "$3" "$1"
}

for t in 16 24 32 48 64 128 256; do
  rendre "$icones/quadrillo.svg" "$t" "$icones/quadrillo-$t.png"
done
convert "$icones"/quadrillo-{16,24,32,48,64,128,256}.png "$icones/quadrillo.ico"

rendre "$icones/quadrillo.svg" 96 "$images/Quadrillo.png"
rendre "$icones/copyleft.svg" 100 "$images/copyleft.png"
echo "Pictures written in $icones and $images"
