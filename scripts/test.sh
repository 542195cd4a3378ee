#!/usr/bin/env bash
# Builds DUNARO and runs every test: the core tests and the Qt tests (offscreen platform).
# Arguments go to the configure step (for example -DDUNARO_SANITIZE=ON with BUILD_DIR=build-asan).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" "$@"
cd "${BUILD_DIR:-$here/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
