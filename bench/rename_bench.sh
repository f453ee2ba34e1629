#!/usr/bin/env bash
# The rename benchmark on one library: (a) a bare TagLib loop reading the seven fields of the
# files of the "MP3 ID3 V2" list, (b) the rename preview of all those rows opening in the real
# window, (c) its apply pass renaming them, (d) a bare loop of rename() calls on the same
# files. Prints each figure, (b) against (a) and the speed of (c) against (d).
#
#   bench/rename_bench.sh [BUILD_DIR] [SIZE]     (default: build 29000, about 20,000 MP3 files)
#
# Build in Release first. The library is generated once under bench/corpus/<size> (ignored by
# git) and left with its own names at the end. Runs its own Xvfb when no DISPLAY is set.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
size="${2:-29000}"

if [ -z "${DISPLAY:-}" ]; then
  f="$(mktemp)"; Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$f" 2>/dev/null &
  xpid=$!; trap 'kill $xpid' EXIT
  until [ -s "$f" ]; do sleep 0.1; done; export DISPLAY=":$(head -n1 "$f")"
fi
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
# The window lists the folder through its reader processes, as the program does.
export KESTREL_READER="$build/kestrel-reader"

corpus="$here/bench/corpus/$size"
[ -d "$corpus" ] || "$build/bench/make_corpus" "$size" "$corpus" "$here/bench/templates" >/dev/null
read -r _ rows _ renamed _ a _ b _ c _ d < <("$build/bench/gui_rename_bench" "$corpus")
ratio() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%.3f", x / y }'; }
echo "== $size files, $rows rows selected, $renamed renamed (best of three)"
echo "(a) bare TagLib read loop     ${a} s   1.000 x"
echo "(b) rename preview shown      ${b} s   $(ratio "$b" "$a") x   (target < 0.10)"
echo "(c) apply pass                ${c} s"
echo "(d) bare rename() loop        ${d} s   speed of (c): $(ratio "$d" "$c") of (d)   (target >= 0.90)"
