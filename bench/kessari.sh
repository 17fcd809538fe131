#!/bin/sh
# Times kessari on synthetic databases next to `wc -l` on the same files (the
# floor), and compares the outputs of two builds on the same runs:
#   bench/kessari.sh [BUILD]                  timings (BUILD defaults to build/)
#   bench/kessari.sh --compare OLD [NEW]      .bbl and .blg of OLD and NEW (build
#                                             folders; NEW defaults to build/)
# The cases (databases of bench/genbib.py --short, about 275 bytes an entry):
#   u110, u220   110 and 220 MB, one entry cited: the reading of uncited entries
#   a110, a220   110 and 220 MB, 5000 cited, with the bundled numbered style and
#                with bench/bigstyle.bst (a long author-year style)
#   all40k       \citation{*} over 40,000 entries (12 MB), both styles
#   all160       with KIT_BENCH_HUGE=1: \citation{*} over 160 MB, no capacity
#                set (the tables grow), numbered
# Each timing is the fastest of KIT_BENCH_RUNS runs (default 5): wall seconds
# by a nanosecond clock, and the peak memory of /usr/bin/time -v. The 220 MB
# cases give the growth of the time with twice the data.
# The files go to KIT_BENCH_DIR, which is kept and reused when given (the
# databases take a minute to make); otherwise to a new folder under /tmp,
# removed at the end. A run that stops at a fixed capacity (exit status 3) is
# repeated with the capacities raised, and says so.
# Run by hand on a quiet machine; nothing here is a test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
mode=time
if [ "${1:-}" = --compare ]; then
  mode=compare
  old=$(cd "$2" && pwd)
  shift 2
fi
build=$(cd "${1:-$root/build}" && pwd)
if [ -n "${KIT_BENCH_DIR:-}" ]; then
  mkdir -p "$KIT_BENCH_DIR"
  work=$(cd "$KIT_BENCH_DIR" && pwd)
else
  work=$(mktemp -d /tmp/kessari-bench.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi
runs=${KIT_BENCH_RUNS:-5}
raised="KESSARI_MAX_CITES=50000 KESSARI_MAX_STRINGS=400000 KESSARI_HASH_SIZE=500000"

# make NAME MEGABYTES CITED: the database NAME.bib and one auxiliary file per
# style, NAME-numbered.aux and NAME-bigstyle.aux.
make_case() {
  [ -f "$work/$1.bib" ] && return 0
  (cd "$work" && python3 "$root/bench/genbib.py" --short "$1" "$2" "$3" >/dev/null)
  for style in numbered bigstyle; do
    sed "s/^\\\\bibstyle{.*}/\\\\bibstyle{$style}/" "$work/$1.aux" > "$work/$1-$style.aux"
  done
  rm "$work/$1.aux"
}

cp "$build/styles/numbered.bst" "$root/bench/bigstyle.bst" "$work/"
make_case u110 110 1
make_case u220 220 1
make_case a110 110 5000
make_case a220 220 5000
make_case all40k 12.1 0
[ -n "${KIT_BENCH_HUGE:-}" ] && make_case all160 160 0

# kessari BIN JOB: one run in the work folder; with the capacities raised when
# the first run stops at one. Prints "raised" then.
kessari() {
  (cd "$work" && ZELINPUTS=.: ZELBIB=. "$1" -terse "$2" >/dev/null 2>&1)
  rc=$?
  case $rc in
    0 | 2) return 0 ;;  # finished, with or without errors in the data
    3) ;;               # a fixed capacity: run again with the capacities raised
    *) echo "$2: $1 ended with status $rc" >&2; exit 1 ;;
  esac
  (cd "$work" && env $raised ZELINPUTS=.: ZELBIB=. "$1" -terse "$2" >/dev/null 2>&1)
  rc=$?
  [ $rc -le 2 ] || { echo "$2: $1 ended with status $rc with the capacities raised" >&2; exit 1; }
  echo raised
}

