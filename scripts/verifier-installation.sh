#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a player installs, from a configured and built tree ($1):
#  - `cmake --install` into a scratch root, and the Debian package made by
#    CPack unpacked into another (dpkg -x): the program folder under
#    usr/lib/quadrillo holds every file the build lays out and the real
#    plug-in, usr/games/quadrillo leads to it, the desktop entry and the
#    metainfo validate, the icons are there at every drawn size, the manual
#    page, the copyright and the changelog too, ".sdq" and ".sdqi" files
#    resolve to the problem type and open with Quadrillo, and the installed
#    program starts and finds its own folder;
#  - lintian on the package, when it is installed: no error and no warning
#    but the maintainer's missing e-mail address;
#  - with QUADRILLO_ESSAI_APT=1 (CI sets it on its fresh machine), the package
#    installed with apt-get, started from /usr/games, then removed: no file left.
set -euo pipefail

construction="$(cd "${1:?usage: verifier-installation.sh BUILD_DIR}" && pwd)"
id=fr.quadrillo.Quadrillo
type=application/x-quadrillo-probleme
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

manquants=()
for outil in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli update-mime-database \
             update-desktop-database xdg-mime gio nm file gzip; do
  command -v "$outil" >/dev/null 2>&1 || manquants+=("$outil")
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "SKIPPED: installation and package checks (missing: ${manquants[*]})"
  exit 0
fi

# shellcheck source=scripts/brouillon-verification.sh
source "$racine/scripts/brouillon-verification.sh"

# Starts the program at $1 with a scratch home and waits until the first start
# has copied fic.txt from the program's Images folder into the problems folder.
demarrer() {
  local executable="$1" maison
  maison="$(mktemp -d "$brouillon/maison.XXXX")"
  HOME="$maison" XDG_CONFIG_HOME="$maison/.config" XDG_RUNTIME_DIR="$maison" QT_QPA_PLATFORM=offscreen \
    "$executable" >"$maison/sortie.txt" 2>&1 &
  programme=$!
  local i
  for i in $(seq 1 100); do
    [ -f "$maison/Documents/Sudokus/Problemes/fic.txt" ] && break
    kill -0 "$programme" 2>/dev/null || { cat "$maison/sortie.txt" >&2; echec "$executable stopped at start"; }
    sleep 0.1
  done
  kill "$programme" 2>/dev/null || true
  wait "$programme" 2>/dev/null || true
  programme=""
  [ -f "$maison/Documents/Sudokus/Problemes/fic.txt" ] || echec "$executable did not set up the problems folder from its program folder"
}

# AppStream fetches the addresses a metainfo names where the network allows;
# offline (this machine may reach no more than a Debian mirror) it cannot, and
# the check says so rather than passing quietly.
if command -v curl >/dev/null 2>&1 && curl -s -o /dev/null --max-time 5 https://www.freedesktop.org/; then
  appstream_reseau=()
else
  appstream_reseau=(--no-net)
  echo "SKIPPED: AppStream address checks (no network: https://www.freedesktop.org/ unreachable); validated with --no-net"
fi

