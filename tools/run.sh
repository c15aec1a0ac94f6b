#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks, so that a first start comes fast) and starts
# it on the desktop, as the user who runs this.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/build.sh" --program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Mensurix is built (build/stage/mensurix), but there is no desktop display to show it on
(neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session, or in a
virtual X display:
    xvfb-run -s "-screen 0 800x600x24" build/stage/mensurix
MSG
  exit 2
fi
exec "$top/build/stage/mensurix" "$@"
