#!/usr/bin/env bash
# Plays the Windows zip under Wine, by hand (CI does not run it): unpacks it into a temporary folder,
# starts the game on a private X server in a Wine folder of its own, takes a screenshot of the title
# screen, presses Start, answers one question, and checks that the launch advanced data2.dat.
#   scripts/test-windows.sh [zip]     (default: build/windows-game/quiztycoon-windows.zip)
# Screenshots land in build/windows-test/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zip=$(realpath "${1:-$root/build/windows-game/quiztycoon-windows.zip}")
shots=$root/build/windows-test
bash "$root/scripts/install-deps.sh" windows
mkdir -p "$shots"

scratch=$(mktemp -d)
pids=()
finish() {
  WINEPREFIX=$scratch/wine wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

game=$scratch/game
mkdir -p "$game"
(cd "$game" && cmake -E tar xf "$zip")
counter_before=$(tr -d '\r\n ' < "$game/data2.dat")

# A screen of its own, numbered by the server itself, with a window manager, so that Wine hands
# the frames to it and each game window's X window is its client area.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

export WINEPREFIX=$scratch/wine WINEDEBUG=-all
# Without the .NET and browser stand-ins, whose installers would ask for a download.
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
wineserver --wait

(cd "$game" && wine quiztycoon.exe > "$scratch/game.log" 2>&1) &
pids+=($!)

wait_for_window() {
  local name=$1 id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "No window named '$name' appeared; the game said:" >&2
  cat "$scratch/game.log" >&2
  exit 1
}
# Client pixels of the window's layout (twips over 15 at 96 dpi): Start, and answer A.
click() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.3 click 1; }

window=$(wait_for_window '^Want To Be A Quiztycoon\?$')
sleep 2   # the first paint
import -window root "$shots/title.png"
click "$window" 672 456
sleep 2
import -window root "$shots/question.png"
click "$window" 68 220
sleep 2
import -window root "$shots/answered.png"

counter_after=$(tr -d '\r\n ' < "$game/data2.dat")
echo "data2.dat: $counter_before before the launch, $counter_after after"
echo "Screenshots: $shots/title.png, question.png, answered.png"
echo "What the game printed:"; cat "$scratch/game.log"
if [ "$counter_after" = "$counter_before" ]; then
  echo "FAIL: the launch did not advance data2.dat" >&2
  cat "$scratch/game.log" >&2
  exit 1
fi
echo "1 passed, 0 failed"
