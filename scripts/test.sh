#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: core tests on the console,
# GUI tests in a private Xvfb. Settings go to a throw-away HOME, never the user's own.
# Exit status: 0 when every test passed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
# Everything below runs on a private session bus of its own, ended with the run, where the
# keyring tests find a real gnome-keyring (started below, once HOME is private).
if [ -z "${KESTREL_TEST_BUS:-}" ]; then
    KESTREL_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
"$here/scripts/build.sh"

scratch="$(mktemp -d)"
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
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"

ctest --test-dir "$here/${KESTREL_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" --timeout 300
