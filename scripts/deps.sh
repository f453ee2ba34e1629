#!/usr/bin/env bash
# Installs the Debian 12 packages Kestrel needs to build, run and test, and only those missing.
# Safe to run again: with everything present it changes nothing and needs no network.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libtag1-dev
  libgtest-dev googletest
  gettext groff
  xvfb xauth
  python3 python3-mutagen
  # the fuzzing target of the save: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # keyring (proxy password) and HTTP client (update check); the tests' private session bus
  # with its own keyring; service names for proxy ports
  libsecret-1-dev libcurl4-openssl-dev dbus-daemon gnome-keyring netbase
  # the test X server's window manager, and what the tests use to see it
  openbox x11-utils libx11-dev
  # kestrel-cli's manual page; the install test: validators, strace, a key press
  help2man desktop-file-utils appstream strace xdotool
)
# With --fixtures, also the tools of the scripts that made the committed test files and icons
# (tests/fixtures/*.sh, res/icons/make_icons.sh); the tests themselves use the committed files.
if [ "${1:-}" = "--fixtures" ]; then
  packages+=(imagemagick ffmpeg lame flac vorbis-tools python3-mutagen)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# --no-upgrade: naming a package that is already there must not upgrade the system under us.
apt-get install -y -qq --no-upgrade --no-install-recommends "${missing[@]}"
