#!/usr/bin/env bash
# Installs what is missing, builds optimised only what it runs and runs the program's main job: the console on the
# bundled demo farm (the names of the farm, its blocks and its mobs, its tree outline, monthly cover table, metadata
# and two column dumps), then the benchmarks. A line before each step says what comes next.
set -euo pipefail
cd "$(dirname "$0")"
step() { printf '\n== %s\n' "$*"; }

step "Checking Debian packages and locales..."
scripts/setup.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths relative to the clone, so that another clone or a new build folder reuses what this one compiled.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
  # Remembers the hashes of unchanged headers between compiles: a cache hit then takes a fifth of the time.
  export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVREL_UNITY=ON "${launcher[@]}" >/dev/null

step "Building tovrel, the console (first run: a few minutes)..."
cmake --build build/release --target tovrel
# The switches holding "*" are quoted, or the shell would take them for file patterns.
step "Demo farm: names of the farm, its blocks and its mobs (tovrel data/demo-farm.tvx /N /F '/B*' '/E*M*')"
build/release/tovrel data/demo-farm.tvx /N /F '/B*' '/E*M*'
step "Demo farm: tree outline (tovrel data/demo-farm.tvx /T)"
build/release/tovrel data/demo-farm.tvx /T
step "Demo farm: monthly pasture cover (tovrel data/demo-farm.tvx /R cover3)"
build/release/tovrel data/demo-farm.tvx /R cover3
step "Demo farm: metadata (tovrel data/demo-farm.tvx /M)"
build/release/tovrel data/demo-farm.tvx /M
step "Demo farm: key performance indicators by month (tovrel data/demo-farm.tvx /KM)"
build/release/tovrel data/demo-farm.tvx /KM
step "Demo farm: the cover columns by month as CSV (tovrel data/demo-farm.tvx /CMC report.cover)"
build/release/tovrel data/demo-farm.tvx /CMC report.cover
step "Demo farm: mean pasture cover as a chart (tovrel data/demo-farm.tvx /CMG model.pasture.meancover)"
build/release/tovrel data/demo-farm.tvx /CMG model.pasture.meancover

step "Building the window, tovrel-window, and the benchmarks..."
cmake --build build/release --target tovrel_window benchmarks
# The benchmarks of the controls paint offscreen, with the project's fonts.
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE="$PWD/scripts/fonts.conf"
for b in build/release/bench/*_bench; do
  [[ -x "$b" ]] || continue
  step "Benchmark: ${b#build/release/}"
  "$b"
done
