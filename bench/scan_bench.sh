#!/usr/bin/env bash
# The scan benchmark, in one run per library size: (a) a bare TagLib loop reading the seven
# fields of every file on one thread, (b) the real window from the folder selection to the last
# row shown, with peak memory and the longest stall of the event loop, (c) sorting the
# "MP3 ID3 V2" list by Title, (d) `kestrel-cli list`. Prints each figure, its ratio to (a) and
# the window's ratio to the command line, and how long the window takes to answer when the
# progress dialog's Abort is clicked (through the X server, with xdotool). The rows are read in one reader process per
# processor, so beside the seconds it prints processor seconds (readers included), which a
# machine busy with other work disturbs far less, and where the window's time went: the walk,
# then the window's own thread and the readers while the rows are read and shown.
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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
min() { printf '%s\n' "$@" | sort -g | head -n1; }
max() { printf '%s\n' "$@" | sort -g | tail -n1; }
out="$(mktemp)"
# Runs a command with its output in $out; prints its seconds and its processor seconds (user
# and system, with those of the processes it waited for: the readers).
measure() { local TIMEFORMAT='%R %U %S' t; t=$( { time "$@" >"$out" 2>/dev/null; } 2>&1 )
            awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$t"; }
# A figure gui_scan_bench printed ("name value" pairs).
field() { awk -v k="$1" '{ for (i = 1; i < NF; i += 2) if ($i == k) print $(i + 1) }' "$out"; }
evict() { "$build/bench/evict_page_cache" "$corpus" >/dev/null; }
# One round of the three: the bare loop, the window and `kestrel-cli list`, each after `$1`
# (evict, or true when warm). Appends to the arrays below.
round() {
  local w c
  $1; read -r w c < <(measure "$build/bench/taglib_read_loop" "$corpus"); as+=("$(awk '{ print $4 }' "$out")"); acpu+=("$c")
  $1; measure "$build/bench/gui_scan_bench" "$corpus" >/dev/null
  rows=$(field rows); bs+=("$(field fill_seconds)"); cs+=("$(field sort_seconds)"); peaks+=("$(field peak_mb)")
  stalls+=("$(field longest_stall_ms)"); walks+=("$(field walk_seconds)"); aborts+=("$(field abort_ms)"); settles+=("$(field abort_settled_ms)")
  bthread+=("$(field window_thread_cpu_seconds)"); breaders+=("$(field reader_cpu_seconds)")
  $1; read -r w c < <(measure "$build/kestrel-cli" list "$corpus"); ds+=("$w"); dcpu+=("$c")
}
# The breakdown of the window's fastest run: "walk W s, then window thread X s + readers Y s".
breakdown() {
  local i best=0
  for i in "${!bs[@]}"; do awk -v x="${bs[$i]}" -v y="${bs[$best]}" 'BEGIN { exit !(x < y) }' && best=$i; done
  echo "walk ${walks[$best]} s, then processor time: window thread ${bthread[$best]} s, readers ${breaders[$best]} s"
}
report() {
  a=$(min "${as[@]}"); b=$(min "${bs[@]}"); d=$(min "${ds[@]}")
  echo "(a) bare TagLib read loop   ${a} s   1.00 x            processor $(min "${acpu[@]}") s"
  echo "(b) window, select to shown ${b} s   $(ratio "$b" "$a") x (target <= 0.75)   $(ratio "$b" "$d") x (d) (target <= 1.3)"
  echo "    $(breakdown)"
  echo "    peak $(max "${peaks[@]}") MB (target < 300 at 100,000)   longest stall $(max "${stalls[@]}") ms (target < 200; worst of three)"
  echo "    Abort clicked a third of the way through: answered (dialog gone, rows shown, loop running) $(max "${aborts[@]}") ms (target < 200), window settled $(max "${settles[@]}") ms (worst of three; -1: finished first)"
}

for size in "${sizes[@]}"; do
  corpus="$corpora/$size"
  [ -d "$corpus" ] || "$build/bench/make_corpus" "$size" "$corpus" "$here/bench/templates" >/dev/null
  echo "== $size files   load before: $(cut -d' ' -f1-3 /proc/loadavg)"

  "$build/bench/taglib_read_loop" "$corpus" >/dev/null                      # warm the cache
  as=(); bs=(); cs=(); ds=(); acpu=(); dcpu=(); peaks=(); stalls=(); walks=(); bthread=(); breaders=(); aborts=(); settles=()
  for _ in 1 2 3; do round true; done
  echo "   $rows rows, warm cache"
  report
  echo "(c) sort by Title           $(min "${cs[@]}") s   $(ratio "$(min "${cs[@]}")" "$a") x (target < 0.10)"
  echo "(d) kestrel-cli list        ${d} s   $(ratio "$d" "$a") x (target <= 0.6)   processor $(min "${dcpu[@]}") s"

  as=(); bs=(); cs=(); ds=(); acpu=(); dcpu=(); peaks=(); stalls=(); walks=(); bthread=(); breaders=(); aborts=(); settles=()
  for _ in 1 2 3; do round evict; done
  echo "   cold cache (file contents dropped before each run)"
  report
  echo "(d) kestrel-cli list        ${d} s   $(ratio "$d" "$a") x   processor $(min "${dcpu[@]}") s"
  echo "   load after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
