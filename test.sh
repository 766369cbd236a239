#!/usr/bin/env bash
# Installs what is missing, checks that every include points down the layers of scripts/layers.txt, builds with
# Clang's AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, checks that the optimised program builds
# without a warning, and runs every test: each test program (some in a few shards), each benchmark program's smoke run
# (every benchmark once, scripts/bench_smoke.sh), each fuzz replay driver and the layer check's own test is one CTest
# test. Ends with what the build and the tests cost.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# Every include of src/ points down the layers of scripts/layers.txt: checked first, in a second.
scripts/check_layers.py
source scripts/compiler_cache.sh
# Both sanitizer builds compile with Clang. A folder configured with another compiler is made afresh.
clang_folder() {
  if [ -f "$1/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++' "$1/CMakeCache.txt"; then
    rm -rf "$1"
  fi
}
# Clang takes about half GCC's time for the unoptimised build with both sanitizers, for the same checks.
clang_folder build/test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTOVREL_SANITIZE=ON -DTOVREL_WERROR=ON -DTOVREL_UNITY=ON "${launcher[@]}" >/dev/null
start=$SECONDS
cmake --build build/test
build_seconds=$((SECONDS - start))

# The optimised program must build without a warning too: GCC warns about some code only when it inlines it, which the
# unoptimised build above does not. Built in ./run.sh's folder with its settings, so that each reuses what the other
# compiled; a compile the cache answers repeats its warnings, so a warm cache checks as much as a cold one.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVREL_UNITY=ON "${launcher[@]}" >/dev/null
start=$SECONDS
cmake --build build/release --target tovrel tovrel_window | tee build/release/build.log
release_seconds=$((SECONDS - start))
if grep -q 'warning:' build/release/build.log; then
  echo "The optimised build of tovrel printed the warnings above: they fail ./test.sh as in the build with sanitizers."
  exit 1
fi
# Every allocation records its stack: kept to 12 frames instead of 30, the tests take about 4 % less time. Only the
# "allocated by" and "freed by" stacks of a report are shorter (the faulting access's stays whole), and the Qt leak
# suppressions still find their libraries in them.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=12
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The window's tests run headless, with the project's fonts.
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE="$PWD/scripts/fonts.conf"
start=$SECONDS
status=0
# A failed test runs once more: one that then passes does not fail the run, and the end of the run names it with the
# last lines of its failed attempt (a fault of timing to find, not a pass to forget).
ctest --test-dir build/test --output-on-failure -j "$(nproc)" --repeat until-pass:2 | tee build/test/ctest.log ||
  status=$?
test_seconds=$((SECONDS - start))

# The Modify searches under ThreadSanitizer, in build/tsan (the sanitizer cannot be combined with the ones above): the
# program of the searches' tests, and the Modify dialog's thread test with the main window shown, which builds the Qt
# layers too. Qt's own libraries are not instrumented: tests/tsan-qt.supp names those of their internals that the
# sanitizer cannot follow. Run after the main suite, also when it failed. Compiled with Clang too: on two cores it
# builds these programs in a quarter less time than GCC, and they run faster.
clang_folder build/tsan
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTOVREL_TSAN=ON -DTOVREL_WERROR=ON -DTOVREL_UNITY=ON -DTOVREL_BUILD_QT=ON "${launcher[@]}" >/dev/null
start=$SECONDS
tsan_status=0
cmake --build build/tsan --target modify_tsan_tests modify_qt_tsan_tests || tsan_status=$?
tsan_build_seconds=$((SECONDS - start))
start=$SECONDS
if [ "$tsan_status" -eq 0 ]; then
  # In four shards at once: each search is a few dozen model runs, several times slower under the sanitizer.
  pids=()
  for shard in 0 1 2 3; do
    GTEST_TOTAL_SHARDS=4 GTEST_SHARD_INDEX=$shard TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
      build/tsan/tests/modify_tsan_tests --gtest_brief=1 >"build/tsan/shard$shard.log" 2>&1 &
    pids+=($!)
  done
  for shard in 0 1 2 3; do
    if ! wait "${pids[$shard]}"; then
      tsan_status=1
      cat "build/tsan/shard$shard.log"
    fi
  done
  if ! TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan-qt.supp" \
    build/tsan/tests/modify_qt_tsan_tests --gtest_brief=1 >build/tsan/dialog.log 2>&1; then
    tsan_status=1
    cat build/tsan/dialog.log
  fi
fi
tsan_test_seconds=$((SECONDS - start))
if [ "$tsan_status" -ne 0 ]; then
  echo "The ThreadSanitizer run of the Modify tests failed (see above)."
  status=1
fi

# What the run cost, also after a failure. CTest writes " 3/62 Test #12: model_tests.1of3 ....   Passed   41.07 sec".
echo
echo "Build: $build_seconds s (and $release_seconds s for the optimised program)"
echo "Tests: $test_seconds s"
echo "ThreadSanitizer: $tsan_build_seconds s to build, $tsan_test_seconds s to run"
echo "Ten slowest tests:"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' build/test/ctest.log |
  sort -rn | head -n 10 | awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
# The last lines of every failed attempt's output, last of all: a long run's log is often read from its end, where the
# middle that held a test's own lines may have been cut, and the cause of an abort or a sanitizer report stands in the
# test's last lines. A test that failed and then passed when run again is named too: it did not fail the run, but it
# is a fault to find.
python3 - build/test/ctest.log <<'PY'
import re, sys
result = re.compile(r"^\s*(?:\d+/\d+ )?Test +#\d+: (\S+) \.+ *(.*?) +[0-9.]+ sec$")
boundary = re.compile(r"^\s*(?:Start +\d+:|(?:\d+/\d+ )?Test +#\d+:)|^\d+% tests passed")
attempts, passed, current = [], set(), None
for line in open(sys.argv[1], errors="replace").read().splitlines():
    found = result.match(line)
    if found:
        name, outcome = found.groups()
        current = None
        if outcome == "Passed":
            passed.add(name)
        else:
            current = (name, outcome, [])
            attempts.append(current)
    elif boundary.match(line):
        current = None
    elif current is not None:
        current[2].append(line)
for name, outcome, lines in attempts:
    again = " (it passed when run again)" if name in passed else ""
    print(f"\n{name}: {outcome}{again}. Its last lines:")
    print("\n".join("  " + line for line in lines[-60:]))
PY
exit "$status"
