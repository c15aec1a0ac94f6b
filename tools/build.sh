#!/usr/bin/env bash
# Configures and builds Mensurix into build/ (the program and its data files land in build/stage).
# With --sanitize first it builds into build-sanitize/ instead, with AddressSanitizer and
# UndefinedBehaviorSanitizer, unoptimised and without debug information (quick to compile; the
# reports still name the functions), and without the benchmarks, which no test runs. With
# --program first it builds into build/ only the program and what an installation of it holds,
# none of the tests and benchmarks. Further arguments go to CMake.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder="$top/build"
options=()
targets=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  folder="$top/build-sanitize"
  options=(-DMX_SANITIZE=ON -DMX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0)
elif [ "${1:-}" = "--program" ]; then
  shift
  targets=(--target mx_program)
fi
bash "$top/tools/deps.sh"
cmake -S "$top" -B "$folder" -G Ninja "${options[@]}" "$@" >/dev/null
cmake --build "$folder" --parallel "${MX_JOBS:-$(nproc)}" "${targets[@]}"
