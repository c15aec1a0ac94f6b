#!/usr/bin/env bash
# Redraws every picture and renders what to look at: writes the SVGs (program icons, care symbols
# and wLabels.dat, sockets), builds, renders the start-screen picture data/Mensurix.png from the
# program icon, and writes contact sheets into build/sheets/.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
for script in draw_program_icons draw_care_labels draw_sockets; do
  python3 "$top/tools/art/$script.py"
done
cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
cmake --build "$top/build" --parallel 6 --target mx_contact_sheet mx_image_libraries mx_data >/dev/null
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
sheet="$top/build/tools/art/mx_contact_sheet"
out="$top/build/sheets"
mkdir -p "$out"
cd "$top/build/stage"
"$sheet" icon 128 90 "$top/data/Mensurix.png"
"$sheet" resources "$out/home.png" 500 501 502 503 504 505 506 507
"$sheet" resources "$out/small.png" 128 130 132
"$sheet" resources "$out/unitbutton.png" 133
"$sheet" library wLabels.dll "$out/wLabels.png"
"$sheet" library wPlugs.dll "$out/wPlugs.png"
echo "Contact sheets in $out"
