#!/usr/bin/env bash
# Builds Mensurix and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/build.sh"
cd "$top/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${MX_JOBS:-$(nproc)}" --timeout 600
