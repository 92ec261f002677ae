#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need, or
# only the packages named on the command line (scripts/fuzz.sh names clang).
set -euo pipefail
PACKAGES=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev libxcb1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libmspack-dev mscompress
  xvfb xauth x11-utils fonts-dejavu-core fonts-liberation)
[ $# -eq 0 ] || PACKAGES=("$@")
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
