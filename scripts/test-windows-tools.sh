#!/usr/bin/env bash
# Builds the Qt-free parts for 64-bit Windows (MinGW-w64), runs their tests under Wine, then runs
# the Windows question tool and the Linux one (argument 1, by default build/test's) on the same
# inputs, and fails on any difference in standard output, standard error, exit status or the file
# written. Needs no display: Wine runs console programs only, in a prefix of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Absolute, since each side runs from a folder of its own.
linux_tool=$(realpath "${1:-$root/build/test/bin/quiztycoon-questions}")
out=$root/build/windows
shared=$root/../shared/testdata

"$root/scripts/windows-libxml2.sh" "$out/libxml2" "$out/libxml2-work"

export WINEPREFIX=$out/wine WINEDEBUG=-all DISPLAY= WAYLAND_DISPLAY=
# No Mono or Gecko: nothing here needs them, and a prefix without them is made offline.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
trap 'wineserver -k 2>/dev/null || true' EXIT

cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$out/libxml2" >"$out/configure.log"
# Wine starts its services with the first program of a session, and they inherit that program's
# output: were it a test's, ctest would wait on it for as long as they run. So a program of ours
# with no output holds the session open from before the first test to the end.
cmake --build "$out/build" --target support_test_child
wine "$out/build/bin/support_test_child.exe" sleep 3600 </dev/null >/dev/null 2>&1 &
cmake --build "$out/build"
# A failing test still lets the comparison run, so one run tells both.
tests_status=0
ctest --test-dir "$out/build" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" || tests_status=$?

# The comparison: both tools in folders laid out alike, given the same relative paths, so that
# their messages name the same files.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
windows_tool=$out/build/bin/quiztycoon-questions.exe
compare=$out/compare
rm -rf "$compare"
for side in windows linux; do
  mkdir -p "$compare/$side"
  ln -s "$shared/access" "$compare/$side/access"
  ln -s "$shared/quiz-formats" "$compare/$side/formats"
  ln -s "$root/tests/tools/csv-seeds" "$compare/$side/csv-seeds"
  ln -s "$root/assets/questions.csv" "$compare/$side/questions.csv"
  # A name outside every ANSI code page: the command line and the file names are UTF-8 end to end.
  ln -s "$root/assets/questions.csv" "$compare/$side/вопросы-€.csv"
done
export SOURCE_DATE_EPOCH=1797627828 TZ=UTC

# One case a line: a label, the tool's arguments, and the file it writes (or -).
cases=()
for file in "$shared"/access/*.mdb "$shared"/access/*.accdb; do
  name=access/$(basename "$file")
  cases+=("check $name|check $name|-" "dump $name|dump $name|-")
done
sources=(questions.csv "вопросы-€.csv")
for file in "$root"/tests/tools/csv-seeds/*.csv; do sources+=("csv-seeds/$(basename "$file")"); done
sources+=(formats/gift/moodle_examples.txt formats/gift/QAS-Editor_all.gift formats/aiken/moodle_questions.aiken.txt
          formats/aiken/moodle_aiken_errors.txt formats/moodle-xml/QAS-Editor_all.xml
          formats/moodle-xml/moodle_testquestion.moodle.xml)
for source in "${sources[@]}"; do
  built=$(basename "$source").dat
  cases+=("build $source|build $source $built|$built" "check $built|check $built|-" "dump $built|dump $built|-")
done

run_side() {   # side, program..., then the arguments
  local side=$1; shift
  rm -f "$compare/$side.out" "$compare/$side.err" "$compare/$side.status"
  (cd "$compare/$side" && set +e && "$@" >"../$side.out" 2>"../$side.err"; echo $? >"../$side.status")
}

# The tool says why whenever it fails, so a failure with no word at all is Wine's, not the tool's
# (seen once in CI: status 1, nothing written): such a run is tried again, and the log says so.
run_windows() {
  local attempt
  for attempt in 1 2 3; do
    run_side windows "$wine" "$windows_tool" "$@"
    if [ "$(cat "$compare/windows.status")" = 0 ] || [ -s "$compare/windows.out" ] || [ -s "$compare/windows.err" ]; then
      return
    fi
    echo "    (Wine ran nothing: status $(cat "$compare/windows.status") and no output, try $attempt of 3)"
  done
}

differences=0
printf '%-72s %s\n' "case" "Windows and Linux"
for entry in "${cases[@]}"; do
  IFS='|' read -r label arguments written <<<"$entry"
  read -ra args <<<"$arguments"
  run_windows "${args[@]}"
  run_side linux "$linux_tool" "${args[@]}"
  what=()
  for part in status out err; do
    cmp -s "$compare/windows.$part" "$compare/linux.$part" || what+=("$part")
  done
  # A file one side wrote and the other did not differs too.
  if [ "$written" != - ] && { [ -e "$compare/windows/$written" ] || [ -e "$compare/linux/$written" ]; }; then
    cmp -s "$compare/windows/$written" "$compare/linux/$written" 2>/dev/null || what+=("file")
  fi
  if [ ${#what[@]} -eq 0 ]; then
    printf '%-72s %s\n' "$label" "identical"
  else
    printf '%-72s %s\n' "$label" "different: ${what[*]}"
    differences=$((differences + 1))
    for part in status out err; do
      diff <(head -c 2000 "$compare/windows.$part") <(head -c 2000 "$compare/linux.$part") | head -8 | sed 's/^/    /' || true
    done
  fi
done
echo "tool comparison: $(( ${#cases[@]} - differences )) identical, $differences different"
[ "$differences" -eq 0 ] && [ "$tests_status" -eq 0 ]
