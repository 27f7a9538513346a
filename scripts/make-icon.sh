#!/usr/bin/env bash
# Draws the icon at every size the desktop asks for: a gold coin with a question mark on the
# game's blue. Each size is drawn at its own scale, with strokes kept at least a pixel wide,
# rather than shrunk from the largest.
# Run by hand after a change; the PNGs in icons/ are committed.
set -euo pipefail
cd "$(dirname "$0")/../assets"
font=$(fc-match -f '%{file}' 'Liberation Sans:bold')
mkdir -p icons

# n(value): a length given for 256 px, scaled to the size being drawn.
draw() {
  local size=$1 out=$2
  n() { awk -v v="$1" -v s="$size" -v min="${2:-0}" 'BEGIN { x = v * s / 256; if (x < min) x = min; printf "%.2f", x }'; }
  # Below 32 px the white frame and the inner ring would only blur: the blue fills the square,
  # the coin and its question mark grow into the room.
  local frame=(-stroke '#FFFFFF' -strokewidth "$(n 8 1)")
  local inset=8 coin=92 mark=150 ring=()
  if [ "$size" -lt 32 ]; then
    frame=(-stroke none)
    inset=0 coin=108 mark=190
  else
    ring=(-fill none -stroke '#B35A00' -strokewidth "$(n 4 1)" -draw "circle $(n 128),$(n 128) $(n 128),$(n 56)")
  fi
  local far; far=$(n $((255 - inset)))
  convert -size "${size}x${size}" xc:none \
    -fill '#0000FF' "${frame[@]}" -draw "roundrectangle $(n "$inset"),$(n "$inset") $far,$far $(n 40),$(n 40)" \
    -fill '#FF8000' -stroke '#FFD700' -strokewidth "$(n 10 1)" -draw "circle $(n 128),$(n 128) $(n 128),$(n $((128 - coin)))" \
    "${ring[@]}" \
    -stroke none -fill '#FFFFFF' -font "$font" -pointsize "$(n "$mark")" -gravity center -annotate "+0+$(n 6)" '?' \
    -depth 8 -strip "$out"
}

for size in 16 22 24 32 48 64 128 256; do
  draw "$size" "icons/quiztycoon-$size.png"
done
