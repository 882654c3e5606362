#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing to build and play (not the test tools), builds
# Quadrillo and starts it. Arguments go to the program (a problem file to open).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/scripts/dependances.sh"
cmake -S "$racine" -B "$racine/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRILLO_BUILD_TESTS=OFF
cmake --build "$racine/build/release"
exec "$racine/build/release/bin/quadrillo" "$@"
