#!/usr/bin/env bash
# Builds the Debian package brasswick_VERSION_amd64.deb into build-deb/ from
# a Release build for /usr, and runs lintian on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's hardening, as its own packages are built: fortified functions,
# stack protection, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DBUILD_TESTING=OFF -DBRASSWICK_BENCH=OFF -DBRASSWICK_FUZZ=OFF >/dev/null
cmake --build build-deb -j "$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/brasswick_*_amd64.deb)
echo "Built $deb"
lintian --info --fail-on error "$deb"
