#!/bin/sh
# Times kessari with the bundled numbered style on synthetic databases, next
# to `wc -l` on the same files as a floor:
#   bench/kessari.sh [BUILD]        (BUILD defaults to build/)
# Runs, each in its own folder under BUILD/bench/kessari:
#   u100   100 MB, one entry cited (the reading of uncited entries)
#   a50, a100, a200   50, 100 and 200 MB, 4999 entries cited
#   b      \citation{*} on 11 MB (about 14,000 entries)
#   c      \citation{*} on 160 MB (about 213,000 entries), no capacity set:
#          the cite list, the strings and the hash table grow
# Each line gives the fastest of KIT_BENCH_RUNS runs (default 10): wall and
# user seconds and peak memory (/usr/bin/time -v). On a shared machine the
# floor moves more than kessari does (wc -l is bound by memory, kessari by the
# processor), so compare figures taken in the same minute.
# Run by hand on a quiet machine; nothing here is a test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$build/bench/kessari
mkdir -p "$work"

# measure LABEL COMMAND...: the fastest of the runs, its wall time by a
# nanosecond clock (the report's has centiseconds), user time and peak memory.
measure() {
  label=$1; shift
  best=
  for i in $(seq "${KIT_BENCH_RUNS:-10}"); do
    start=$(date +%s%N)
    /usr/bin/time -v -o "$work/time.$i" "$@" >/dev/null 2>&1 || true
    ns=$(( $(date +%s%N) - start ))
    if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; cp "$work/time.$i" "$work/time.txt"; fi
  done
  awk -v label="$label" -v ns="$best" '
    /User time/ { user = $NF }
    /Maximum resident set size/ { rss = $NF / 1024 }
    END { printf "  %-10s wall %6.3f s  user %6.2f s  peak %7.1f MB\n", label, ns / 1e9, user, rss }' "$work/time.txt"
}

run() {  # run NAME MEGABYTES CITED
  dir=$work/$1
  mkdir -p "$dir"
  cd "$dir"
  [ -f "$1.bib" ] || python3 "$root/bench/genbib.py" "$1" "$2" "$3" >/dev/null
  cp "$build/styles/numbered.bst" .
  bytes=$(wc -c < "$1.bib")
  echo "$1: $(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1e6 }') MB, $3 cited (0 = all)"
  measure "wc -l" wc -l "$1.bib" "$1.aux" numbered.bst
  measure kessari "$build/bin/kessari" -terse "$1"
  tail -n 1 "$1.blg" | grep -q '^(There' && echo "  (the run reported: $(tail -n 1 "$1.blg"))"
  return 0
}

run u100 100 1
run a50 50 4999
run a100 100 4999
run a200 200 4999
run b 11 0
run c 160 0
