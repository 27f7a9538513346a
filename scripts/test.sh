#!/usr/bin/env bash
# Builds everything and runs every test, with its own X server and sound server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
# clang brings libFuzzer, for the Jet reader's fuzz run.
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++
cmake --build "$root/build/test"
"$root/scripts/with-services.sh" ctest --test-dir "$root/build/test" --output-on-failure -j "$(nproc)"
# The Qt-free parts built for Windows and tested under Wine; their tool compared with this build's.
"$root/scripts/test-windows-tools.sh" "$root/build/test/bin/quiztycoon-questions"
