#!/usr/bin/env bash
# Runs one benchmark program once, every benchmark for as short a time as it allows: the smoke test ./test.sh runs for
# each program in bench/ (one CTest test each). Its figures mean nothing (the sanitizer build); it proves that every
# benchmark runs to its end. Fails when the program does not end normally (an abort, a crash, a sanitizer report),
# when a benchmark stops with SkipWithError, or when the output reports something "failed".
# Usage: scripts/bench_smoke.sh PROGRAM [benchmark options...]
set -uo pipefail
program=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Google Benchmark 1.7 reads the least time as seconds; the fixed iteration counts of some benchmarks still hold.
"$program" --benchmark_min_time=0.0001 --benchmark_out="$folder/runs.json" --benchmark_out_format=json "$@" \
  >"$folder/out.txt" 2>&1
status=$?
cat "$folder/out.txt"
if [ "$status" -ne 0 ]; then
  echo "$(basename "$program") ended with status $status."
  exit 1
fi
# A skipped benchmark reads "error_occurred": true in the JSON report and "ERROR OCCURRED" in the console's.
if grep -q '"error_occurred": true' "$folder/runs.json" || grep -q 'ERROR OCCURRED' "$folder/out.txt"; then
  echo "$(basename "$program"): a benchmark stopped with an error (above)."
  exit 1
fi
if grep -qw 'failed' "$folder/out.txt"; then
  echo "$(basename "$program"): the output reports a failure (above)."
  exit 1
fi
if ! grep -q '"benchmarks"' "$folder/runs.json"; then
  echo "$(basename "$program") wrote no report."
  exit 1
fi
