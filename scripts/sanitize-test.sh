#!/usr/bin/env bash
# Builds the program and everything ./test.sh builds with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test there: a
# memory fault or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BRASSWICK_SANITIZE=${BRASSWICK_SANITIZE:-address,undefined} ./test.sh
