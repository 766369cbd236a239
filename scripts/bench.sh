#!/usr/bin/env bash
# Builds the benchmark programs optimised (in build/release, ./run.sh's folder and settings) and runs every benchmark,
# or those whose names match a filter (a Google Benchmark regular expression), program by program, with a line before
# each. Options after the filter go to every program, for instance --benchmark_repetitions=5.
# Usage: scripts/bench.sh [filter] [benchmark options...]
#   scripts/bench.sh                                  every benchmark
#   scripts/bench.sh 'BM_Tovrel(BinarySave|Metadata|Names)'
# Pin it to idle cores for figures worth comparing (taskset -c 2,3 scripts/bench.sh ...), and compare medians.
set -euo pipefail
cd "$(dirname "$0")/.."
filter="${1:-.}"
shift || true
scripts/setup.sh
source scripts/compiler_cache.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVREL_UNITY=ON "${launcher[@]}" >/dev/null
cmake --build build/release --target benchmarks
# The benchmarks of the controls and the pages paint offscreen, with the project's fonts.
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE="$PWD/scripts/fonts.conf"
status=0
ran=0
for program in build/release/bench/*_bench; do
  [[ -x "$program" ]] || continue
  # A program none of whose benchmarks match is left out.
  listed=$("$program" --benchmark_list_tests=true --benchmark_filter="$filter" 2>/dev/null) || true
  [[ -n "$listed" ]] || continue
  printf '\n== Benchmarks: %s\n' "${program#build/release/}"
  "$program" --benchmark_filter="$filter" "$@" || { status=$?; echo "${program#build/release/} failed ($status)."; }
  ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
  echo "No benchmark matches \"$filter\"."
  exit 2
fi
exit "$status"
