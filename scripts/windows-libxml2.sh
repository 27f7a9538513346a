#!/usr/bin/env bash
# Cross-builds Debian's own libxml2 source for 64-bit Windows into PREFIX, once: a PREFIX that
# holds the library already is left as it is. Static, with only its built-in encodings, MinGW
# having no iconv among Debian's packages (the question tool reads windows-1252 itself).
# Usage: windows-libxml2.sh PREFIX WORK_FOLDER
set -euo pipefail
prefix=$1
work=$2
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$prefix/lib/libxml2.a" ] && exit 0

src=$(bash "$root/scripts/debian-source.sh" "$work" libxml2)

cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ICONV=OFF \
      -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF -DLIBXML2_WITH_PROGRAMS=OFF \
      -DLIBXML2_WITH_TESTS=OFF >"$work/configure.log"
cmake --build "$work/build" -j 6 >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
