#!/usr/bin/env bash
# The build folder the other scripts work in: build/, or build-sanitize/ when
# BRASSWICK_SANITIZE names sanitizers to build with.
if [ -n "${BRASSWICK_SANITIZE:-}" ]; then
  echo build-sanitize
else
  echo build
fi
