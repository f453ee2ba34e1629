#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrel. Extra arguments go to the program
# (for example: -p ~/Music).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
exec "$here/${KESTREL_BUILD_DIR:-build}/kestrel" "$@"
