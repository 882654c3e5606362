#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test headless: once as
# built, the installed tree and the Debian package, the program folder of a
# multi-configuration tree, once under the address and undefined-behaviour
# sanitizers, the Windows 64-bit cross build under wine64, and a short bounded
# fuzzing run of the plug-in.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$racine/scripts/dependances.sh" --essais
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S "$racine" -B "$racine/build/tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRILLO_BUILD_BENCH=ON
cmake --build "$racine/build/tests"
ctest --test-dir "$racine/build/tests" --output-on-failure -j "$jobs"

# The package is made as lancer.sh builds the program: without the tests'
# _GLIBCXX_ASSERTIONS. CI's machine is fresh: the package is also installed
# there with apt-get and removed.
cmake -S "$racine" -B "$racine/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRILLO_BUILD_TESTS=OFF
cmake --build "$racine/build/release"
QUADRILLO_ESSAI_APT="${QUADRILLO_ESSAI_APT:-$([ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && echo 1 || echo 0)}" \
  bash "$racine/scripts/verifier-installation.sh" "$racine/build/release"
# The layout a Visual Studio build has on Windows, with Ninja Multi-Config here.
bash "$racine/scripts/verifier-multiconfig.sh" "$racine/build/multiconfig"

cmake -S "$racine" -B "$racine/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADRILLO_SANITIZE=ON
cmake --build "$racine/build/asan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$racine/build/asan" --output-on-failure -j "$jobs"

if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 && [ -x /usr/lib/wine/wine64 ]; then
  # Qt for Windows, built once per machine: with it the program and its UI
  # tests cross-build too, and the program is played under wine.
  if QUADRILLO_QT_WINDOWS="$(bash "$racine/scripts/qt-windows.sh")"; then
    export QUADRILLO_QT_WINDOWS
  elif [ $? -eq 2 ]; then
    QUADRILLO_QT_WINDOWS=""
  else
    exit 1
  fi
  # NOTE: under wine on a loaded machine a case that waits on a lock's age
  # has failed once in many runs; a suite that fails twice in a row fails.
  (cd "$racine" && cmake --preset windows-croise && cmake --build --preset windows-croise &&
     ctest --preset windows-croise -j "$jobs" --repeat until-pass:2)
  if [ -n "$QUADRILLO_QT_WINDOWS" ]; then
    (cd "$racine/build/windows" && cpack -G ZIP -B "$racine/build/windows/paquet")
    bash "$racine/scripts/partie-sous-wine.sh" "$racine/build/windows"
  else
    echo "SKIPPED: the Windows program and its UI tests (no Qt for Windows, above)"
  fi
else
  echo "SKIPPED: Windows cross-built tests (x86_64-w64-mingw32-g++-posix or /usr/lib/wine/wine64 missing)"
fi

if [ -f "$racine/fuzz/run.sh" ]; then
  bash "$racine/fuzz/run.sh" "$racine/build/fuzz"
fi
echo "All tests passed."
