#!/usr/bin/env bash
# The include graph of the game's folders: which top-level folder of src/
# includes which (src/field/collision/x.cpp counts as field), the pairs of
# folders that include each other both ways, and how many files include host/.
#
#   tools/include_graph.sh          the summary
#   tools/include_graph.sh edges    one line a folder edge: FROM TO FILES (files of FROM that include TO)
set -euo pipefail

mode=${1:-summary}
cd "$(dirname "$0")/.."

# One line a quoted include of a folder: FROM TO FILE.  Block comments are
# skipped; a line comment never starts with '#', so it is skipped anyway.
includes() {
  find src -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | xargs awk '
    FNR == 1 { split(FILENAME, p, "/"); from = p[2]; block = 0 }
    {
      line = $0
      if (block) {
        if (index(line, "*/") == 0) next
        line = substr(line, index(line, "*/") + 2)
        block = 0
      }
      while (match(line, /\/\*/)) {
        rest = substr(line, RSTART + 2)
        if (index(rest, "*/") == 0) { line = substr(line, 1, RSTART - 1); block = 1; break }
        line = substr(line, 1, RSTART - 1) " " substr(rest, index(rest, "*/") + 2)
      }
      if (match(line, /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\//)) {
        to = substr(line, RSTART, RLENGTH)
        sub(/^[^"]*"/, "", to)
        sub(/\/$/, "", to)
        print from, to, FILENAME
      }
    }'
}

edges=$(includes | awk '$1 != $2' | LC_ALL=C sort -u | awk '{ n[$1 " " $2]++ } END { for (e in n) print e, n[e] }' | LC_ALL=C sort)

case "$mode" in
  edges)
    echo "$edges"
    ;;
  summary)
    pairs=$(echo "$edges" | awk '{ e[$1 " " $2] = 1 } END { for (k in e) { split(k, p, " "); if (p[1] < p[2] && ((p[2] " " p[1]) in e)) print p[1] " <-> " p[2] } }' | LC_ALL=C sort)
    count=0
    [ -n "$pairs" ] && count=$(echo "$pairs" | wc -l)
    echo "folder edges: $(echo "$edges" | grep -c .)"
    echo "two-way folder pairs: $count"
    [ -n "$pairs" ] && echo "$pairs" | sed 's/^/  /'
    all=$(includes | awk '$2 == "host" { print $3 }' | LC_ALL=C sort -u)
    outside=$(echo "$all" | grep -vc '^src/host/' || true)
    echo "files including host/: $(echo "$all" | grep -c . || true) ($outside outside host/)"
    ;;
  *)
    echo "usage: tools/include_graph.sh [summary | edges]" >&2
    exit 2
    ;;
esac
