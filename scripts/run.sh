#!/usr/bin/env bash
# Builds DUNARO and starts the desktop program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh"
exec "${BUILD_DIR:-$here/build}/bin/dunaro" "$@"
