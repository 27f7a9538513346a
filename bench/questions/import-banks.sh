#!/usr/bin/env bash
# Times `quiztycoon-questions build` of a 100,000-question Moodle XML export and of an Open Trivia
# Database response (both from make-bank), with `xmllint --stream --noout` (libxml2's streaming
# parser) over the same XML as a yardstick, and prints each run's wall time and peak resident
# memory (GNU time), then the median of each against the targets: 2 s and 64 MiB a bank.
#   bench/questions/import-banks.sh [TOOL] [QUESTIONS] [RUNS]
# TOOL defaults to build/test/bin/quiztycoon-questions, QUESTIONS to 100000, RUNS to 5.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tool=$(realpath "${1:-$root/build/test/bin/quiztycoon-questions}")
questions=${2:-100000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make-bank" "$work" "$questions"

# Runs one command under GNU time, its output thrown away; prints "seconds kilobytes".
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" > /dev/null 2> "$work/err" || { cat "$work/err" >&2; exit 1; }
    cat "$work/time"
}

kinds=(moodle opentrivia xmllint)
declare -A results
for ((run = 1; run <= runs; ++run)); do
    for kind in "${kinds[@]}"; do
        rm -f "$work/out.dat"
        case $kind in
            moodle) line=$(measure "$tool" build "$work/bank.moodle.xml" "$work/out.dat") ;;
            opentrivia) line=$(measure "$tool" build "$work/bank.opentrivia.json" "$work/out.dat") ;;
            xmllint) line=$(measure xmllint --stream --noout "$work/bank.moodle.xml") ;;
        esac
        results[$kind]+="$line"$'\n'
        read -r seconds kilobytes <<< "$line"
        printf '%-10s run %d: %s s, %s KiB peak\n' "$kind" "$run" "$seconds" "$kilobytes"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for kind in "${kinds[@]}"; do
    seconds=$(printf '%s' "${results[$kind]}" | cut -d' ' -f1 | median)
    kilobytes=$(printf '%s' "${results[$kind]}" | cut -d' ' -f2 | median)
    verdict=""
    if [ "$kind" != xmllint ]; then
        verdict=$(awk -v s="$seconds" -v k="$kilobytes" 'BEGIN {
            printf "; target 2 s and 64 MiB: %s", (s <= 2 && k <= 65536) ? "met" : "MISSED" }')
    fi
    awk -v kind="$kind" -v s="$seconds" -v k="$kilobytes" -v v="$verdict" \
        'BEGIN { printf "%-10s median %.2f s, %.1f MiB peak%s\n", kind, s, k / 1024, v }'
done
