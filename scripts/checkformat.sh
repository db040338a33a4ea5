#!/usr/bin/env bash
# Checks the C++ files changed since the formatting rules last changed against
# .clang-format. With --fix it formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is missing"; exit 1; }
files=()
if base=$(git log -1 --format=%H -- .clang-format 2>/dev/null) && [ -n "$base" ]; then
  while IFS= read -r f; do files+=("$f"); done < <(
    { git diff --name-only "$base" --; git ls-files --others --exclude-standard; } |
      grep -E '\.(cpp|h)$' | sort -u)
else
  while IFS= read -r f; do files+=("$f"); done < <(git ls-files '*.cpp' '*.h')
fi
bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if [ "${1:-}" = --fix ]; then
    clang-format -i "$f"
  elif ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "format: these files do not follow .clang-format (bash scripts/checkformat.sh --fix formats them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "format: ${#files[@]} changed files follow .clang-format"
