#!/bin/sh
# Removes what the last `make install` put in place, as listed in the build's
# install manifest (full paths, DESTDIR included), then the kit's own folders
# that are left empty; shared folders such as bin/ and share/man/ stay.
manifest=${1:-build/install_manifest.txt}
if [ ! -f "$manifest" ]; then
  echo "Nothing to uninstall: $manifest is missing (it is written by make install)."
  exit 1
fi
status=0
while IFS= read -r file || [ -n "$file" ]; do  # the last line has no newline
  [ -n "$file" ] || continue
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f "$file" || status=1
  fi
done < "$manifest"
# The kit's folders, deepest first: share/kessari/... and share/doc/kit/...
sed -n 's|^\(.*/share/kessari\)/.*|\1|p; s|^\(.*/share/doc/kit\)/.*|\1|p' "$manifest" | sort -u |
  while IFS= read -r top; do
    [ -d "$top" ] && find "$top" -depth -type d -empty -delete
  done
[ $status = 0 ] && rm -f "$manifest"
exit $status
