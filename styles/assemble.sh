#!/bin/sh
# assemble.sh OUT NAME PART... : joins the parts of one style into OUT.
out=$1; name=$2; shift 2
{
  echo "% $name.bst: a bibliography style of the kit."
  echo "% Assembled from styles/src by the build; edit the parts there."
  echo
  cat "$@"
} > "$out.tmp" && mv "$out.tmp" "$out"
