#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs the tests there: a
# memory fault or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DBRASSWICK_SANITIZE=address,undefined -DBRASSWICK_FUZZ=OFF -DBRASSWICK_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$(nproc)"
cd build-sanitize
BRASSWICK_SANITIZED=1 \
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
  ctest --output-on-failure -j "$(nproc)"
