#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a bare Qt window under Xvfb, interleaved.
#   bench/ui/demarrage.sh BUILD_DIR [ROUNDS [EXTRA_VALUES [texte|menus]]]
set -eu
bin="${1:?build directory}/bin"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb "$bin/bench_demarrage" "$bin/quadrillo" "$bin/bench_fenetre_nue" "${2:-40}" "${3:-0}" ${4:+"$4"}
