#!/usr/bin/env bash
# Configures the developer build (tests, benchmarks, fuzz targets, warnings as
# errors) and builds incrementally into build/.
#   scripts/build.sh            everything
#   scripts/build.sh TARGET...  only those targets and what they need
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DBRASSWICK_DEV_BUILD=ON -DBRASSWICK_BENCH=ON -DBRASSWICK_FUZZ=ON >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build -j "$(nproc)" "${targets[@]}"
