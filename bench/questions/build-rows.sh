#!/usr/bin/env bash
# Times `quiztycoon-questions build` of a big question CSV (Jet 3 and Jet 4) against sqlite3's CSV
# import of the same file into a fresh database, in turns, and prints each run's wall time and
# peak resident memory (/usr/bin/time -v) with the median of each.
#   bench/questions/build-rows.sh [TOOL] [ROWS] [RUNS]
# TOOL defaults to build/test/bin/quiztycoon-questions, ROWS to 1000000, RUNS to 5.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=$(realpath "${1:-$root/build/test/bin/quiztycoon-questions}")
rows=${2:-1000000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Question texts of a believable length: about 60 bytes a question, 10 to 20 an answer.
awk -v rows="$rows" 'BEGIN {
    print "Question,A,B,C,D,Answer"
    for (i = 1; i <= rows; ++i)
        printf "Which of these answers belongs to question number %d?,Answer A %d,Answer B %d,\"Answer C, %d\",Answer D %d,%c\r\n", i, i, i, i, i, substr("ABCD", i % 4 + 1, 1)
}' > "$work/q.csv"
echo "CSV: $rows rows, $(du -h "$work/q.csv" | cut -f1)"

# Runs one command under /usr/bin/time; prints "seconds kilobytes".
measure() {
    /usr/bin/time -v -o "$work/time" "$@" > /dev/null 2> "$work/err" || { cat "$work/err" >&2; exit 1; }
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = t[n] + (n > 1 ? 60 * t[n-1] : 0) + (n > 2 ? 3600 * t[n-2] : 0) }
                /Maximum resident set size/ { kb = $2 }
                END { printf "%.2f %d\n", s, kb }' "$work/time"
}

declare -A results
for ((run = 1; run <= runs; ++run)); do
    for kind in jet3 jet4 sqlite3; do
        rm -f "$work/out.dat" "$work/out.db"
        case $kind in
            sqlite3) line=$(measure sqlite3 -cmd '.mode csv' "$work/out.db" '.import '"$work/q.csv"' Questions') ;;
            *) line=$(measure "$tool" build "$work/q.csv" "$work/out.dat" --format "$kind") ;;
        esac
        results[$kind]+="$line"$'\n'
        printf '%-8s run %d: %s s, %s KiB peak\n' "$kind" "$run" ${line}
    done
done

for kind in jet3 jet4 sqlite3; do
    printf '%s' "${results[$kind]}" | sort -n -k1 | awk -v kind="$kind" '{ s[NR] = $1 } { print $2 > "/dev/stderr" } END { m = int((NR + 1) / 2); printf "%-8s wall min %.2f s, median %.2f s, max %.2f s; ", kind, s[1], s[m], s[NR] }' 2> "$work/kb"
    sort -n "$work/kb" | awk '{ k[NR] = $1 } END { m = int((NR + 1) / 2); printf "peak RSS min %.1f MiB, median %.1f MiB, max %.1f MiB\n", k[1] / 1024, k[m] / 1024, k[NR] / 1024 }'
done
