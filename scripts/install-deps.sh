#!/usr/bin/env bash
# Installs whatever is missing for building and playing ("play"), for building the packages
# ("package"), for everything the tests need ("test") or for the Windows build and its test under
# Wine ("windows").
# Debian packages through apt-get (one update, sudo when not root); npm packages from the lock file.
set -euo pipefail
mode=${1:-play}
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libsndfile1-dev libfontconfig-dev libxcb1-dev
          libxml2-dev nlohmann-json3-dev help2man fonts-liberation fonts-urw-base35 fonts-dejavu-core)
if [ "$mode" = package ] || [ "$mode" = test ]; then
  packages+=(dpkg-dev file binutils gzip)
fi
if [ "$mode" = test ]; then
  packages+=(lintian desktop-file-utils appstream libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev mdbtools
             xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils ca-certificates openbox
             dbus-daemon at-spi2-core python3-pyatspi groff-base tzdata
             exfat-fuse exfatprogs
             time libxml2-utils sqlite3    # the question tool's benches (bench/questions/)
             g++-mingw-w64-x86-64-posix wine wine64 googletest)   # the Windows build under Wine
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "$mode" = windows ]; then
  # MinGW-w64 and Wine, Debian's sources of the libraries (dpkg-source), Qt's shader baker for Qt
  # Multimedia, and the screen, clicks and screenshot of scripts/test-windows.sh.
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev debian-archive-keyring qt6-shadertools-dev
             xvfb xauth xdotool imagemagick openbox)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ] && [ ! -d "$root/tests/readers/node_modules/mdb-reader" ]; then
  (cd "$root/tests/readers" && npm ci --no-audit --no-fund)
fi
