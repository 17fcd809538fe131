#!/bin/sh
# Runs a fuzz target, or all of them side by side, for SECONDS each:
#   bench/fuzz.sh TARGET|all SECONDS [WORKERS]
# Builds the fuzz build in build-fuzz/ (clang) when needed, makes the seeds
# from the golden cases, and keeps the corpus and the findings (crashes,
# hangs, leaks) in build-fuzz/fuzz/TARGET/. KIT_FUZZ_TIMEOUT sets the seconds
# after which an input counts as a hang (default 10): style programs whose
# while$ loops never end are common inputs of kessari_bst, and a shorter limit
# keeps them from taking most of the run. A finding is replayed with
#   build-fuzz/bin/fuzz_TARGET FILE
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KIT_FUZZ_BUILD:-$root/build-fuzz}
targets="solvane shardle trelan kessari_aux kessari_bst kessari_bib"

if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET|all SECONDS [WORKERS]   (targets: $targets)" >&2
  exit 2
fi
target=$1 seconds=$2 workers=${3:-4}

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DKIT_FUZZ=ON >/dev/null
fi

run_one() {
  t=$1
  work=$build/fuzz/$t
  mkdir -p "$work/corpus" "$work/findings"
  rm -rf "$work/seeds"
  python3 "$root/fuzz/seeds.py" "$t" "$work/seeds"
  dict=
  [ -f "$root/fuzz/$t.dict" ] && dict=-dict=$root/fuzz/$t.dict
  cd "$work"
  # Each input runs in a scratch folder of its own, removed when the input
  # ends; an input stopped for taking too long leaves its folder, so they are
  # made here and removed with the run.
  rm -rf "$work/tmp"
  mkdir "$work/tmp"
  TMPDIR=$work/tmp "$build/bin/fuzz_$t" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout="${KIT_FUZZ_TIMEOUT:-10}" -rss_limit_mb=2048 -max_len=16384 \
    -artifact_prefix="$work/findings/" $dict "$work/corpus" "$work/seeds" >"$work/log" 2>&1 || true
  rm -rf "$work/tmp"
  echo "$t: $(ls "$work/findings" | wc -l) findings, $(ls "$work/corpus" | wc -l) corpus files; log in $work/log"
}

if [ "$target" = all ]; then
  set -- $targets
else
  set -- "$target"
fi
for t in "$@"; do cmake --build "$build" --target "fuzz_$t" >/dev/null; done
for t in "$@"; do run_one "$t" & done
wait
