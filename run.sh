#!/usr/bin/env bash
# Installs what is missing, makes an optimised build and runs the program's main job: the console on the bundled demo
# farm (its names and metadata), then the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build/release
build/release/tovrel data/demo-farm.tvx /N
build/release/tovrel data/demo-farm.tvx /M
# The benchmarks of the controls paint offscreen, with the project's fonts.
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE="$PWD/scripts/fonts.conf"
for b in build/release/bench/*_bench; do
  [[ -x "$b" ]] && "$b"
done
