#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the gridLoading fuzzer with clang (libFuzzer, address and undefined
# sanitizers) into $1 (default build-fuzz) and runs it for a bounded time on
# each site title, seeded with the fixture pages. Exits non-zero on a crash.
#   GLANEUR_FUZZ_SECONDS  seconds per site (default 20)
#   CXX                   clang++ to use (default clang++-14, else clang++)
set -eu

ici=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-fuzz}
secondes=${GLANEUR_FUZZ_SECONDS:-20}
if [ -z "${CXX:-}" ]; then
    if command -v clang++-14 >/dev/null 2>&1; then CXX=clang++-14; else CXX=clang++; fi
fi
generateur=
if command -v ninja >/dev/null 2>&1; then generateur="-G Ninja"; fi

# shellcheck disable=SC2086
cmake -S "$ici" -B "$build" $generateur -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target glaneur_fuzz

fixtures="$ici/../tests/fixtures/plugin"
# The selector byte: 0 e-sudoku, 1 lesudokulobs, 2 programmetv.
for site in "0 esudoku" "1 lesudokulobs" "2 programmetv"; do
    selecteur=${site%% *}
    nom=${site#* }
    corpus="$build/corpus/$nom"
    mkdir -p "$corpus"
    for page in "$fixtures/$nom"*.html; do
        { printf "\\00$selecteur"; cat "$page"; } > "$corpus/$(basename "$page")"
    done
    echo "== $nom: ${secondes}s"
    journal="$build/fuzz-$nom.log"
    if ! "$build/glaneur_fuzz" -max_total_time="$secondes" -max_len=16384 -timeout=10 \
        -dict="$ici/glaneur.dict" -artifact_prefix="$build/crash-$nom-" -print_final_stats=1 \
        "$corpus" > "$journal" 2>&1; then
        tail -n 80 "$journal"
        echo "glaneur_fuzz: $nom failed, see $journal" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units' "$journal" || true
done