if [ "$mode" = compare ]; then
  status=0
  for job in u110-numbered u220-numbered a110-numbered a110-bigstyle a220-numbered a220-bigstyle \
             all40k-numbered all40k-bigstyle; do
    kessari "$old/bin/kessari" "$job" >/dev/null
    mv "$work/$job.bbl" "$work/$job.old.bbl"
    mv "$work/$job.blg" "$work/$job.old.blg"
    kessari "$build/bin/kessari" "$job" >/dev/null
    if cmp -s "$work/$job.bbl" "$work/$job.old.bbl" && cmp -s "$work/$job.blg" "$work/$job.old.blg"; then
      echo "same       $job"
    else
      echo "DIFFERENT  $job"
      status=1
    fi
  done
  exit $status
fi

# measure COMMAND...: "SECONDS MEGABYTES", the fastest of the runs and the
# peak memory of that run.
measure() {
  best=
  for i in $(seq "$runs"); do
    start=$(date +%s%N)
    /usr/bin/time -v -o "$work/time.$i" "$@" >/dev/null 2>&1 || true
    ns=$(( $(date +%s%N) - start ))
    if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; cp "$work/time.$i" "$work/time.txt"; fi
  done
  awk -v ns="$best" '/Maximum resident set size/ { rss = $NF / 1024 }
    END { printf "%.3f %.1f\n", ns / 1e9, rss }' "$work/time.txt"
}

# row LABEL DATABASE JOB TARGET: wc -l and kessari side by side, their ratio,
# kessari's peak memory and the target.
row() {
  set -- "$1" "$2" "$3" "$4" $(cd "$work" && measure wc -l "$2.bib" "$3.aux" numbered.bst)
  floor=$5
  note=$(kessari "$build/bin/kessari" "$3")
  set -- "$1" "$2" "$3" "$4" "$floor" $(cd "$work" && if [ -n "$note" ]; then
    measure env $raised ZELINPUTS=.: ZELBIB=. "$build/bin/kessari" -terse "$3"
  else
    measure env ZELINPUTS=.: ZELBIB=. "$build/bin/kessari" -terse "$3"
  fi)
  awk -v l="$1" -v f="$5" -v k="$6" -v m="$7" -v t="$4" -v n="${note:+ (capacities raised)}" 'BEGIN {
    printf "%-22s %7.3f %8.3f %7.2fx %7.1f  %s%s\n", l, f, k, k / f, m, t, n }'
  eval "t_$(echo "$3" | tr -c 'a-z0-9\n' _)=$6"
}

echo "case                    wc -l  kessari   ratio peak MB  target"
row "110 MB, 1 cited"          u110 u110-numbered   "<= 4x, < 64 MB"
row "220 MB, 1 cited"          u220 u220-numbered   "2x data <= 2.1x time"
row "110 MB, 5000 numbered"    a110 a110-numbered   "<= 8x, < 64 MB"
row "110 MB, 5000 bigstyle"    a110 a110-bigstyle   "<= 10x, < 64 MB"
row "220 MB, 5000 numbered"    a220 a220-numbered   "2x data <= 2.1x time"
row "220 MB, 5000 bigstyle"    a220 a220-bigstyle   "2x data <= 2.1x time"
row "40k all, numbered"        all40k all40k-numbered "<= 0.5 s"
row "40k all, bigstyle"        all40k all40k-bigstyle "(for reading)"
[ -n "${KIT_BENCH_HUGE:-}" ] && row "160 MB all, numbered" all160 all160-numbered "(for reading)"
awk -v u1="$t_u110_numbered" -v u2="$t_u220_numbered" -v a1="$t_a110_numbered" -v a2="$t_a220_numbered" \
    -v b1="$t_a110_bigstyle" -v b2="$t_a220_bigstyle" 'BEGIN {
  printf "220 MB / 110 MB time: 1 cited %.2fx, 5000 numbered %.2fx, 5000 bigstyle %.2fx\n", u2 / u1, a2 / a1, b2 / b1 }'
