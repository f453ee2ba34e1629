#!/usr/bin/env bash
# Rebuilds the desktop icons (hicolor/<size>/apps/com.bramblesoft.Kestrel.png) from the
# program's 64 x 64 picture res/kestrel.png. Needs ImageMagick's convert
# (`bash scripts/deps.sh --fixtures`); the build uses the committed files.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64; do
  mkdir -p "hicolor/${size}x${size}/apps"
  convert ../kestrel.png -resize "${size}x${size}" -strip -define png:exclude-chunks=date,time \
    "hicolor/${size}x${size}/apps/com.bramblesoft.Kestrel.png"
done
