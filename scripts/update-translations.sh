#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: a new
# text is added unfinished for the translators, a text no longer used is
# dropped. A new language starts with an empty translations/brasswick_LL.ts
# given as an argument.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
files=("$@")
[ ${#files[@]} -eq 0 ] && files=(translations/brasswick_*.ts)
for ts in "${files[@]}"; do
  "$lupdate" -silent -no-obsolete -locations none src tools -ts "$ts"
done
