#!/usr/bin/env bash
# Configures and builds Mensurix into build/ (the program and its data files land in build/stage).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja "$@" >/dev/null
cmake --build "$top/build" --parallel "${MX_JOBS:-$(nproc)}"
