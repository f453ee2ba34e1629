#!/usr/bin/env bash
# Builds the fuzzing target with clang into BUILD_DIR (build-fuzz beside the sources unless
# told) and runs it for SECONDS (60 unless told), seeded with the test fixtures. Inputs that
# break an invariant are kept in BUILD_DIR/crashes and make the run fail.
#
#   fuzz/run.sh [SECONDS [BUILD_DIR]]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../build-fuzz}"
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" > /dev/null
cmake --build "$build" -j"$(nproc)" > /dev/null

# Seeds: each fixture behind the kind byte (or bytes, for the two tags of an MP3) of its
# extension. The files of make_hostile_fixtures.py are left out: they overflow the stack, inflate
# without a cap or keep TagLib's own reading busy for seconds, known faults that the separate
# reader processes contain; here they would only stop the run at its first input.
hostile="nested_moov.m4a nested_chap.mp3 zlib_bomb.mp3 slow_text.mp3"
# The corpus starts from the seeds at every run: libFuzzer adds its new inputs to it, and one slow
# input kept from an earlier run would stop every later run at its start.
corpus="$build/corpus"
rm -rf "$corpus"
mkdir -p "$corpus" "$build/crashes"
for fixture in "$here"/../tests/fixtures/*.mp3 "$here"/../tests/fixtures/*.flac \
               "$here"/../tests/fixtures/*.ogg "$here"/../tests/fixtures/*.m4a; do
  case " $hostile " in *" $(basename "$fixture") "*) continue ;; esac
  case "$fixture" in
    *.mp3) kinds="0 1" ;;
    *.flac) kinds="2" ;;
    *.ogg) kinds="3" ;;
    *) kinds="4" ;;
  esac
  for kind in $kinds; do
    { printf "\\x0$kind"; cat "$fixture"; } > "$corpus/$(basename "$fixture").$kind"
  done
done

exec "$build/save_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
  -print_final_stats=1 -artifact_prefix="$build/crashes/" "$corpus"
