#!/usr/bin/env bash
# Draws the gallery (docs/images/gallery.txt) into docs/images with the render tool. With --check
# it draws nothing into the tree and fails when a committed picture differs from what the render
# tool draws now. --render PROGRAM names a render tool already built (the tests pass theirs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
check=0
render=""
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --render) render="$2"; shift ;;
    *) echo "usage: tools/gallery.sh [--check] [--render PROGRAM]" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$render" ]; then
  bash "$top/tools/deps.sh"
  cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
  cmake --build "$top/build" --target mx_render
  render="$top/build/tools/render/mx_render"
fi
mapfile -t names < <(grep -v '^#' "$top/docs/images/gallery.txt" | cut -f1)
export QT_QPA_PLATFORM=offscreen
if [ $check = 1 ]; then
  if ! "$render" --compare "$top/docs/images" --dpi 128 --orientation portrait "${names[@]}"; then
    echo "The gallery is not what the render tool draws now: draw it again with bash tools/gallery.sh" >&2
    exit 1
  fi
else
  "$render" --out "$top/docs/images" --dpi 128 --orientation portrait "${names[@]}"
fi
