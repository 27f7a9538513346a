#!/usr/bin/env bash
# Draws the window icon (quiztycoon.png): a gold coin with a question mark on the game's blue.
# Run by hand after a change; the PNG is committed.
set -euo pipefail
cd "$(dirname "$0")/../assets"
font=$(fc-match -f '%{file}' 'Liberation Sans:bold')
convert -size 256x256 xc:none \
  -fill '#0000FF' -stroke '#FFFFFF' -strokewidth 8 -draw 'roundrectangle 8,8 247,247 40,40' \
  -fill '#FF8000' -stroke '#FFD700' -strokewidth 10 -draw 'circle 128,128 128,36' \
  -fill none -stroke '#B35A00' -strokewidth 4 -draw 'circle 128,128 128,56' \
  -stroke none -fill '#FFFFFF' -font "$font" -pointsize 150 -gravity center -annotate +0+6 '?' \
  -resize 64x64 -depth 8 quiztycoon.png
