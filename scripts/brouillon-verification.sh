# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the check scripts: a scratch folder, removed at exit together
# with the program started from it (its process number in $programme), and
# echec, which stops the check with its reason.
brouillon="$(mktemp -d)"
programme=""
nettoyer() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  rm -rf "$brouillon"
}
trap nettoyer EXIT
echec() {
  echo "FAILED: $*" >&2
  exit 1
}
