#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, and runs every test: each on its
# own, and each test binary whole in a shuffled order (label "whole"); then
# each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)"
cd ..
scripts/fuzz.sh
