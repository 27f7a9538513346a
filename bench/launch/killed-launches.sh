#!/usr/bin/env bash
# Starts the game 1,000 times in a folder of its own, kills each launch (SIGKILL) at a random
# moment of its first 120 ms (start-up, the rotation step, the first paint) and counts the
# temporary files left beside data2.dat. Needs a display: run it under scripts/with-services.sh.
# Usage: killed-launches.sh [folder of the game, data.dat and zedovuzu.au; default build/test/bin]
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/test/bin}
dir=$(mktemp -d /tmp/quiz-killed-launches.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$bin"/quiztycoon "$bin"/data.dat "$bin"/zedovuzu.au "$dir"/
printf '0\r\n' > "$dir"/data2.dat

temporaries() { (cd "$dir" && ls -A | grep '^\.data2\.dat\.tmp-' | sort); }
left=0 most=0 previous=""
RANDOM=20261218
for _ in $(seq 1000); do
  "$dir"/quiztycoon 2>/dev/null &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 120)))"
  kill -9 "$pid"; wait "$pid" 2>/dev/null
  now=$(temporaries)
  count=$(printf '%s' "$now" | grep -c .)
  new=$(comm -13 <(printf '%s\n' "$previous" | grep .) <(printf '%s\n' "$now" | grep .) | grep -c .)
  [ "$new" -gt 0 ] && left=$((left + 1))
  [ "$count" -gt "$most" ] && most=$count
  previous=$now
done
echo "1000 killed launches: $left left a temporary file; at most $most at once; $count at the end"
