#!/usr/bin/env bash
# Runs one benchmark program once, as the smoke test ./test.sh runs for each program in bench/ (one CTest test each):
# every benchmark function of the program once, at its smallest arguments (/1/1 of /1/1, /10/5 and /30/30; an
# argument-free function as it stands), for as short a time as each allows. In the sanitizer build the figures mean
# nothing and the larger sizes would take minutes: the test proves that every benchmark still runs to its end, and
# scripts/bench.sh runs every size, optimised. Fails when the program does not end normally (an abort, a crash, a
# sanitizer report), when a benchmark stops with SkipWithError, or when the output reports something "failed".
# Usage: scripts/bench_smoke.sh PROGRAM [benchmark options...]
set -uo pipefail
program=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if ! "$program" --benchmark_list_tests=true "$@" >"$folder/names.txt" 2>"$folder/list.txt"; then
  cat "$folder/list.txt"
  echo "$(basename "$program") could not list its benchmarks."
  exit 1
fi
# One name per function: the instance whose numeric arguments sum least, the first listed of equals. The filter is a
# regular expression of the chosen names, each whole.
filter=$(python3 - "$folder/names.txt" <<'PY'
import re, sys
chosen = {}
for name in open(sys.argv[1]).read().split():
    function, _, rest = name.partition("/")
    size = sum(int(part) for part in rest.split("/") if part.isdigit())
    if function not in chosen or size < chosen[function][0]:
        chosen[function] = (size, name)
# The library's expressions are POSIX extended ones, where a backslash before an ordinary character is an error:
# only the special characters are escaped.
special = re.compile(r"([.\[\]()*+?{}|^$\\])")
print("^(" + "|".join(special.sub(r"\\\1", name) for _, name in chosen.values()) + ")$")
PY
)
# Google Benchmark 1.7 reads the least time as seconds; the fixed iteration counts of some benchmarks still hold.
"$program" --benchmark_filter="$filter" --benchmark_min_time=0.0001 --benchmark_out="$folder/runs.json" \
  --benchmark_out_format=json "$@" >"$folder/out.txt" 2>&1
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
