#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each from its
# seeds in fuzz/corpus/ for FUZZ_SECONDS seconds (15 unless set). New inputs
# that widen the coverage go to build-fuzz/corpus/, never into the repository;
# a failing input is kept as build-fuzz/crash-<name>-*.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${FUZZ_SECONDS:-15}"

scripts/deps.sh clang-14 libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBIS_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz --target fuzz --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=Europe/Berlin
for target in fuzz/corpus/*/; do
  name="$(basename "$target")"
  mkdir -p "build-fuzz/corpus/$name"
  echo "== fuzz_$name for ${SECONDS_EACH} s"
  "build-fuzz/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 \
    -artifact_prefix="build-fuzz/crash-$name-" "build-fuzz/corpus/$name" "$target"
done
