#!/bin/sh
# Times trelan and solvane on generated programs of 100,000 and 200,000
# lines (or the sizes given), next to `wc -l` on the same file as a floor:
#   bench/run.sh [LINES...]
# Uses the programs of build/ (a RelWithDebInfo build); the files and the full
# /usr/bin/time reports stay in build/bench/. Prints one line per run: wall
# time and user time in seconds, peak memory in kilobytes.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${KIT_BIN:-$root/build/bin}
work=$root/build/bench
mkdir -p "$work"
cd "$work"
[ $# -gt 0 ] || set -- 100000 200000

# measure NAME INPUT COMMAND...: runs COMMAND with INPUT on stdin, output dropped
measure() {
  name=$1 input=$2
  shift 2
  start=$(date +%s%N)
  /usr/bin/time -v -o "$name.time" "$@" <"$input" >"$name.out" 2>"$name.err" || {
    echo "$name failed: $(tail -n 3 "$name.err")" >&2
    return 1
  }
  end=$(date +%s%N)
  # The report's wall clock has centiseconds; the nanosecond clock around it
  # (which includes starting /usr/bin/time) is printed beside it.
  awk -v name="$name" -v ns=$((end - start)) '
    /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); wall = t[n] + (n > 1 ? 60 * t[n-1] : 0) }
    /User time/ { user = $NF }
    /Maximum resident set size/ { rss = $NF }
    END { printf "%-18s wall %5.2f s (%6.3f s)  user %5.2f s  peak %7d KB\n", name, wall, ns / 1e9, user, rss }
  ' "$name.time"
}

for lines in "$@"; do
  src=big$lines.pas
  python3 "$root/bench/genpascal.py" "$lines" >"$src"
  echo "== $src: $(wc -l <"$src") lines, $(wc -c <"$src") bytes"
  measure "wc-l-$lines" "$src" wc -l
  measure "trelan-$lines" "$src" "$bin/trelan" -cbig
  cp "trelan-$lines.out" "big$lines.c"
  echo "   (big$lines.c: $(wc -l <"big$lines.c") lines)"
  measure "wc-l-c-$lines" "big$lines.c" wc -l
  measure "solvane-$lines" "big$lines.c" "$bin/solvane"
done
