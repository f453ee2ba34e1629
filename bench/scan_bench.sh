#!/usr/bin/env bash
# The scan benchmark, in one run per library size: (a) a bare TagLib loop reading the seven
# fields of every file on one thread, (b) the real window from the folder selection to the last
# row shown, with peak memory and the longest stall of the event loop, (c) sorting the
# "MP3 ID3 V2" list by Title, (d) `kestrel-cli list`. Prints each figure, its ratio to (a) and
# the window's ratio to the command line. The rows are read in one reader process per
# processor; (b) and (d) are also run pinned to one processor, which shows the cost of the work
# itself against the single-threaded (a).
#
# Then the same (a), (b) and (d) cold: before each run the library's file contents are dropped
# from the page cache (evict_page_cache), so that every file is read from the disk again.
#
#   bench/scan_bench.sh [BUILD_DIR] [SIZES...]     (default: build 2000 20000 100000)
#
# Build in Release first. Libraries are generated once under $SCAN_BENCH_CORPUS/<size> (default
# /tmp/kestrel-scan-corpus; 100,000 files take 2.2 GB, remove them when done). Runs its own
# Xvfb when no DISPLAY is set. Warm figures: each tool reads the tree once before it is timed.
# Every figure is the best of three runs, since a shared machine adds noise only upward.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"; shift || true
sizes=("$@"); [ ${#sizes[@]} -gt 0 ] || sizes=(2000 20000 100000)
corpora="${SCAN_BENCH_CORPUS:-/tmp/kestrel-scan-corpus}"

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
max() { printf '%s\n' "$@" | sort -g | tail -n1; }
# Seconds `kestrel-cli list` takes on the folder, with the given command in front (taskset).
time_list() { local t0 t1; t0=$(now); "$@" "$build/kestrel-cli" list "$corpus" >/dev/null; t1=$(now)
              awk -v x="$t0" -v y="$t1" 'BEGIN { printf "%.3f", y - x }'; }
bare_loop() { "$build/bench/taglib_read_loop" "$corpus" | awk '{ print $4 }'; }
evict() { "$build/bench/evict_page_cache" "$corpus" >/dev/null; }

for size in "${sizes[@]}"; do
  corpus="$corpora/$size"
  [ -d "$corpus" ] || "$build/bench/make_corpus" "$size" "$corpus" "$here/bench/templates" >/dev/null
  echo "== $size files   load before: $(cut -d' ' -f1-3 /proc/loadavg)"

  bare_loop >/dev/null                                                     # warm the cache
  as=(); bs=(); cs=(); ds=(); b1s=(); d1s=(); peaks=(); stalls=()
  for _ in 1 2 3; do
    as+=("$(bare_loop)")
    read -r _ rows _ b _ c _ p _ s < <("$build/bench/gui_scan_bench" "$corpus")
    bs+=("$b"); cs+=("$c"); peaks+=("$p"); stalls+=("$s")
    ds+=("$(time_list)")
    read -r _ _ _ b1 _ < <(taskset -c 0 "$build/bench/gui_scan_bench" "$corpus")
    b1s+=("$b1")
    d1s+=("$(time_list taskset -c 0)")
  done
  a=$(min "${as[@]}"); b=$(min "${bs[@]}"); c=$(min "${cs[@]}"); d=$(min "${ds[@]}")
  b1=$(min "${b1s[@]}"); d1=$(min "${d1s[@]}")
  echo "   $rows rows, warm cache"
  echo "(a) bare TagLib read loop   ${a} s   1.00 x"
  echo "(b) window, select to shown ${b} s   $(ratio "$b" "$a") x   (target <= 0.75)   $(ratio "$b" "$d") x (d)   (target <= 1.3)"
  echo "    peak $(max "${peaks[@]}") MB (target < 300 at 100,000)   longest stall $(max "${stalls[@]}") ms (target < 200; worst of three)"
  echo "(c) sort by Title           ${c} s   $(ratio "$c" "$a") x   (target < 0.10)"
  echo "(d) kestrel-cli list        ${d} s   $(ratio "$d" "$a") x   (target <= 0.6)"
  echo "    on one processor: (b) ${b1} s   $(ratio "$b1" "$a") x   (d) ${d1} s   $(ratio "$d1" "$a") x"

  as=(); bs=(); ds=()
  for _ in 1 2 3; do
    evict; as+=("$(bare_loop)")
    evict; read -r _ _ _ b _ < <("$build/bench/gui_scan_bench" "$corpus"); bs+=("$b")
    evict; ds+=("$(time_list)")
  done
  a=$(min "${as[@]}"); b=$(min "${bs[@]}"); d=$(min "${ds[@]}")
  echo "   cold cache (file contents dropped before each run)"
  echo "(a) bare TagLib read loop   ${a} s   1.00 x"
  echo "(b) window, select to shown ${b} s   $(ratio "$b" "$a") x   $(ratio "$b" "$d") x (d)"
  echo "(d) kestrel-cli list        ${d} s   $(ratio "$d" "$a") x"
  echo "   load after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
