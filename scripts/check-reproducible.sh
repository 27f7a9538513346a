#!/usr/bin/env bash
# Proves the packages reproducible: clones one commit twice, into folders of different names and
# depths, runs scripts/package.sh in each clone and compares the two .deb and the two .tar.gz
# byte for byte. Two release builds: slow, so it is run by hand, not by the test suite.
#   bash scripts/check-reproducible.sh [COMMIT]     (the commit checked out here by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d /tmp/quiz-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

clones=("$work/one" "$work/two/a-clone-of-another-name")
for clone in "${clones[@]}"; do
  git clone --quiet --no-checkout "$root" "$clone"
  git -C "$clone" checkout --quiet "$commit"
  echo "building $commit in $clone"
  if ! bash "$clone/scripts/package.sh" >"$clone.log" 2>&1; then
    cat "$clone.log"
    exit 1
  fi
done

differ=0
for name in $(cd "${clones[0]}/build/package" && ls quiztycoon_*.deb quiztycoon-*.tar.gz); do
  first=${clones[0]}/build/package/$name
  second=${clones[1]}/build/package/$name
  if cmp -s "$first" "$second"; then
    echo "same:   $name  $(sha256sum <"$first" | cut -d' ' -f1)"
  else
    echo "differ: $name ($(cmp "$first" "$second" | head -1))"
    differ=1
  fi
done
exit $differ
