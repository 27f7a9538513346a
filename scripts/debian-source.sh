#!/usr/bin/env bash
# Prints the unpacked tree of a Debian source package, fetching it the first time into CACHE/src
# with apt-get and a source list of its own (CACHE/apt), so the system's apt setup stays as it is.
# The mirror and suites are those of the binary packages here, so sources match what is installed.
# Usage: debian-source.sh CACHE PACKAGE[=VERSION]     (a version pins it)
set -euo pipefail
cache=$1
wanted=$2
package=${wanted%%=*}
apt_state=$cache/apt
mkdir -p "$cache/src"

dsc=$(ls "$cache/src/${package}_"*.dsc 2>/dev/null | head -n1 || true)
if [ -z "$dsc" ]; then
  mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
  printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s\n' \
    "http://deb.debian.org/debian bookworm main" \
    "http://deb.debian.org/debian bookworm-updates main" \
    "http://deb.debian.org/debian-security bookworm-security main" > "$apt_state/sources.list"
  apt_options=(-o Dir::Etc::SourceList="$apt_state/sources.list" -o Dir::Etc::SourceParts=/dev/null
               -o Dir::State::Lists="$apt_state/lists" -o Dir::Cache="$apt_state/cache"
               -o APT::Sandbox::User=root -qq)
  apt-get "${apt_options[@]}" update >&2
  (cd "$cache/src" && apt-get "${apt_options[@]}" source --download-only "$wanted" >&2)
  dsc=$(ls "$cache/src/${package}_"*.dsc | head -n1)
fi
version=$(sed -n 's/^Version: //p' "$dsc"); version=${version#*:}; upstream=${version%-*}
tree=$cache/src/$package-$upstream
# apt checked the archive's signature and every file's hash as it fetched them.
if [ ! -d "$tree" ]; then
  (cd "$cache/src" && dpkg-source --no-check -x "$dsc" "$tree") >"$tree.unpack.log" 2>&1 ||
    { cat "$tree.unpack.log" >&2; exit 1; }
fi
echo "$tree"
