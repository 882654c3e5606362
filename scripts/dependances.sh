#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian 12's packages, what Quadrillo needs that is not there
# yet: to build and play by default; with --essais, also what the tests use
# (GoogleTest, Google Benchmark, clang and its sanitizer runtime, the
# packaging checkers, mingw-w64 and wine64 for the Windows build).
# Runs apt-get as root, or through sudo.
set -euo pipefail

PAQUETS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # Qt's CMake looks for it; without it the configure step warns.
  libxkbcommon-dev
  # The font configuration, loaded early at start.
  libfontconfig-dev
  # Qt's own dialogs in French.
  qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)
if [ "${1:-}" = "--essais" ]; then
  PAQUETS+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    # The installed tree and the Debian package.
    dpkg-dev desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin lintian file
    # Windows 64-bit: the cross compiler and wine to run what it builds.
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64
    # Remaking the pictures and the guide's screenshots (scripts/dessiner_images.sh,
    # scripts/captures_guide.sh); the built program needs none of them.
    librsvg2-bin imagemagick xvfb xdotool
  )
fi

manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  en_root=()
elif command -v sudo >/dev/null 2>&1; then
  en_root=(sudo)
else
  echo "Missing packages: ${manquants[*]}" >&2
  echo "Run this script as root (or install sudo) to install them." >&2
  exit 1
fi

echo "Installing: ${manquants[*]}"
"${en_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update -q
"${en_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${manquants[@]}"
