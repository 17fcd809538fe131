#!/bin/sh
# Runs kessari on the bundled example document and shows the start of the
# bibliography it writes and its Japanese entries, converted for a UTF-8
# terminal.
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
out=$top/$build/demo
rm -rf "$out" && mkdir -p "$out" && cp -r "$top/examples/paper/." "$out/" || exit 1
cd "$out" || exit 1
# With no code set, the bibliography takes the code of the Japanese
# database, ISO-2022-JP.
unset BIBFILECODE
ZELINPUTS="${ZELINPUTS:+$ZELINPUTS:}$top/$build/styles" \
  "$top/$build/bin/kessari" paper
status=$?
if [ -f paper.bbl ]; then
  echo
  echo "---- first lines of paper.bbl ----"
  sed '/^\\bibitem{king:rights}/,$d' paper.bbl | iconv -f ISO-2022-JP -t UTF-8
  echo "[...]"
  echo "---- its Japanese entries ----"
  sed -n '/^\\bibitem{ito:tables}/,$p' paper.bbl | iconv -f ISO-2022-JP -t UTF-8
fi
echo
echo "The whole bibliography is in $out/paper.bbl and the log in $out/paper.blg."
exit $status
