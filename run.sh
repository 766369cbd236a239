#!/usr/bin/env bash
# Installs what is missing, builds the two programs optimised (tovrel, the console, and tovrel-window, the window) and
# shows the bundled demo farm's first year as a farmer reads it, through the console's report pages: the farm's outline,
# the monthly feed budget, the stock reconciliation, the profit and loss and the cash surplus. Each step's line names
# the page of the window that shows the same figures. The benchmarks have a script of their own: scripts/bench.sh.
set -euo pipefail
cd "$(dirname "$0")"
step() { printf '\n== %s\n' "$*"; }

step "Checking Debian packages and locales..."
scripts/setup.sh
source scripts/compiler_cache.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVREL_UNITY=ON "${launcher[@]}" >/dev/null

step "Building tovrel and tovrel-window (first run: several minutes)..."
cmake --build build/release --target tovrel tovrel_window

farm=data/demo-farm.tvx
tovrel=build/release/tovrel
# A report page is made by the window's program, without a display, with the project's fonts.
export FONTCONFIG_FILE="$PWD/scripts/fonts.conf"
# Each page as the console writes it, without the blank line and version line that end it, so the steps follow one
# another; a fifth argument "first" keeps only the page's first table (up to its first blank line).
page() {
  printf '== %s (window: the farm'"'"'s "%s" page%s; tovrel %s /R "%s")\n' "$1" "$2" "${4:-}" "$farm" "$3"
  local text
  text=$("$tovrel" "$farm" /R "$3")
  text=${text%$'\n'"Tovrel Quenlar "*}
  text=${text%$'\n'}
  if [ "${5:-}" = first ]; then text=${text%%$'\n\n'*}; fi
  printf '%s\n' "$text"
}

step "The demo farm's first year (July 2025 to June 2026), as the window's pages show it"
printf '== Its blocks, enterprises with their mobs, and farmlets (window: the farm tree, %s; tovrel %s /T)' \
  "which shows the mobs of the displayed year" "$farm"
"$tovrel" "$farm" /T
page "Feed budget by month: pasture growth, supplements fed, supply and demand" "Supply/Demand" "supply/demand" \
  ', its "Table" tab'
page "Pasture cover by month against the target range" "Cover" "cover" ', its "Table" tab'
page "Stock reconciliation of the year by stock class" "Stock Rec." "stock rec." ', its "Reconciliation" view' first
page "Profit and loss of the year" "Profit & Loss" "profit & loss"
page "Cash forecast by month, ending with the cash surplus" "Cash Forecast" "cash forecast"

step "Next"
cat <<EOF
The window on the demo farm (read-only): build/release/tovrel-window $farm; select "Kowhai Downs" in the tree on
  the left, then a page named above in the view menu beside it. To print a page to PDF there: its "Print" menu >
  "Print Preview..." (or File > Print..., Ctrl+P), "Print Now", the printer "Print to File (PDF)", and "Print".
The manual: docs/README.md; the console's help: build/release/tovrel /?; the benchmarks: scripts/bench.sh
EOF
