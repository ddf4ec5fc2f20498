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
    # base/codes/, globals.h and values.h include nothing of the game: they
    # are a node of their own, below the rest of base/.  The parts of the
    # work record (a subsystem folder'"'"'s *_work.h) are the node "records",
    # which base/game_lib.h composes and which include only that leaf.
    function node(path,   p) {
      if (path ~ /^base\/codes\// || path == "base/globals.h" || path == "base/values.h") return "base/leaf"
      if (path ~ /^[a-z]+(\/town)?\/[a-z_]+_work\.h$/ && path !~ /^base\//) return "records"
      split(path, p, "/")
      return p[1]
    }
    FNR == 1 { path = FILENAME; sub(/^src\//, "", path); from = node(path); block = 0 }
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
      if (match(line, /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\/[^"]*"/)) {
        to = substr(line, RSTART, RLENGTH)
        sub(/^[^"]*"/, "", to)
        sub(/"$/, "", to)
        print from, node(to), FILENAME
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
