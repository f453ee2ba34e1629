#!/usr/bin/env bash
# Makes the template files of the benchmark corpus (3 s of a 440 Hz tone per format) and its
# cover picture. Needs ffmpeg, lame, flac, oggenc and ImageMagick; the results are committed.
set -euo pipefail
cd "$(dirname "$0")"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
ffmpeg -loglevel error -f lavfi -i sine=frequency=440:duration=3 -ac 1 -ar 22050 "$tmp/tone.wav"
lame --quiet -b 32 --noreplaygain "$tmp/tone.wav" template.mp3
flac --silent --force -o template.flac "$tmp/tone.wav"
oggenc --quiet -q 0 -o template.ogg "$tmp/tone.wav"
ffmpeg -loglevel error -y -i "$tmp/tone.wav" -c:a aac -b:a 32k template.m4a
convert -size 400x400 plasma:fractal -seed 7 -quality 88 cover.jpg
