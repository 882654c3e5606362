#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever Quadrillo needs to build, run
# and be tested that is not there yet. Runs apt-get as root, or through sudo.
set -euo pipefail

PAQUETS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation fonts-dejavu-core
)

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
"${en_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${en_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${manquants[@]}"
