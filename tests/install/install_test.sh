#!/usr/bin/env bash
# The installation, end to end: `cmake --install` into a scratch DESTDIR gives exactly the
# expected files, the desktop entry and the AppStream metainfo pass their validators, the
# manual page renders, and the installed program, started from another folder on the X
# server in $DISPLAY, reads its pictures and French catalog from <prefix>/share/kestrel and
# hands its guide from there to the PDF viewer (seen with strace).
# Usage: install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
prefix=/usr/local
scratch=$(mktemp -d)
pid=
cleanup() {
  # strace's child is the program; strace ends with it.
  if [ -n "$pid" ]; then
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  [ -n "${KEEP_TRACE:-}" ] && cp "$scratch/trace" "$KEEP_TRACE"
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$scratch/root
DESTDIR=$root cmake --install "$build_dir" --prefix "$prefix" >/dev/null
installed=$root$prefix

# The tree of installed files, from what the source tree holds.
expected=(
  bin/kestrel bin/kestrel-cli bin/kestrel-reader
  share/applications/com.bramblesoft.Kestrel.desktop
  share/metainfo/com.bramblesoft.Kestrel.metainfo.xml
  share/man/man1/kestrel-cli.1
)
for picture in splashscreen.png disquette.png kestrel.png options_general.png options_advanced.png; do
  expected+=("share/kestrel/$picture")
done
for icon in "$source_dir"/res/icons/hicolor/*/apps/*.png; do
  expected+=("share/icons/${icon#"$source_dir"/res/icons/}")
done
for po in "$source_dir"/res/po/*/kestrel.po; do
  lang=$(basename "$(dirname "$po")")
  expected+=("share/kestrel/po/$lang/kestrel.mo" "share/locale/$lang/LC_MESSAGES/kestrel.mo")
done
for ms in "$source_dir"/res/doc/*/docKS.ms; do
  expected+=("share/kestrel/doc/$(basename "$(dirname "$ms")")/docKS.pdf")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$installed" && find . -type f -printf '%P\n' | sort) ||
  fail "installed files differ from the expected ones (< expected, > installed)"
[ -x "$installed/bin/kestrel" ] && [ -x "$installed/bin/kestrel-cli" ] && [ -x "$installed/bin/kestrel-reader" ] ||
  fail "programs not executable"
[ -z "$(find "$root" -type f ! -path "$installed/*")" ] || fail "files outside the prefix"

desktop-file-validate "$installed/share/applications/com.bramblesoft.Kestrel.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$installed/share/metainfo/com.bramblesoft.Kestrel.metainfo.xml" || fail "metainfo"
grep -q '^Icon=com.bramblesoft.Kestrel$' "$installed/share/applications/com.bramblesoft.Kestrel.desktop" ||
  fail "desktop entry names another icon"
manual=$(groff -man -Tutf8 -P-cbou "$installed/share/man/man1/kestrel-cli.1" 2>&1)
for word in NAME SYNOPSIS kestrel-cli organize copy-tags; do
  grep -q -- "$word" <<<"$manual" || fail "manual page lacks $word"
done

# The installed kestrel-cli reads tags in the installed reader beside it.
music=$scratch/music
mkdir -p "$music"
cp "$source_dir/tests/fixtures/id3v2.mp3" "$music/song.mp3"
(unset KESTREL_READER; strace -f -qq -e trace=execve -e signal=none -o "$scratch/list-trace" \
  "$installed/bin/kestrel-cli" list "$music" >"$scratch/list-out") || fail "kestrel-cli list failed"
grep -q "execve(\"$installed/bin/kestrel-reader\"" "$scratch/list-trace" || fail "the installed reader was not started"
grep -q "Kestrel Ensemble" "$scratch/list-out" || fail "kestrel-cli list did not list the song's tags"

# The installed program, from a folder that holds none of its resources, in French.
[ -n "${DISPLAY:-}" ] || fail "no X server in DISPLAY"
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere" "$scratch/home"
# The guide opens with the user's viewer of PDF files: here one that does nothing.
applications=$scratch/home/.local/share/applications
mkdir -p "$applications"
printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=/bin/true %%f\nMimeType=application/pdf;\n' \
  >"$applications/kestrel-test-viewer.desktop"
printf '[Default Applications]\napplication/pdf=kestrel-test-viewer.desktop\n' >"$applications/defaults.list"
# French as the stored language setting: without the system's fr_FR locale, the toolkit
# cannot take the language from the environment.
printf '#include <wx/defs.h>\n#include <wx/language.h>\n#include <cstdio>\nint main() { std::printf("%%d", int(wxLANGUAGE_FRENCH)); }\n' |
  c++ $(wx-config --cflags) -x c++ - -o "$scratch/french"
mkdir -p "$scratch/home/.config/Kestrel"
printf '[app]\nlanguage=%s\n' "$("$scratch/french")" >"$scratch/home/.config/Kestrel/Kestrel.conf"
trace=$scratch/trace
(
  cd "$elsewhere"
  export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
  exec strace -f -qq -s 4096 -e trace=openat,execve -e signal=none -o "$trace" "$installed/bin/kestrel"
) &
pid=$!
# Asked again until it answers: a window that goes while xdotool walks the tree (the splash
# screen) makes that search fail with BadWindow.
window=
for _ in $(seq 60); do
  window=$(xdotool search --onlyvisible --name '^Kestrel$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no main window"
xdotool windowfocus "$window" && sleep 0.5 && xdotool key F1
guide=$installed/share/kestrel/doc/en/docKS.pdf
for _ in $(seq 100); do
  grep -q "execve(\"/bin/true\", \[\"/bin/true\", \"$guide\"\]" "$trace" && break
  sleep 0.2
done
opened() { grep -q "openat(.*\"$1\", O_RDONLY" "$trace" || fail "the program did not read $1"; }
opened "$installed/share/kestrel/splashscreen.png"
opened "$installed/share/kestrel/kestrel.png"
opened "$installed/share/kestrel/po/fr/kestrel.mo"
grep -q "execve(\"/bin/true\", \[\"/bin/true\", \"$guide\"\]" "$trace" || fail "the guide was not handed to the viewer"
echo "install test passed"
