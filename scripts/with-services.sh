#!/usr/bin/env bash
# Runs a command with a private X server (DISPLAY) and a private PulseAudio server with a null sink
# (PULSE_SERVER), both stopped by PID afterwards, so the tests need no display and no sound card.
#   --screen WxH       the X screen's size (1280x1024)
#   --window-manager   also runs openbox on that screen
set -uo pipefail
screen=1280x1024
window_manager=no
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --window-manager) window_manager=yes; shift ;;
    *) break ;;
  esac
done
tmp=$(mktemp -d /tmp/quiz-services.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start:"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"

if [ "$window_manager" = yes ]; then
  # Its own configuration folder, so no desktop settings of the machine come in.
  mkdir -p "$tmp/wm"
  XDG_CONFIG_HOME="$tmp/wm" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  pids+=($!)
fi

mkdir -p "$tmp/home" "$tmp/runtime" && chmod 700 "$tmp/runtime"
export QUIZ_PULSE_SOCKET="$tmp/pulse.sock"
HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --disallow-exit --use-pid-file=no --system=false \
  -L "module-native-protocol-unix socket=$QUIZ_PULSE_SOCKET auth-anonymous=1" \
  -L "module-null-sink sink_name=quiz_null" -L "module-always-sink" \
  >"$tmp/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$QUIZ_PULSE_SOCKET" ] && break; sleep 0.1; done
[ -S "$QUIZ_PULSE_SOCKET" ] || { echo "PulseAudio did not start:"; cat "$tmp/pulse.log"; exit 1; }
export PULSE_SERVER="unix:$QUIZ_PULSE_SOCKET"
export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime"

"$@"
