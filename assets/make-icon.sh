#!/usr/bin/env bash
# Draws the icon at every size the desktop asks for: a gold coin with a question mark on the
# game's blue. Each size is drawn at its own scale, with strokes kept at least a pixel wide and
# the coin's inner ring left out where it would only blur, rather than shrunk from the largest.
# Run by hand after a change; the PNGs in icons/ are committed.
set -euo pipefail
cd "$(dirname "$0")"
font=$(fc-match -f '%{file}' 'Liberation Sans:bold')
mkdir -p icons

# n(value): a length given for 256 px, scaled to the size being drawn.
draw() {
  local size=$1 out=$2
  n() { awk -v v="$1" -v s="$size" -v min="${2:-0}" 'BEGIN { x = v * s / 256; if (x < min) x = min; printf "%.2f", x }'; }
  local last; last=$(n 255)
  local ring=()
  if [ "$size" -ge 32 ]; then
    ring=(-fill none -stroke '#B35A00' -strokewidth "$(n 4 1)" -draw "circle $(n 128),$(n 128) $(n 128),$(n 56)")
  fi
  convert -size "${size}x${size}" xc:none \
    -fill '#0000FF' -stroke '#FFFFFF' -strokewidth "$(n 8 1)" \
    -draw "roundrectangle $(n 8 0.5),$(n 8 0.5) $(awk -v l="$last" -v m="$(n 8 0.5)" 'BEGIN { printf "%.2f", l - m }'),$(awk -v l="$last" -v m="$(n 8 0.5)" 'BEGIN { printf "%.2f", l - m }') $(n 40),$(n 40)" \
    -fill '#FF8000' -stroke '#FFD700' -strokewidth "$(n 10 1)" -draw "circle $(n 128),$(n 128) $(n 128),$(n 36)" \
    "${ring[@]}" \
    -stroke none -fill '#FFFFFF' -font "$font" -pointsize "$(n 150)" -gravity center -annotate "+0+$(n 6)" '?' \
    -depth 8 -strip "$out"
}

for size in 16 22 24 32 48 64 128 256; do
  draw "$size" "icons/quiztycoon-$size.png"
done
