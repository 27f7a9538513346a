#!/usr/bin/env bash
# Builds both packages into build/package: the .deb and the portable .tar.gz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" package
# Debian's hardening flags, as its own packages are built with (given on every run, since CMake
# reads CXXFLAGS and LDFLAGS only when it first configures a folder).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$root/build/package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$root/build/package" --target package
ls "$root"/build/package/quiztycoon*.deb "$root"/build/package/quiztycoon-*.tar.gz
