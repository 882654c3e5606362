#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows (mingw-w64, posix threads) once per machine
# from Debian's own qt6-base source, at the host Qt's exact version, with only
# what Quadrillo uses. The result goes to a cache folder keyed by the source
# version, the options and the compiler; a later run reuses it. Prints the
# folder on its last line of standard output. A build that cannot be made
# says "SKIPPED:" and why on standard error and exits with 2.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${QUADRILLO_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quadrillo/qt-mingw}"
travaux="${QUADRILLO_QT_JOBS:-$(nproc)}"
delai="${QUADRILLO_QT_DELAI:-2700}"
triplet=x86_64-w64-mingw32

passe() { echo "SKIPPED: Qt for Windows: $*" >&2; exit 2; }

for outil in ${triplet}-g++-posix ${triplet}-gcc-posix apt-get dpkg-source cmake ninja perl timeout; do
  command -v "$outil" >/dev/null 2>&1 || passe "$outil is missing"
done
version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
[ -n "$version" ] || passe "no host Qt (qt6-base-dev) to take the version and the tools from"
hote_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake

# Only Core, Gui, Widgets, PrintSupport and Test, the windows and offscreen
# platforms, with Qt's own copies of the libraries they read.
# NOTE: direct2d stays on (without it, or without directwrite3, the windows
# plug-in and PrintSupport fail to link); only direct2d1_1 goes. tabletevent
# needs wintab, which Debian's source leaves out.
options=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_freetype=ON -DFEATURE_png=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF
)
compilateur="$(${triplet}-g++-posix --version | head -n 1)"
correctifs=("$racine"/cmake/qt-windows/*.patch)
[ -e "${correctifs[0]}" ] || correctifs=()
empreinte="$( { printf '%s\n' "${options[@]}" "$compilateur"; cat "$racine/cmake/qt-windows/toolchain.cmake" \
  ${correctifs[@]+"${correctifs[@]}"}; } | sha256sum | cut -c1-12)"
dossier="$cache/$version-$empreinte"
if [ -f "$dossier/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
  echo "Qt for Windows: reused $dossier" >&2
  echo "$dossier"
  exit 0
fi

# The machine's enabled apt entries (deb822 and one-line) for suites of the
# running release, as deb822 "deb-src" stanzas.
sources_debian() {
  local nom
  nom="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  [ -n "$nom" ] || return 0
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; echo; } | awk -v nom="$nom" '
    function garder(   n, i, s, suites) {
      if (types ~ /(^| )deb( |$)/ && actif != "no" && uris != "") {
        n = split(suites_lues, s, " "); suites = ""
        for (i = 1; i <= n; i++) if (s[i] == nom || index(s[i], nom "-") == 1) suites = suites " " s[i]
        if (suites != "") {
          printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", uris, suites, comp
          if (cle != "") printf "Signed-By: %s\n", cle
          print ""
        }
      }
      types = uris = suites_lues = comp = cle = ""; actif = "yes"
    }
    BEGIN { actif = "yes" }
    /^[ \t]*$/ { garder(); next }
    /^#/ { next }
    { champ = tolower($1); sub(/:$/, "", champ); $1 = ""; sub(/^ +/, "")
      if (champ == "types") types = $0; else if (champ == "uris") uris = $0
      else if (champ == "suites") suites_lues = $0; else if (champ == "components") comp = $0
      else if (champ == "signed-by") cle = $0; else if (champ == "enabled") actif = tolower($0) }
    END { garder() }'
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } | awk -v nom="$nom" '
    $1 == "deb" { cle = ""; if ($2 ~ /^\[/) { o = $0; sub(/^deb +\[/, "", o); sub(/\].*/, "", o)
                    if (match(o, /signed-by=[^ ]+/)) cle = substr(o, RSTART + 10, RLENGTH - 10)
                    sub(/^deb +\[[^]]*\] */, "deb ") }
      if ($3 == nom || index($3, nom "-") == 1) {
        comp = $4; for (i = 5; i <= NF; i++) comp = comp " " $i
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", $2, $3, comp
        if (cle != "") printf "Signed-By: %s\n", cle
        print "" } }'
}

# The machine's own Debian entries as deb-src, in a private list with its own
# state: the machine's lists and caches are left alone.
mkdir -p "$cache"
chantier="$(mktemp -d "$cache/.chantier-XXXXXX")"
trap 'rm -rf "$chantier"' EXIT
apt_prive=(-o "Dir::Etc::sourcelist=$chantier/apt/sources.list"
           -o "Dir::Etc::sourceparts=$chantier/apt/sources.list.d"
           -o "Dir::State::Lists=$chantier/apt/lists" -o "Dir::Cache=$chantier/apt/cache"
           -o "Dir::State::status=/var/lib/dpkg/status")
mkdir -p "$chantier/apt/sources.list.d" "$chantier/apt/lists/partial" "$chantier/apt/cache/archives/partial"
: > "$chantier/apt/sources.list"
sources_debian > "$chantier/apt/sources.list.d/debian-src.sources"
[ -s "$chantier/apt/sources.list.d/debian-src.sources" ] ||
  passe "the machine's apt lists hold no entry of this Debian release to take the sources from"
debut=$(date +%s)
if ! apt-get "${apt_prive[@]}" -q update >"$chantier/apt-update.log" 2>&1; then
  passe "apt-get update of the source list failed (needs the network): $(tail -n 1 "$chantier/apt-update.log")"
fi
if ! (cd "$chantier" && apt-get "${apt_prive[@]}" -q source --only-source "qt6-base=$version" >apt-source.log 2>&1); then
  passe "apt-get source qt6-base=$version failed: $(tail -n 1 "$chantier/apt-source.log")"
fi
source_qt="$(find "$chantier" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
[ -n "$source_qt" ] || passe "apt-get source left no qt6-base folder"
for p in ${correctifs[@]+"${correctifs[@]}"}; do
  patch -d "$source_qt" -p1 --forward --quiet < "$p"
done

echo "Qt for Windows: building $version into $dossier with $travaux jobs" >&2
cmake -S "$source_qt" -B "$chantier/build" -G Ninja -Wno-dev \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dossier" \
  -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/qt-windows/toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$hote_cmake" \
  "${options[@]}" >"$chantier/configure.log" 2>&1 ||
  { tail -n 40 "$chantier/configure.log" >&2; echo "Qt for Windows: configure failed" >&2; exit 1; }
# Bounded, so that a slow machine gives the rest of the test run its time.
if timeout "$delai" cmake --build "$chantier/build" -j "$travaux" >"$chantier/build.log" 2>&1; then
  :
elif [ $? -eq 124 ]; then
  passe "the build took more than $delai s with $travaux jobs (QUADRILLO_QT_DELAI gives it longer)"
else
  tail -n 40 "$chantier/build.log" >&2
  echo "Qt for Windows: build failed" >&2
  exit 1
fi
# Staged, then renamed into place whole: an interrupted run leaves nothing
# a later one would take for a finished Qt.
DESTDIR="$chantier/etage" cmake --install "$chantier/build" >"$chantier/install.log" 2>&1 ||
  { tail -n 40 "$chantier/install.log" >&2; echo "Qt for Windows: install failed" >&2; exit 1; }
mv "$chantier/etage$dossier" "$dossier"
echo "Qt for Windows: built in $(( $(date +%s) - debut )) s" >&2
echo "$dossier"
