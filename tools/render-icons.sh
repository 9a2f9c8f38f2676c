#!/usr/bin/env bash
# Renders data/icons/qimora.svg to the PNG sizes kept in the tree
# (data/icons/hicolor/<size>x<size>/apps/qimora.png). Run after changing the
# SVG; needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" qimora.svg -o "hicolor/${size}x${size}/apps/qimora.png"
done
mkdir -p hicolor/scalable/apps
cp qimora.svg hicolor/scalable/apps/qimora.svg
