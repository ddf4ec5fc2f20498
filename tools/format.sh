#!/usr/bin/env bash
# The house style of the C++ sources (.clang-format), by clang-format-14.
#
#   tools/format.sh check   list the files that differ from it; fails when any does
#   tools/format.sh fix     rewrite them in it
set -euo pipefail

mode=${1:-check}
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}

files() {
  find src tests bench fuzz tools -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort
}

case "$mode" in
  check)
    mapfile -t differ < <(files | xargs -P "${JOBS:-$(nproc)}" -n 25 bash -c \
      'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$format" | LC_ALL=C sort)
    if [ ${#differ[@]} -gt 0 ]; then
      printf '%s\n' "${differ[@]}"
      echo "format: ${#differ[@]} files differ from .clang-format (tools/format.sh fix rewrites them)" >&2
      exit 1
    fi
    echo "format: every file is in the house style"
    ;;
  fix)
    files | xargs "$format" --style=file -i
    ;;
  *)
    echo "usage: tools/format.sh check | fix" >&2
    exit 2
    ;;
esac
