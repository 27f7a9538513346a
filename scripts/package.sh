#!/usr/bin/env bash
# Builds both packages into build/package: the .deb and the portable .tar.gz. Two runs on one
# commit give the same bytes, in any folder (scripts/check-reproducible.sh proves it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" package
# Every time stored in the packages (the question file's, the archives' entries and headers) is the
# last commit's, unless the caller names another.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)
fi
if [ -n "$SOURCE_DATE_EPOCH" ]; then
  export SOURCE_DATE_EPOCH
else
  unset SOURCE_DATE_EPOCH
  echo "package.sh: no git history to date the packages by, so they carry today's time;" \
       "set SOURCE_DATE_EPOCH for repeatable ones" >&2
fi
# Debian's hardening flags, as its own packages are built with (given on every run, since CMake
# reads CXXFLAGS and LDFLAGS only when it first configures a folder), for the executables and the
# sound module alike. Asked for from the repository's folder, so that the compiler records paths
# below it as "." and the folder a clone lies in leaves no trace in the binaries.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { (cd "$root" && dpkg-buildflags --get "$1"); }
ldflags=$(flags LDFLAGS)
cmake -S "$root" -B "$root/build/package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
cmake --build "$root/build/package" --target package
ls "$root"/build/package/quiztycoon*.deb "$root"/build/package/quiztycoon-*.tar.gz
