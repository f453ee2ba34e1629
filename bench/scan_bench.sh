#!/usr/bin/env bash
# The scan benchmark, in one run per library size: (a) a bare TagLib loop reading the seven
# fields of every file, (b) the real window from the folder selection to the last row shown,
# with peak memory and the longest stall of the event loop, (c) sorting the "MP3 ID3 V2"
# list by Title, (d) `kestrel-cli list`. Prints each figure and its ratio to (a).
#
#   bench/scan_bench.sh [BUILD_DIR] [SIZES...]     (default: build 2000 20000 100000)
#
# Build in Release first. Libraries are generated once under bench/corpus/<size> (ignored by
# git). Runs its own Xvfb when no DISPLAY is set. Every figure is warm-cache: each tool reads
# the tree once before it is timed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"; shift || true
sizes=("$@"); [ ${#sizes[@]} -gt 0 ] || sizes=(2000 20000 100000)

if [ -z "${DISPLAY:-}" ]; then
  f="$(mktemp)"; Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$f" 2>/dev/null &
  xpid=$!; trap 'kill $xpid' EXIT
  until [ -s "$f" ]; do sleep 0.1; done; export DISPLAY=":$(head -n1 "$f")"
fi
export NO_AT_BRIDGE=1 GDK_BACKEND=x11 XDG_CONFIG_HOME="$(mktemp -d)"

now() { date +%s.%N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for size in "${sizes[@]}"; do
  corpus="$here/bench/corpus/$size"
  [ -d "$corpus" ] || "$build/bench/make_corpus" "$size" "$corpus" "$here/bench/templates" >/dev/null
  "$build/bench/taglib_read_loop" "$corpus" >/dev/null                        # warm the cache
  a=$("$build/bench/taglib_read_loop" "$corpus" | awk '{ print $4 }')
  read -r _ rows _ b _ c _ peak _ stall < <("$build/bench/gui_scan_bench" "$corpus")
  "$build/kestrel-cli" list "$corpus" >/dev/null
  t0=$(now); "$build/kestrel-cli" list "$corpus" >/dev/null; t1=$(now)
  d=$(awk -v x="$t0" -v y="$t1" 'BEGIN { printf "%.3f", y - x }')
  echo "== $size files ($rows rows)"
  echo "(a) bare TagLib read loop   ${a} s   1.00 x"
  echo "(b) window, select to shown ${b} s   $(ratio "$b" "$a") x   (target <= 1.5)   peak ${peak} MB   longest stall ${stall} ms"
  echo "(c) sort by Title           ${c} s   $(ratio "$c" "$a") x   (target < 0.10)"
  echo "(d) kestrel-cli list        ${d} s   $(ratio "$d" "$a") x   (target <= 1.2)"
done
