#!/usr/bin/env bash
# Checks the C++ sources as a review would: clang-format over every file, and
# clang-tidy (.clang-tidy: bug-prone patterns, needless copies) over the files
# of src/ and tools/ a change touches, or over all of them with --all, as CI
# runs it. Needs the build's compile_commands.json (scripts/build.sh), in the
# folder scripts/build-dir.sh names.
set -euo pipefail
cd "$(dirname "$0")/.."

# Outside a git checkout (an unpacked archive) every source counts as changed.
in_git() { command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; }
list_sources() {  # patterns as src/*.cpp
  if in_git; then
    git ls-files "$@"
  else
    local p
    for p in "$@"; do
      find . -path ./build -prune -o -path ./build-sanitize -prune -o -path "./$p" -print |
        sed 's|^\./||'
    done
  fi
}

mapfile -t sources < <(list_sources '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "check-style: run clang-format -i on the files above" >&2
  exit 1
fi

changed_sources() {
  local base
  base=$(git merge-base HEAD '@{upstream}' 2>/dev/null || git rev-parse -q --verify HEAD~1 || true)
  { [ -n "$base" ] && git diff --name-only "$base"; git diff --name-only HEAD;
    git ls-files --others --exclude-standard; } |
    grep -E '^(src|tools)/.*\.cpp$' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done
}

if [ "${1:-}" = --all ] || ! in_git; then
  mapfile -t tidy < <(list_sources 'src/*.cpp' 'tools/*.cpp')
else
  mapfile -t tidy < <(changed_sources || true)
fi
[ ${#tidy[@]} -eq 0 ] && exit 0
echo "check-style: clang-tidy on ${#tidy[@]} files"
if ! printf '%s\n' "${tidy[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$(scripts/build-dir.sh)" --quiet 2>/dev/null; then
  echo "check-style: clang-tidy found the problems above" >&2
  exit 1
fi
