#!/usr/bin/env bash
# Configures the developer build (tests, benchmarks, fuzz targets, warnings as
# errors) and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DBRASSWICK_DEV_BUILD=ON -DBRASSWICK_BENCH=ON -DBRASSWICK_FUZZ=ON >/dev/null
cmake --build build -j "$(nproc)"
