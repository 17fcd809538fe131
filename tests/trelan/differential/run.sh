#!/bin/sh
# Runs one test program both ways and compares what the two print: compiled
# by Free Pascal, and translated by trelan, filtered by solvane and compiled
# by gcc -Wall. With -s the C text is also split by shardle and built from its
# pieces. Runs in the current folder; prints "same output" for each build
# whose output equals Free Pascal's, and otherwise what went wrong (status 1).
#
#   run.sh [-s] NAME [TRELAN-OPTIONS...]
#
# programs/NAME.pas is the program; programs/NAME.def (optional) adds to the
# translator's prologue; programs/NAME.in (optional) is its standard input;
# programs/*.inc are the include files only Free Pascal reads.
set -u
split=no
if [ "$1" = -s ]; then split=yes; shift; fi
name=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
src=$here/programs

cp "$src/$name.pas" "$here"/support/* .
cp "$src"/*.inc . 2>/dev/null
stdin=/dev/null
[ -f "$src/$name.in" ] && stdin=$src/$name.in

fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }

fpc -Mobjfpc -Sg -o"$name-fpc" "$name.pas" > fpc.log 2>&1 || fail "fpc failed" fpc.log
./"$name-fpc" < "$stdin" > fpc.out

# The coercion header is named so that shardle's "zel" finds its include line.
prologue=$here/prologue.def
extra=/dev/null
[ -f "$src/$name.def" ] && extra=$src/$name.def
cat "$prologue" "$extra" "$name.pas" | trelan -czelcoerce -hsupport.h "$@" > "$name.c" 2> trelan.log ||
  fail "trelan failed" trelan.log
solvane < "$name.c" > "$name-io.c" 2> solvane.log || fail "solvane failed" solvane.log

compare() {  # compare BUILD-NAME PROGRAM
  "./$2" < "$stdin" > "$2.out"
  if cmp -s fpc.out "$2.out"; then
    echo "$1: same output"
  else
    echo "$1: output differs"
    diff fpc.out "$2.out" | head -20
    exit 1
  fi
}

gcc -Wall -o "$name-c" "$name-io.c" support.c -lm > gcc.log 2>&1 || fail "gcc failed" gcc.log
[ -s gcc.log ] && fail "gcc warned" gcc.log
compare "one file" "$name-c"

if [ $split = yes ]; then
  shardle zel < "$name-io.c" > shardle.log 2>&1 || fail "shardle failed" shardle.log
  printf '#define EXTERN\n#include "zeld.h"\n' > zeldefs.c
  gcc -Wall -o "$name-split" zeldefs.c zelini.c zel[0-9]*.c support.c -lm > gcc.log 2>&1 ||
    fail "gcc failed on the pieces" gcc.log
  [ -s gcc.log ] && fail "gcc warned on the pieces" gcc.log
  compare "split" "$name-split"
fi
