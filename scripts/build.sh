#!/usr/bin/env bash
# Configures the developer build (tests, benchmarks, fuzz targets, warnings as
# errors) and builds incrementally into build/, or, with BRASSWICK_SANITIZE set
# (address,undefined), the same build under those sanitizers into
# build-sanitize/.
#   scripts/build.sh            everything
#   scripts/build.sh TARGET...  only those targets and what they need
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(scripts/build-dir.sh)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DBRASSWICK_DEV_BUILD=ON -DBRASSWICK_BENCH=ON -DBRASSWICK_FUZZ=ON \
  -DBRASSWICK_SANITIZE="${BRASSWICK_SANITIZE:-}" >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
