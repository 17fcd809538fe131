#!/bin/sh
# Checks for what the build needs ("build": building, running and installing
# the programs) or the tests need too ("test", the default); as root on Debian
# it installs what is missing, otherwise it names the packages and stops with
# status 1.
#
#   ensure-deps.sh [build|test]
what=${1:-test}
missing=""
need() {  # need PACKAGE TEST...
  pkg=$1; shift
  if ! "$@" >/dev/null 2>&1; then missing="$missing $pkg"; fi
}
need g++ command -v g++
need cmake command -v cmake
need ninja-build command -v ninja
need bison command -v bison
need flex command -v flex
need libc-bin command -v iconv
if [ "$what" = test ]; then
  need python3 command -v python3
  need fpc command -v fpc
  need libgtest-dev test -f /usr/include/gtest/gtest.h
  need groff-base command -v groff
fi
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing:$missing"
  apt-get update -qq || exit 1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing || exit 1
  exit 0
fi
echo "These packages are needed:$missing"
echo "Install them (for example: sudo apt-get install$missing) and run make again."
exit 1
