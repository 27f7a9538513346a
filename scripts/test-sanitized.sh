#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Slow; run by hand before a release, after scripts/test.sh has installed what is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON \
      -DCMAKE_CXX_COMPILER=clang++
cmake --build "$root/build/asan"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"
exec "$root/scripts/with-services.sh" ctest --test-dir "$root/build/asan" --output-on-failure -j "$(nproc)"
