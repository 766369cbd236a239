// Step 1 of a Cashmanager RURAL import of 10,000 transactions on the grown demo farm holding 10,000 events of an
// earlier import (bench/support/crs_bench_scene.h): the export read, its statuses decided against the plan, its mob
// choices built and matched by codes, the plan's other imported events loaded and the records moved. Target: under
// 300 ms. The farm and the file are built outside the timing.
#include <benchmark/benchmark.h>

#include "support/crs_bench_scene.h"

namespace {

void BM_CRSImportStepOne(benchmark::State& state) {
  TCRSBenchScene scene;
  for (auto _ : state) {
    TCRSImport import;
    scene.LoadStepOne(import);
    benchmark::DoNotOptimize(import.Records.Count());
  }
  state.counters["records"] = TCRSBenchScene::kRecords;
}
BENCHMARK(BM_CRSImportStepOne)->Unit(benchmark::kMillisecond);

}  // namespace
