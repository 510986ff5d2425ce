#!/usr/bin/env bash
# Builds the Debian package brasswick_VERSION_amd64.deb into build-deb/ from
# a Release build for /usr, and runs lintian on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DBRASSWICK_BENCH=OFF -DBRASSWICK_FUZZ=OFF >/dev/null
cmake --build build-deb -j "$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/brasswick_*_amd64.deb)
echo "Built $deb"
lintian --info --fail-on error "$deb"
