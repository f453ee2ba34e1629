#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: core tests on the console,
# GUI tests in a private Xvfb with a window manager. Settings go to a throw-away HOME, never
# the user's own. Then the GUI test program runs once more as one process, and the core test
# program once more without privileges, and the skipped tests are listed.
# Exit status: 0 when every test passed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/${KESTREL_BUILD_DIR:-build}"
"$here/scripts/deps.sh"
# Everything below runs on a private session bus of its own, ended with the run, where the
# keyring tests find a real gnome-keyring (started below, once HOME is private).
if [ -z "${KESTREL_TEST_BUS:-}" ]; then
    KESTREL_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
"$here/scripts/build.sh"

scratch="$(mktemp -d)"
chmod 755 "$scratch"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
# Unlocked with a password of its own, so it never asks for one; started before the X server,
# so it has no display to ask on.
printf %s kestrel-tests | env -u DISPLAY gnome-keyring-daemon --unlock --components=secrets >/dev/null
unset WAYLAND_DISPLAY

displayfile="$scratch/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$displayfile" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
wm_pid=
trap 'kill $wm_pid "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"

# Every desktop has a window manager, which decides where windows go and which one has the
# keyboard: the GUI tests run under one.
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "openbox did not start" >&2; cat "$scratch/openbox.log" >&2; exit 1; }

# Test names a run skipped, one a line: ctest's lines ("Test #5: Suite.Name ...***Skipped") or
# GoogleTest's summary ("[  SKIPPED ] Suite.Name").
skipped_in() {
  { grep -E '\*\*\*Skipped|Skipped +[0-9.]+ sec' "$1" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/'
    grep -E '^\[  SKIPPED \] [A-Za-z0-9_/]+\.' "$1" | sed -E 's/^\[  SKIPPED \] ([^ ]+).*/\1/'; } | sort -u || true
}

# GoogleTest's count of the tests a run passed and failed.
summary() { grep -E '^\[  (PASSED|FAILED)  \] [0-9]+ test' "$1" || true; }

# Prints how many tests a run skipped, and which.
report_skipped() {
  local names
  names="$(skipped_in "$2")"
  if [ -z "$names" ]; then
    echo "$1: no test skipped"
  else
    echo "$1: $(printf '%s\n' "$names" | wc -l) tests skipped:"
    printf '  %s\n' $names
  fi
}

# Tests skipped because mounting a file system needs root get one more run inside a user
# namespace of their own, where an unprivileged user may mount (`unshare -rm`).
can_unshare() { "$@" unshare -rm true 2>/dev/null; }

status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300 2>&1 | tee "$scratch/ctest.log" || status=1
skipped="$(skipped_in "$scratch/ctest.log")"
if [ -n "$skipped" ] && can_unshare; then
  echo "Skipped tests once more in a user namespace:"
  regex="^($(printf '%s\n' "$skipped" | sed 's/\./\\./g' | paste -sd'|'))\$"
  unshare -rm ctest --test-dir "$build" --output-on-failure --timeout 300 -R "$regex" 2>&1 \
    | tee "$scratch/ctest-namespace.log" || status=1
  report_skipped "ctest (in a user namespace)" "$scratch/ctest-namespace.log"
else
  report_skipped "ctest" "$scratch/ctest.log"
fi

# The GUI tests once more as one process: what one test leaves behind must not break the next.
echo "kestrel_gui_tests as one process:"
"$build/tests/kestrel_gui_tests" >"$scratch/gui-whole.log" 2>&1 || { status=1; cat "$scratch/gui-whole.log"; }
summary "$scratch/gui-whole.log"
report_skipped "kestrel_gui_tests" "$scratch/gui-whole.log"

# The core tests once more as one process of an unprivileged user, who meets the file
# permissions root passes over.
unprivileged=()
if [ "$(id -u)" -eq 0 ]; then
  nobody_home="$scratch/nobody"
  mkdir -p "$nobody_home/run"; chmod 700 "$nobody_home/run"; chown -R 65534:65534 "$nobody_home"
  unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$nobody_home" TMPDIR="$nobody_home"
                XDG_RUNTIME_DIR="$nobody_home/run" XDG_CONFIG_HOME="$nobody_home/.config"
                XDG_DATA_HOME="$nobody_home/.local/share")
fi
core="$build/tests/kestrel_core_tests"
if "${unprivileged[@]}" test -x "$core"; then
  echo "kestrel_core_tests unprivileged, as one process:"
  "${unprivileged[@]}" "$core" >"$scratch/core-unprivileged.log" 2>&1 || { status=1; cat "$scratch/core-unprivileged.log"; }
  summary "$scratch/core-unprivileged.log"
  skipped="$(skipped_in "$scratch/core-unprivileged.log")"
  if [ -n "$skipped" ] && can_unshare "${unprivileged[@]}"; then
    echo "Skipped tests once more in a user namespace:"
    "${unprivileged[@]}" unshare -rm "$core" --gtest_filter="$(printf '%s\n' "$skipped" | paste -sd:)" \
      >"$scratch/core-namespace.log" 2>&1 || { status=1; cat "$scratch/core-namespace.log"; }
    summary "$scratch/core-namespace.log"
    report_skipped "kestrel_core_tests unprivileged (in a user namespace)" "$scratch/core-namespace.log"
  else
    report_skipped "kestrel_core_tests unprivileged" "$scratch/core-unprivileged.log"
  fi
else
  echo "kestrel_core_tests unprivileged: not run, the build folder is out of an unprivileged user's reach"
fi
exit "$status"
