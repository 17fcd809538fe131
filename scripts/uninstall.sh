#!/bin/sh
# Removes what the last `make install` put in place, as listed in the build's
# install manifest (full paths under the prefix; a DESTDIR the install was
# staged under is given again), then the kit's own folders left empty; shared
# folders such as bin/ and share/man/ stay.
#
#   uninstall.sh MANIFEST [DESTDIR]
manifest=${1:-build/install_manifest.txt}
destdir=$2
if [ ! -f "$manifest" ]; then
  echo "Nothing to uninstall: $manifest is missing (it is written by make install)."
  exit 1
fi
status=0
while IFS= read -r file || [ -n "$file" ]; do  # the last line has no newline
  [ -n "$file" ] || continue
  file=$destdir$file
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f "$file" || status=1
  fi
done < "$manifest"
# The kit's own folders (share/kessari, share/doc/kit), emptied from below.
sed -n 's|^\(.*/share/kessari\)/.*|\1|p; s|^\(.*/share/doc/kit\)/.*|\1|p' "$manifest" | sort -u |
  while IFS= read -r top; do
    [ -d "$destdir$top" ] && find "$destdir$top" -depth -type d -empty -delete
  done
[ $status = 0 ] && rm -f "$manifest"
exit $status
