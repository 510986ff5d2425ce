#!/usr/bin/env bash
# Installs what is missing, builds, checks the sources' style and runs every
# test. BRASSWICK_CHECK_ALL=1 runs clang-tidy over every source, not only the
# changed ones; BRASSWICK_SANITIZE=address,undefined builds and runs it all
# under those sanitizers instead (in build-sanitize/), as CI does.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
scripts/check-style.sh ${BRASSWICK_CHECK_ALL:+--all}
cd "$(scripts/build-dir.sh)"
if [ -n "${BRASSWICK_SANITIZE:-}" ]; then
  # A memory fault or undefined behaviour fails the test it happens in.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
ctest --output-on-failure -j "$(nproc)"
