#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows and packs build/windows-game/quiztycoon-windows.zip.
# The libraries it links (Qt base, shader tools and multimedia, libsndfile, libxml2)
# are built from Debian's own sources once, into a cache outside the repository, and reused after.
#   QUIZ_WINDOWS_CACHE  the cache folder (default: ${XDG_CACHE_HOME:-~/.cache}/quiztycoon-windows)
#   QUIZ_WINDOWS_JOBS   parallel jobs for the library builds (default 6)
# `build-windows.sh libraries` stops once the libraries are in the cache.
# Delete a library's stamp in <cache>/stamps to build it again, or the cache to start afresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUIZ_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quiztycoon-windows}
jobs=${QUIZ_WINDOWS_JOBS:-6}
prefix=$cache/prefix
toolchain=$root/cmake/MinGW.cmake
build=$root/build/windows-game
# Qt's host tools (moc, rcc, uic, qsb) come from Debian's Qt of the same version.
host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
         -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

bash "$root/scripts/install-deps.sh" windows
mkdir -p "$cache/src" "$cache/build" "$cache/logs" "$cache/stamps" "$prefix"

# Prints the unpacked source tree of a Debian source package, fetching it the first time.
# A version (package=version) pins it, as the Qt the host tools come from must match.
source_tree() {
  bash "$root/scripts/debian-source.sh" "$cache" "$1"
}

# Configures, builds and installs one library into the prefix, unless its stamp says it was built
# with the same options already.
cross_build() {
  local name=$1 tree=$2; shift 2
  local stamp=$cache/stamps/$name log=$cache/logs/$name.log
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$*" ]; then
    return
  fi
  echo "Building $name for Windows into $prefix (log: $log)"
  if ! { cmake -G Ninja -S "$tree" -B "$cache/build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
           -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
           -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" &&
         cmake --build "$cache/build/$name" -j "$jobs" &&
         cmake --install "$cache/build/$name"; } > "$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "Building $name for Windows failed; the whole log is $log" >&2
    exit 1
  fi
  echo "$*" > "$stamp"
}

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
shadertools_version=$(dpkg-query -W -f='${Version}' qt6-shadertools-dev)
no_qt_extras=(-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)

# Debian strips the Wacom tablet headers (src/3rdparty/wintab), so no tablet events; the game needs
# no SQL, D-Bus, printing or TLS either.
cross_build qtbase "$(source_tree "qt6-base=$qt_version")" "${host_qt[@]}" "${no_qt_extras[@]}" \
  -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_openssl=OFF
# Qt Multimedia bakes its video shaders with the shader tools, so their library comes first.
cross_build qtshadertools "$(source_tree "qt6-shadertools=$shadertools_version")" "${host_qt[@]}" "${no_qt_extras[@]}"
# Windows Media Foundation plays the sound; FFmpeg, GStreamer and the spatial audio engine stay out.
# Qt looks for some Media Foundation libraries by their Windows spelling (Mf, Propsys), which a
# case-sensitive file system does not match with MinGW's lower-case names, so they are named here.
# Some of its headers are named that way too (and one of Qt's own): a folder of stand-ins under
# those names includes the real, lower-case ones.
mingw_lib=/usr/x86_64-w64-mingw32/lib
windows_spelling=$cache/windows-spelling
mkdir -p "$windows_spelling"
for header in Dbt.h Functiondiscoverykeys_devpkey.h InitGuid.h Mferror.h Mfidl.h Mfreadwrite.h QUrl.h Wmcodecdsp.h; do
  echo "#include <${header,,}>" > "$windows_spelling/$header"
done
cross_build qtmultimedia "$(source_tree qt6-multimedia)" "${host_qt[@]}" "${no_qt_extras[@]}" \
  -DCMAKE_CXX_FLAGS="-idirafter $windows_spelling" \
  -DWMF_MF_LIBRARY=$mingw_lib/libmf.a -DWMF_MFCORE_LIBRARY=$mingw_lib/libmfcore.a \
  -DWMF_MFPLAT_LIBRARY=$mingw_lib/libmfplat.a -DWMF_MFUUID_LIBRARY=$mingw_lib/libmfuuid.a \
  -DWMF_PROPSYS_LIBRARY=$mingw_lib/libpropsys.a \
  -DFEATURE_wmf=ON -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF \
  -DFEATURE_spatialaudio_quick3d=OFF
# Static, without the external codecs: the game decodes one Sun .au file, which needs none.
cross_build libsndfile "$(source_tree libsndfile)" -DBUILD_SHARED_LIBS=OFF -DENABLE_EXTERNAL_LIBS=OFF \
  -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF \
  -DINSTALL_PKGCONFIG_MODULE=ON -DINSTALL_MANPAGES=OFF
# The question tool's XML parser, as CI cross-builds it.
bash "$root/scripts/windows-libxml2.sh" "$prefix" "$cache/build/libxml2" > "$cache/logs/libxml2.log" 2>&1 ||
  { tail -n 30 "$cache/logs/libxml2.log" >&2; exit 1; }

[ "${1:-}" = libraries ] && exit 0

# The game. Its build runs its own tools (the question file, the thinking music) under Wine, in a
# Wine folder of the build's own.
echo "Cross-building the game into $build"
export WINEPREFIX=$build/wine WINEDEBUG=-all
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "${host_qt[@]}" -DQUIZ_TESTS=OFF \
  -DQUIZ_QT_FREE_ONLY=OFF
cmake --build "$build" -j 6

# The zip: the game's program folder with the Qt libraries and plugins it loads beside it.
cmake -DPREFIX="$prefix" -DBIN="$build/bin" -DFOLDER="$build/quiztycoon-windows" \
  -DZIP="$build/quiztycoon-windows.zip" -P "$root/cmake/WindowsZip.cmake"
echo "Packed $build/quiztycoon-windows.zip"
