#!/usr/bin/env bash
# Takes the README's screenshots from the program itself: the main window (as
# it opens, and at 1366 pixels), Maintain Keys and the Overview on a demo
# register of 250 people, in English and German, with a fresh home folder so
# that no size a desk remembered is used.
#   scripts/screenshots.sh [OUTDIR]     default docs/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
scripts/build.sh brasswick-screenshots >/dev/null
build_dir=$(scripts/build-dir.sh)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for lang in en_US de_DE; do
  env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    LANG="$lang.UTF-8" LANGUAGE="${lang%_*}" \
    "$build_dir/bin/brasswick-screenshots" "$out" 2>/dev/null ||
    { echo "screenshots: the $lang pictures could not be taken" >&2; exit 1; }
  rm -rf "$home/.config"
done
echo "Screenshots written to $out"
