#!/usr/bin/env bash
# Installs what is missing, builds, checks the sources' style and runs every
# test. BRASSWICK_CHECK_ALL=1 runs clang-tidy over every source, not only the
# changed ones.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
scripts/check-style.sh ${BRASSWICK_CHECK_ALL:+--all}
cd build
ctest --output-on-failure -j "$(nproc)"
