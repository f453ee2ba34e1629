#!/usr/bin/env bash
# The scan benchmark, in one run per library size: (a) a bare TagLib loop reading the seven
# fields of every file, (b) the real window from the folder selection to the last row shown,
# with peak memory and the longest stall of the event loop, (c) sorting the "MP3 ID3 V2"
# list by Title, (d) `kestrel-cli list`. Prints each figure and its ratio to (a). The list
# rows are read on one worker per processor; (b) and (d) are also run pinned to one
# processor, which shows the cost of the work itself against the single-threaded (a).
#
#   bench/scan_bench.sh [BUILD_DIR] [SIZES...]     (default: build 2000 20000 100000)
#
# Build in Release first. Libraries are generated once under bench/corpus/<size> (ignored by
# git). Runs its own Xvfb when no DISPLAY is set. Every figure is warm-cache (each tool reads
# the tree once before it is timed) and the best of three runs, since a shared machine adds
# noise only upward.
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
# gui_scan_bench runs from bench/, away from the tag reader beside the programs.
export KESTREL_READER="$build/kestrel-reader"

now() { date +%s.%N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
min() { printf '%s\n' "$@" | sort -g | head -n1; }

for size in "${sizes[@]}"; do
  corpus="$here/bench/corpus/$size"
  [ -d "$corpus" ] || "$build/bench/make_corpus" "$size" "$corpus" "$here/bench/templates" >/dev/null
  "$build/bench/taglib_read_loop" "$corpus" >/dev/null                        # warm the cache
  "$build/kestrel-cli" list "$corpus" >/dev/null
  as=(); bs=(); cs=(); ds=(); b1s=(); d1s=(); peak=0; stall=0
  for _ in 1 2 3; do
    as+=("$("$build/bench/taglib_read_loop" "$corpus" | awk '{ print $4 }')")
    read -r _ rows _ b _ c _ p _ s < <("$build/bench/gui_scan_bench" "$corpus")
    bs+=("$b"); cs+=("$c")
    peak=$(awk -v x="$peak" -v y="$p" 'BEGIN { print (y > x ? y : x) }')
    stall=$(awk -v x="$stall" -v y="$s" 'BEGIN { print (y > x ? y : x) }')
    t0=$(now); "$build/kestrel-cli" list "$corpus" >/dev/null; t1=$(now)
    ds+=("$(awk -v x="$t0" -v y="$t1" 'BEGIN { printf "%.3f", y - x }')")
    read -r _ _ _ b1 _ < <(taskset -c 0 "$build/bench/gui_scan_bench" "$corpus")
    b1s+=("$b1")
    t0=$(now); taskset -c 0 "$build/kestrel-cli" list "$corpus" >/dev/null; t1=$(now)
    d1s+=("$(awk -v x="$t0" -v y="$t1" 'BEGIN { printf "%.3f", y - x }')")
  done
  a=$(min "${as[@]}"); b=$(min "${bs[@]}"); c=$(min "${cs[@]}"); d=$(min "${ds[@]}")
  b1=$(min "${b1s[@]}"); d1=$(min "${d1s[@]}")
  echo "== $size files ($rows rows)"
  echo "(a) bare TagLib read loop   ${a} s   1.00 x"
  echo "(b) window, select to shown ${b} s   $(ratio "$b" "$a") x   (target <= 1.5)   peak ${peak} MB   longest stall ${stall} ms (worst of three)"
  echo "(c) sort by Title           ${c} s   $(ratio "$c" "$a") x   (target < 0.10)"
  echo "(d) kestrel-cli list        ${d} s   $(ratio "$d" "$a") x   (target <= 1.2)"
  echo "    on one processor: (b) ${b1} s   $(ratio "$b1" "$a") x   (d) ${d1} s   $(ratio "$d1" "$a") x"
done
