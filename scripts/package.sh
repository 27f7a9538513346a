#!/usr/bin/env bash
# Builds both packages into build/package: the .deb and the portable .tar.gz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" package
# Debian's hardening flags, as its own packages are built with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S "$root" -B "$root/build/package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF
cmake --build "$root/build/package" --target package
ls "$root"/build/package/quiztycoon*.deb "$root"/build/package/quiztycoon-*.tar.gz
