#!/usr/bin/env bash
# Writes data/exchange_eng.csv, the rates file delivered with the program, from an answer of the
# bank's observations service (by default its daily rates of 18 to 30 December 2025 as recorded
# in tests/currency/fixtures), with the program's own conversion into the seven-day layout: the
# file a download of that answer would give. Builds the converter into build/ first.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
answer=${1:-$top/tests/currency/fixtures/boc-valet-fx-daily-2025-12.json}
if [ ! -f "$top/build/build.ninja" ]; then
  cmake -S "$top" -B "$top/build" -G Ninja >/dev/null
fi
cmake --build "$top/build" --target mx_seven_day_rates >/dev/null
"$top/build/tools/rates/mx_seven_day_rates" "$answer" "$top/data/exchange_eng.csv"
