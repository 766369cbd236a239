#include <benchmark/benchmark.h>

#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_record_list.h"
#include "support/cloud_listing.h"
#include "support/farm_set_env.h"

namespace {

// The merge of a listing of 500 farms x 10 models into a manifest that already holds them (range 1) or into an empty
// one (range 0); the listing is read outside the timing.
void BM_UpdateFromRecords(benchmark::State& state) {
  TFarmSetEnv env;
  const std::string text = CloudListing(500, 10);
  TCloudData data(nullptr, false);
  data.GetConnect()->WorkOffline();
  data.GetConnect()->SetLog([](const std::string&) {});
  const bool holding = state.range(0) == 1;
  if (holding) {
    data.GetRecords().ReadListing(text);
    data.UpdateFromRecords();
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!holding) data.GetFarms().ClearWithoutUndo();
    data.GetRecords().ReadListing(text);
    state.ResumeTiming();
    data.UpdateFromRecords();
    benchmark::DoNotOptimize(data.GetFarms().GetCount());
  }
}
BENCHMARK(BM_UpdateFromRecords)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
