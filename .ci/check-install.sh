#!/bin/sh
# Checks an install staged under STAGE for PREFIX: every file in its place and
# each manual page rendering without a warning; then moves the tree to PREFIX
# (as a package manager unpacks it) and runs the installed kessari on the
# installed example in an empty folder, with no search variable set.
#
#   check-install.sh STAGE PREFIX
set -e
stage=$1 prefix=$2
root=$stage$prefix
for f in bin/kessari bin/trelan bin/solvane bin/shardle \
         share/kessari/styles/numbered.bst share/kessari/styles/authorlabel.bst \
         share/doc/kit/COPYING share/doc/kit/examples/paper/paper.aux \
         share/man/man1/kessari.1 share/man/man1/trelan.1 share/man/man1/solvane.1 \
         share/man/man1/shardle.1; do
  [ -f "$root/$f" ] || { echo "not installed: $f"; exit 1; }
done
for page in "$root"/share/man/man1/*.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done

mkdir -p "$(dirname "$prefix")"
mv "$root" "$prefix"
run=$(mktemp -d)
cp "$prefix"/share/doc/kit/examples/paper/* "$run"
cd "$run"
env -u ZELINPUTS -u ZELBIB "$prefix/bin/kessari" paper > kessari.out
grep -q '^The style file: numbered.bst$' kessari.out || { cat kessari.out; exit 1; }
grep -q '^\\bibitem' paper.bbl || { echo "paper.bbl holds no entry"; exit 1; }
cd / && rm -rf "$run"
echo "install check: passed"
