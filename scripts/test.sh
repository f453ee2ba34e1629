#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: core tests on the console,
# GUI tests in a private Xvfb. Settings go to a throw-away HOME, never the user's own.
# Exit status: 0 when every test passed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"

scratch="$(mktemp -d)"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
unset WAYLAND_DISPLAY

displayfile="$scratch/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$displayfile" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"

# The keyring tests need a real keyring: a private session bus with its own unlocked
# gnome-keyring, both ending with the run.
with_keyring() {
    dbus-run-session -- bash -c \
        'printf %s kestrel-tests | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
        with_keyring "$@"
}

with_keyring ctest --test-dir "$here/${KESTREL_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" --timeout 300
