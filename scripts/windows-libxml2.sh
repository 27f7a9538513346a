#!/usr/bin/env bash
# Cross-builds Debian's own libxml2 source for 64-bit Windows into PREFIX (static, with only its
# built-in encodings: MinGW has no iconv among Debian's packages), once: a PREFIX that holds the
# library already is left as it is.
# Usage: windows-libxml2.sh PREFIX WORK_FOLDER
set -euo pipefail
prefix=$1
work=$2
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$prefix/lib/libxml2.a" ] && exit 0

# A source list of our own beside the build: the system's apt setup stays as it is. Same mirror
# and suites as the binary packages here, so the source matches the installed libxml2.
apt_state=$work/apt
mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
cat >"$apt_state/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_options=(-o Dir::Etc::SourceList="$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o Dir::State::Lists="$apt_state/lists" -o Dir::Cache="$apt_state/cache" -o APT::Sandbox::User=root -q)
src=$work/source
if [ ! -d "$src" ]; then
  apt-get "${apt_options[@]}" update >"$work/apt-update.log"
  rm -rf "$work/fetch" && mkdir -p "$work/fetch"
  (cd "$work/fetch" && apt-get "${apt_options[@]}" source libxml2 >"$work/apt-source.log")
  mv "$(find "$work/fetch" -mindepth 1 -maxdepth 1 -type d -name 'libxml2-*')" "$src"
fi

cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ICONV=OFF \
      -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF -DLIBXML2_WITH_PROGRAMS=OFF \
      -DLIBXML2_WITH_TESTS=OFF >"$work/configure.log"
cmake --build "$work/build" -j 6 >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
