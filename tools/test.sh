#!/usr/bin/env bash
# Builds Mensurix and runs every test. With --sanitize it builds into build-sanitize/ with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there; the first error
# either finds ends its test as a failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder="$top/build"
if [ "${1:-}" = "--sanitize" ]; then
  folder="$top/build-sanitize"
  export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$top/tools/lsan-suppressions.txt:print_suppressions=0"
  bash "$top/tools/build.sh" --sanitize
else
  bash "$top/tools/build.sh"
fi
cd "$folder"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${MX_JOBS:-$(nproc)}" --timeout 600
