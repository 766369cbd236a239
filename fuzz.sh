#!/usr/bin/env bash
# The developer's fuzzing tool (CI does not fuzz). Builds every fuzz/<name>_fuzz.cpp as a libFuzzer program with
# clang, against the project's sources built with AddressSanitizer and UndefinedBehaviorSanitizer (build/fuzz), and
# runs each target for the given time, several at once on the available cores. Every input of every target may take
# 2 s and 2 GiB at most: a reader's cost follows the bytes it reads.
#
#   ./fuzz.sh [seconds] [libFuzzer options...]      seconds per target, 60 when not given
#   ./fuzz.sh 900                                   a quarter of an hour a target: the campaign before an issue ends
#   ./fuzz.sh --changed 900                         only the targets that the branch's change touches (below)
#   FUZZ_TARGETS="zip ini" ./fuzz.sh 120            only these targets
#   FUZZ_JOBS=2 ./fuzz.sh 600                       at most two targets at once (default: one per core)
#   ./fuzz.sh 7200 -fork=4 -ignore_timeouts=0 -ignore_ooms=0
#                                                   each target spread over four processes, timeouts still failing
#
# --changed picks the targets whose own source, seeds or kept inputs, or whose code, differ from FUZZ_BASE (default:
# where the branch left main, with what is not committed yet; on main itself, what is not committed). A target's code
# is every file its program's source includes, directly or not (the compiler's dependency list), with the .cpp file
# beside each of our headers: the code a reader's header declares lives there.
#
# Each target starts from its seeds (fuzz/corpus/<name>/) and kept inputs (fuzz/regressions/<name>/); what it finds
# goes to build/fuzz/corpus/<name>/, so the committed seeds stay as they are. An input that crashes, leaks, times out
# or runs out of memory is left in fuzz/crashes/<name>/ with reproduce.sh beside it, holding the command that replays
# it. Once the fault is mended, move the input to fuzz/regressions/<name>/ so that ./test.sh replays it from then on.
# Each target's line gives its runs, runs per second, the coverage it started from and ended at, and its findings.
# The exit status is 1 when any target failed.
set -euo pipefail
cd "$(dirname "$0")"

changed=0
if [[ "${1:-}" == "--changed" ]]; then
  changed=1
  shift
fi
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: ./fuzz.sh [--changed] [seconds] [libFuzzer options...]" >&2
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
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVREL_FUZZ=ON -DTOVREL_UNITY=ON \
  -DTOVREL_BUILD_QT=OFF "${launcher[@]}" >/dev/null
cmake --build build/fuzz

targets=()
for src in fuzz/*_fuzz.cpp; do
  [[ -e "$src" ]] || continue
  name=$(basename "$src" _fuzz.cpp)
  if [[ -n "${FUZZ_TARGETS:-}" && " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  targets+=("$name")
done

# The files that differ from the base: committed since it, changed in the work tree, and new files git does not ignore.
changed_files() {
  local base=${FUZZ_BASE:-}
  if [[ -z "$base" ]]; then
    base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
  fi
  { git diff --name-only "$base"; git ls-files --others --exclude-standard; } | sort -u
}

# Whether target $1 reads any of the files listed in $2 (one a line, relative to the top folder).
target_touched() {
  local name=$1 list=$2
  # The target's object: its own file, or the batch that holds it when the build compiles in batches.
  # Its dependencies are named from the clone's top, whether ninja recorded absolute paths or, under ccache with a
  # base folder, paths relative to the build folder.
  local object deps=""
  for object in "fuzz/CMakeFiles/${name}_fuzz.dir/${name}_fuzz.cpp.o" \
    "fuzz/CMakeFiles/${name}_fuzz.dir/Unity/unity_0_cxx.cxx.o"; do
    deps=$(ninja -C build/fuzz -t deps "$object" 2>/dev/null | sed -n 's/^ \{4\}//p' | sed -e "s|^$PWD/||" -e 's|^\.\./\.\./||')
    [[ -n "$deps" ]] && break
  done
  {
    echo "fuzz/${name}_fuzz.cpp"
    echo "$deps"
    # The code behind each of our headers.
    echo "$deps" | sed -n 's/^\(src\/.*\)\.h$/\1.cpp/p'
    echo "$deps" | sed -n 's/^\(tests\/support\/.*\)\.h$/\1.cpp/p'
  } | grep -xF -f "$list" >/dev/null && return 0  # not -q: under pipefail a reader that stops early fails the pipe
  grep -qE "^fuzz/(corpus|regressions)/${name}/" "$list"
}

if ((changed)); then
  list=$(mktemp)
  changed_files >"$list"
  picked=()
  for name in "${targets[@]}"; do
    target_touched "$name" "$list" && picked+=("$name")
  done
  rm -f "$list"
  targets=("${picked[@]}")
  if ((${#targets[@]} == 0)); then
    echo "No fuzz target reads what the change touches."
    exit 0
  fi
fi
if ((${#targets[@]} == 0)); then
  echo "No fuzz targets to run." >&2
  exit 2
fi

mkdir -p build/fuzz/logs
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# How libFuzzer picks the next input to mutate. Its default (entropic) keeps a count for every coverage feature an
# input reaches and checks each against its list of rare ones; an input of the targets that read whole farms reaches
# tens of thousands of features, and the list starts as long, so that bookkeeping took half of each input's time (more
# than the read it follows). Those targets pick as libFuzzer did before entropic, which on them also reaches more
# coverage in the same time; so do the Cashmanager and Overseer imports, which run a whole farm's import or export
# for each input (a quarter of a CSV input's time went into that bookkeeping); the others keep the default.
schedule_of() {
  case $1 in
    farm | farm_file | predecessor_file | crs_csv | overseer_file) echo -entropic=0 ;;
    *) echo -entropic=1 ;;
  esac
}

run_target() {
  local name=$1
  local timeout=2  # seconds an input may take
  local schedule
  schedule=$(schedule_of "$name")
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
  "$program" -max_total_time="$seconds" -max_len=1048576 -timeout="$timeout" -rss_limit_mb=2048 "$schedule" \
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
      for file in "${found[@]}"; do echo "$program -timeout=$timeout -rss_limit_mb=2048 $file"; done
    } >"$crashes/reproduce.sh"
    chmod +x "$crashes/reproduce.sh"
  else
    rmdir "$crashes" 2>/dev/null || true
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # Spread over processes (-fork), the count is that of the last progress line.
  [[ -n "$runs" ]] || runs=$(sed -n 's/^#\([0-9]*\): .*/\1/p' "$log" | tail -1)
  local took=$((SECONDS - started))
  local rate="?"
  [[ -n "$runs" ]] && rate=$((runs / (took > 0 ? took : 1)))
  # Coverage (edges) when the seeds were read and at the end.
  local from to
  from=$(sed -n 's/^#[0-9]*[[:space:]]*INITED cov: \([0-9]*\).*/\1/p' "$log" | head -1)
  to=$(sed -n 's/^#[0-9]*[[:space:]]*[A-Z]* *cov: \([0-9]*\).*/\1/p' "$log" | tail -1)
  local figures="${runs:-?} runs in $took s (${rate} a second), coverage ${from:-?} -> ${to:-?}"
  if ((status == 0 && ${#found[@]} == 0)); then
    echo "$name: ok, $figures, no finding (log: $log)"
  else
    echo "$name: FAILED with status $status, $figures, ${#found[@]} finding(s) in $crashes/ (log: $log)"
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