# The checks on an installed tree whose prefix is $1 (…/usr).
verifier_arbre() {
  local usr="$1" dossier="$1/lib/quadrillo" f rel t
  [ -x "$dossier/quadrillo" ] || echec "$dossier/quadrillo missing"
  [ -f "$dossier/libGlaneur.so" ] || echec "$dossier/libGlaneur.so missing"
  nm -D --defined-only "$dossier/libGlaneur.so" | grep -qw gridLoading ||
    echec "$dossier/libGlaneur.so is not the plug-in: no gridLoading"
  [ "$(readlink -f "$usr/games/quadrillo")" = "$(readlink -f "$dossier/quadrillo")" ] ||
    echec "$usr/games/quadrillo does not lead to the program folder"

  # Every file laid out beside the built program, but the test and benchmark
  # programs, is in the installed program folder.
  while IFS= read -r -d '' f; do
    rel="${f#"$construction/bin/"}"
    case "$rel" in
      */*) ;;
      *) [ -x "$f" ] && continue ;;
    esac
    [ -f "$dossier/$rel" ] || echec "$rel of the program folder is not installed"
    cmp -s "$f" "$dossier/$rel" || echec "$rel installed differs from the built one"
  done < <(find "$construction/bin" -type f ! -name '*.so' -print0)

  local bureau="$usr/share/applications/$id.desktop"
  [ -f "$bureau" ] || echec "$bureau missing"
  desktop-file-validate "$bureau" || echec "desktop-file-validate $bureau"
  grep -qx 'Exec=quadrillo %f' "$bureau" || echec "$bureau: Exec is not 'quadrillo %f'"
  grep -qx "MimeType=$type;" "$bureau" || echec "$bureau does not open $type"
  [ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || echec "no scalable $id icon in the hicolor theme"
  for t in 16 24 32 48 64 128 256; do
    f="$usr/share/icons/hicolor/${t}x$t/apps/$id.png"
    file "$f" | grep -q "PNG image data, $t x $t," || echec "$f is not a $t x $t PNG"
  done

  local metainfo="$usr/share/metainfo/$id.metainfo.xml"
  # Even offline: no address on a domain reserved never to resolve.
  if grep -Eo 'https?://[^/<"]+' "$metainfo" |
       grep -Eq '(//|\.)(example|invalid|test|localhost|example\.(com|net|org))(:[0-9]+)?$'; then
    echec "$metainfo names an address on a reserved domain"
  fi
  appstreamcli validate-tree "${appstream_reseau[@]}" "$(dirname "$usr")" >"$brouillon/appstream.txt" 2>&1 ||
    { cat "$brouillon/appstream.txt" >&2; echec "appstreamcli validate-tree"; }
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    echec "$metainfo does not give the project's licence"

  # What every Debian package carries beside the program.
  gzip -t "$usr/share/man/man6/quadrillo.6.gz" || echec "no manual page quadrillo.6.gz"
  gzip -t "$usr/share/doc/quadrillo/changelog.gz" || echec "no changelog.gz"
  head -n 1 "$usr/share/doc/quadrillo/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    echec "$usr/share/doc/quadrillo/copyright is not in the machine-readable format"

  # The file type as a file manager sees it: shared-mime-info through gio.
  local xdg="$brouillon/xdg"
  rm -rf "$xdg" && mkdir -p "$xdg/mime/packages" "$xdg/applications"
  cp "$usr/share/mime/packages/$id.xml" "$xdg/mime/packages/"
  cp "$bureau" "$xdg/applications/"
  update-mime-database "$xdg/mime" >/dev/null 2>&1
  update-desktop-database "$xdg/applications"
  cp "$racine/tests/fixtures/files/exemple.sdq" "$brouillon/x.sdq"
  cp "$racine/tests/fixtures/files/exemple_1.sdqi" "$brouillon/x.sdqi"
  local nom trouve
  for nom in x.sdq x.sdqi; do
    trouve="$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$xdg" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$brouillon/$nom")"
    [ "$trouve" = "$type" ] || echec "$nom is of type '$trouve', not $type"
  done
  trouve="$(XDG_DATA_HOME="$xdg" XDG_DATA_DIRS=/usr/share xdg-mime query default "$type")"
  [ "$trouve" = "$id.desktop" ] || echec "$type opens with '$trouve', not $id.desktop"

  demarrer "$usr/games/quadrillo"
}

# The version the package is named after: the project's own.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt")"
[ -n "$version" ] || echec "no project version in $construction/CMakeCache.txt"

echo "-- cmake --install into a scratch root"
DESTDIR="$brouillon/installe" cmake --install "$construction" --prefix /usr >/dev/null
verifier_arbre "$brouillon/installe/usr"

echo "-- cpack -G DEB"
(cd "$brouillon" && cpack -G DEB --config "$construction/CPackConfig.cmake" -B "$brouillon/paquet" >/dev/null)
paquet="$brouillon/paquet/quadrillo_${version}_amd64.deb"
[ -f "$paquet" ] || echec "$(basename "$paquet") was not made: $(ls "$brouillon/paquet")"
dependances="$(dpkg-deb -f "$paquet" Depends)"
for d in libqt6widgets6 libstdc++6 qt6-qpa-plugins; do
  [[ "$dependances" == *"$d"* ]] || echec "the package does not depend on $d: $dependances"
done
dpkg-deb -x "$paquet" "$brouillon/deb"
verifier_arbre "$brouillon/deb/usr"

if command -v lintian >/dev/null 2>&1; then
  echo "-- lintian $(basename "$paquet")"
  # The project has no e-mail address to give: the Maintainer field and the
  # changelog's signature say only who the maintainer is, and lintian tells.
  contact="$(dpkg-deb -f "$paquet" Maintainer)"
  lintian --fail-on none "$paquet" >"$brouillon/lintian.txt" 2>"$brouillon/lintian-erreurs.txt" ||
    { cat "$brouillon/lintian-erreurs.txt" >&2; echec "lintian did not run"; }
  refus="$(grep -E '^[EW]: ' "$brouillon/lintian.txt" |
    grep -vF -x "E: quadrillo: malformed-contact Maintainer ${contact%% *}" |
    grep -vF "E: quadrillo: bogus-mail-host-in-debian-changelog $contact <> " || true)"
  if [ -n "$refus" ]; then
    cat "$brouillon/lintian.txt" >&2
    echec "lintian: $(wc -l <<<"$refus") error(s) or warning(s) beside the maintainer's address"
  fi
else
  echo "SKIPPED: lintian on the package (lintian missing)"
fi

if [ "${QUADRILLO_ESSAI_APT:-0}" = 1 ]; then
  if dpkg-query -W -f='${Status}' quadrillo 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIPPED: apt-get install of the package (quadrillo is already installed here)"
  else
    echo "-- apt-get install ./$(basename "$paquet"), then remove"
    cp "$paquet" /tmp/ && paquet_tmp="/tmp/$(basename "$paquet")"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q "$paquet_tmp" >"$brouillon/apt.txt" 2>&1 ||
      { cat "$brouillon/apt.txt" >&2; echec "apt-get install $paquet_tmp"; }
    fichiers="$(dpkg -L quadrillo)"
    demarrer /usr/games/quadrillo
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove -y -q quadrillo >"$brouillon/apt.txt" 2>&1 ||
      { cat "$brouillon/apt.txt" >&2; echec "apt-get remove quadrillo"; }
    rm -f "$paquet_tmp"
    while IFS= read -r f; do
      case "$f" in /usr/lib/quadrillo*|/usr/games/quadrillo|/usr/share/doc/quadrillo*|*/quadrillo.6.gz|*/"$id"*) [ -e "$f" ] && echec "$f left after removal" ;; esac
    done <<<"$fichiers"
    # Leaves the machine's package list as it was.
    dpkg --purge quadrillo >/dev/null
  fi
else
  echo "SKIPPED: apt-get install of the package on this machine (set QUADRILLO_ESSAI_APT=1)"
fi
echo "Installation and package checks passed."
