/*
 * Times ReadListing on one listing text, built before the loop for 100 or 1000 farms. Each pass
 * reads into a new TCloudRecordList, so making and freeing the list are timed too.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "cloud/cloud_record_list.h"
#include "support/cloud_listing.h"

namespace {

void BM_ReadListing(benchmark::State& state) {
  const std::string text = CloudListing(static_cast<int>(state.range(0)), 10);
  for (auto _ : state) {
    TCloudRecordList list(false);
    list.ReadListing(text);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadListing)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
