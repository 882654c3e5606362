#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: once as
# built, once under the address and undefined-behaviour sanitizers, and a
# short bounded fuzzing run of the plug-in.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/scripts/dependances.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S "$racine" -B "$racine/build/tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRILLO_BUILD_BENCH=ON
cmake --build "$racine/build/tests"
ctest --test-dir "$racine/build/tests" --output-on-failure -j "$jobs"

cmake -S "$racine" -B "$racine/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADRILLO_SANITIZE=ON
cmake --build "$racine/build/asan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$racine/build/asan" --output-on-failure -j "$jobs"

if [ -f "$racine/fuzz/run.sh" ]; then
  bash "$racine/fuzz/run.sh" "$racine/build/fuzz"
fi
echo "All tests passed."
