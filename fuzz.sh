#!/usr/bin/env bash
# The developer's fuzzing tool (CI does not fuzz). Builds every fuzz/<name>_fuzz.cpp as a libFuzzer program with
# clang, against the project's sources built with AddressSanitizer and UndefinedBehaviorSanitizer (build/fuzz), and
# runs each target for the given time, several at once on the available cores.
#
#   ./fuzz.sh [seconds] [libFuzzer options...]      seconds per target, 60 when not given
#   ./fuzz.sh 600 -runs=1000000                     stops at a million runs or after ten minutes
#   FUZZ_TARGETS="zip ini" ./fuzz.sh 120            only these targets
#   FUZZ_JOBS=2 ./fuzz.sh 600                       at most two targets at once (default: one per core)
#   ./fuzz.sh 7200 -runs=1000000 -fork=4 -ignore_timeouts=0 -ignore_ooms=0
#                                                   each target spread over four processes, timeouts still failing
#
# Each target starts from its seeds (fuzz/corpus/<name>/) and kept inputs (fuzz/regressions/<name>/); what it finds
# goes to build/fuzz/corpus/<name>/, so the committed seeds stay as they are. An input that crashes, leaks, times out
# or runs out of memory is left in fuzz/crashes/<name>/ with reproduce.sh beside it, holding the command that replays
# it. Once the fault is mended, move the input to fuzz/regressions/<name>/ so that ./test.sh replays it from then on.
# The exit status is 1 when any target failed.
set -euo pipefail
cd "$(dirname "$0")"

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: ./fuzz.sh [seconds] [libFuzzer options...]" >&2
  exit 2
fi
(($# > 0)) && shift
extra=("$@")

scripts/setup.sh

# libFuzzer comes with clang's compiler runtime, a package of its own on Debian.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
fuzzer_links() {
  command -v clang++ >/dev/null &&
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o "$probe/probe" 2>/dev/null
}
if ! fuzzer_links; then
  echo "Installing: clang libclang-rt-dev"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
  fuzzer_links || { echo "clang cannot link libFuzzer programs" >&2; exit 1; }
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVREL_FUZZ=ON \
  -DTOVREL_BUILD_QT=OFF "${launcher[@]}" >/dev/null
cmake --build build/fuzz

targets=()
for src in fuzz/*_fuzz.cpp; do
  [[ -e "$src" ]] || continue
  name=$(basename "$src" _fuzz.cpp)
  if [[ -n "${FUZZ_TARGETS:-}" && " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  targets+=("$name")
done
if ((${#targets[@]} == 0)); then
  echo "No fuzz targets to run." >&2
  exit 2
fi

mkdir -p build/fuzz/logs
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local name=$1
  local program="build/fuzz/fuzz/${name}_fuzz"
  local work="build/fuzz/corpus/$name"
  local crashes="fuzz/crashes/$name"
  local log="build/fuzz/logs/$name.log"
  mkdir -p "$work" "$crashes"
  local inputs=("$work")
  for dir in "fuzz/corpus/$name" "fuzz/regressions/$name"; do
    [[ -d "$dir" ]] && inputs+=("$dir")
  done
  local status=0
  local started=$SECONDS
  "$program" -max_total_time="$seconds" -max_len=1048576 -timeout=2 -rss_limit_mb=2048 \
    -artifact_prefix="$crashes/" -print_final_stats=1 "${extra[@]}" "${inputs[@]}" >"$log" 2>&1 || status=$?
  local found=()
  for file in "$crashes"/*; do
    [[ -f "$file" && "$file" != */reproduce.sh ]] && found+=("$file")
  done
  if ((${#found[@]})); then
    {
      echo "#!/usr/bin/env bash"
      echo "# Replays each input that failed; run from the repository's top folder after ./fuzz.sh has built."
      echo "export ASAN_OPTIONS=$ASAN_OPTIONS UBSAN_OPTIONS=$UBSAN_OPTIONS"
      for file in "${found[@]}"; do echo "$program -timeout=2 -rss_limit_mb=2048 $file"; done
    } >"$crashes/reproduce.sh"
    chmod +x "$crashes/reproduce.sh"
  else
    rmdir "$crashes" 2>/dev/null || true
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # Spread over processes (-fork), the count is that of the last progress line.
  [[ -n "$runs" ]] || runs=$(sed -n 's/^#\([0-9]*\): .*/\1/p' "$log" | tail -1)
  if ((status == 0 && ${#found[@]} == 0)); then
    echo "$name: ok, ${runs:-?} runs in $((SECONDS - started)) s (log: $log)"
  else
    echo "$name: FAILED with status $status after ${runs:-?} runs in $((SECONDS - started)) s," \
      "${#found[@]} input(s) in $crashes/ (log: $log)"
    return 1
  fi
}

cores=${FUZZ_JOBS:-$(nproc)}
if ! [[ "$cores" =~ ^[1-9][0-9]*$ ]]; then
  echo "FUZZ_JOBS must be a positive whole number" >&2
  exit 2
fi
echo "Fuzzing ${targets[*]} for ${seconds} s each, up to $cores at once."
failed=0
running=0
for name in "${targets[@]}"; do
  if ((running >= cores)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
