// The review grid of a Cashmanager RURAL import: 10,000 transactions applied to the grown demo farm holding 10,000
// events of an earlier import (bench/support/crs_bench_scene.h), then the grid filled from its 30 mobs. Target:
// under 500 ms. The import is read and applied outside the timing.
#include <benchmark/benchmark.h>

#include "app/import/crs/crs_event_grid.h"
#include "support/crs_bench_scene.h"

namespace {

void BM_CRSReviewGridFill(benchmark::State& state) {
  TCRSBenchScene scene;
  TCRSImport import;
  scene.LoadStepOne(import);
  import.FillMobs();
  import.NullifyExistingEvents();
  import.Records.ApplyToFarm();
  TCRSEventGrid grid;
  for (auto _ : state) {
    grid.Fill(import);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.counters["rows"] = grid.RowCount();
}
BENCHMARK(BM_CRSReviewGridFill)->Unit(benchmark::kMillisecond);

}  // namespace
