#!/bin/sh
# Times two builds of kessari against each other on one job of the benchmark,
# in alternating runs pinned to one processor, each build with its own styles:
#   bench/pairs.sh OLD NEW [PAIRS [JOB [CPU]]]
# OLD and NEW are build folders; PAIRS defaults to 21, JOB to all40k-numbered
# (any NAME-STYLE of bench/kessari.sh), CPU to 9. The databases are those
# bench/kessari.sh made in KIT_BENCH_DIR (run it first with the same folder);
# each build runs in a folder of its own under it, with links to them and its
# own numbered.bst. Prints both builds' median and fastest wall seconds and
# the median of NEW/OLD over the pairs: on a shared machine whose speed moves
# from one minute to the next, the pairs' ratio says more than either median.
# Run by hand on a quiet machine; nothing here is a test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: bench/pairs.sh OLD NEW [PAIRS [JOB [CPU]]]" >&2; exit 2; }
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
pairs=${3:-21}
job=${4:-all40k-numbered}
cpu=${5:-9}
work=$(cd "${KIT_BENCH_DIR:?set KIT_BENCH_DIR to the folder of bench/kessari.sh}" && pwd)
[ -f "$work/$job.aux" ] || { echo "no $job.aux in $work: run bench/kessari.sh there first" >&2; exit 2; }

# side NAME BUILD: the folder NAME for BUILD's runs.
side() {
  mkdir -p "$work/$1"
  ln -sf "$work"/*.bib "$work/$1/"
  cp "$work/$job.aux" "$2/styles/numbered.bst" "$root/bench/bigstyle.bst" "$work/$1/"
}
side pairs-old "$old"
side pairs-new "$new"

# run FOLDER BUILD: one pinned run; prints its wall microseconds, or
# "failed" when kessari ends with a status above 2 (errors in the data give 2).
run() {
  start=$(date +%s%N)
  status=0
  (cd "$work/$1" && ZELINPUTS=.: ZELBIB=. taskset -c "$cpu" "$2/bin/kessari" -terse "$job" >/dev/null 2>&1) || status=$?
  end=$(date +%s%N)
  if [ $status -le 2 ]; then echo $(((end - start) / 1000)); else echo failed; fi
}

i=0
while [ $i -lt "$pairs" ]; do
  echo "$(run pairs-old "$old") $(run pairs-new "$new")"
  i=$((i + 1))
done | python3 -c '
import statistics, sys
lines = [line.split() for line in sys.stdin]
if any("failed" in l for l in lines):
    sys.exit(f"{sys.argv[1]}: a run ended with a status above 2")
rows = [tuple(int(x) / 1e6 for x in l) for l in lines]
old, new = [r[0] for r in rows], [r[1] for r in rows]
print(f"{len(rows)} pairs of {sys.argv[1]} on processor {sys.argv[2]}")
print(f"old median {statistics.median(old):.3f} s, fastest {min(old):.3f} s")
print(f"new median {statistics.median(new):.3f} s, fastest {min(new):.3f} s")
print(f"new/old, median of the pairs: {statistics.median(n / o for o, n in rows):.3f}")
' "$job" "$cpu"
