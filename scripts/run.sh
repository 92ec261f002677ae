#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, and starts QUORBAN.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
# QUORBAN looks for its start-button pictures in the current folder.
cd build/counter
exec ./QUORBAN "$@"
